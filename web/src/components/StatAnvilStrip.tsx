// The stat anvils for a champion's item package, best fits first, with the player's picks.
// The module also offers the relic context the draft room leaves for the relic window.
import { useMemo, useState } from "react";
import { championIdByName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { anvilGroups, type AnvilPlan } from "../powers/anvilStrip";
import { pickPower, powerPicks, readPowerPrefs, unpickPower } from "../powers/powerPrefs";
import type { StatAnvil } from "../powers/statAnvils";

export { removeRelicContext, writeRelicContext } from "../powers/relicContext";

export interface StatAnvilStripProps {
  champion: string;
  plan: AnvilPlan | null;
  inGame?: boolean;
}

function anvilName(anvil: StatAnvil, t: (key: string) => string): string {
  return anvil.stat === "hybrid"
    ? `${t("anvil.stat.hybrid")} ${anvil.variant ?? 1}`
    : t(`anvil.stat.${anvil.stat}`);
}

function AnvilTile({ anvil, picked, onToggle }: { anvil: StatAnvil; picked: boolean; onToggle: () => void }) {
  const { t } = useI18n();
  const name = anvilName(anvil, t);
  const tier = t(`anvil.tier.${anvil.tier}`);
  return (
    <button
      type="button"
      className="anvil-tile"
      data-tier={anvil.tier}
      data-anvil={anvil.id}
      aria-pressed={picked}
      title={`${name} · ${tier}`}
      onClick={onToggle}
    >
      <img
        src={anvil.iconUrl}
        alt=""
        width={40}
        height={40}
        onError={(event) => {
          event.currentTarget.hidden = true;
        }}
      />
      <strong>{name}</strong>
      <span>{tier}</span>
      {picked ? <em className="anvil-pick">{t("anvil.yourPick")}</em> : null}
    </button>
  );
}

export function StatAnvilStrip({ champion, plan, inGame = false }: StatAnvilStripProps) {
  const { t, locale } = useI18n();
  const championKey = championIdByName(champion) ?? champion;
  // Read once per champion; afterwards each click stores and shows its own result.
  const storedPicks = useMemo(() => powerPicks(readPowerPrefs("anvil"), championKey), [championKey]);
  const [clicked, setClicked] = useState<{ key: string; picks: ReadonlySet<string> } | null>(null);
  const picks = clicked && clicked.key === championKey ? clicked.picks : storedPicks;
  const [open, setOpen] = useState(false);
  const planKey = JSON.stringify(plan);
  const groups = useMemo(
    () => anvilGroups(championKey, plan, picks, locale),
    // The plan is compared by value: a re-read of the same record keeps the order.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [championKey, planKey, picks, locale],
  );
  const toggle = (anvil: StatAnvil) => {
    const next = picks.has(anvil.id)
      ? unpickPower("anvil", championKey, anvil.id)
      : pickPower("anvil", championKey, anvil.id);
    setClicked({ key: championKey, picks: powerPicks(next, championKey) });
  };
  const tile = (anvil: StatAnvil) => (
    <AnvilTile key={anvil.id} anvil={anvil} picked={picks.has(anvil.id)} onToggle={() => toggle(anvil)} />
  );
  return (
    <section className="anvil-strip">
      <header className="anvil-head">
        <h2>{t("anvil.title")}</h2>
        {inGame ? <span className="anvil-chip">{t("anvil.inMatch")}</span> : null}
      </header>
      <div className="anvil-best" role="group">
        {groups.best.map(tile)}
      </div>
      {groups.rest.length > 0 ? (
        <>
          <button type="button" className="anvil-toggle" aria-expanded={open} onClick={() => setOpen(!open)}>
            {t("anvil.others")} · {groups.rest.length}
          </button>
          {open ? (
            <div className="anvil-rest" role="group">
              {groups.rest.map(tile)}
            </div>
          ) : null}
        </>
      ) : null}
      <p className="muted-text anvil-note">{t("anvil.note")}</p>
    </section>
  );
}
