// The draft insights beside the game plan: the player's identity card with the champion, the duo
// line with the lane partner and, once the pick is locked, the lock-in summary.
import { ChampionAvatar } from "../../components/ChampionAvatar";
import { championName } from "../../data/champions/catalogue";
import type { ChampionIdentity } from "../../insights/championIdentity";
import type { DuoTemplate, LockSummary } from "../../insights/duoTemplate";
import { useTranslate } from "../useTranslate";

export function IdentityCard({ identity }: { identity: ChampionIdentity }) {
  const t = useTranslate();
  return (
    <article className="plan-card plan-identity" data-testid="identity-card" data-style={identity.style}>
      <header className="plan-card-head">
        <ChampionAvatar id={identity.champion} size="md" />
        <div className="plan-card-titles">
          <h3>{t("identity.title", { champion: championName(identity.champion) })}</h3>
          <span className="plan-chip" data-tone="accent">
            {t(identity.styleKey)}
          </span>
        </div>
      </header>
      <p className="plan-line">{t(identity.blurbKey)}</p>
      <dl className="plan-stats">
        <div>
          <dt>{t(identity.familiarityKey)}</dt>
          <dd>{t("identity.comfort", { score: identity.comfortScore })}</dd>
        </div>
        <div>
          <dt>{t("identity.games")}</dt>
          <dd>
            {identity.winRate === null
              ? t("identity.noRecord")
              : t("identity.record", {
                  games: identity.games,
                  wr: Math.round(identity.winRate * 100),
                })}
          </dd>
        </div>
      </dl>
    </article>
  );
}

export function DuoLine({ duo }: { duo: DuoTemplate }) {
  const t = useTranslate();
  return (
    <article className="plan-card plan-duo" data-testid="duo-line" data-headline={duo.headlineKey}>
      <header className="plan-card-head">
        {duo.support ? <ChampionAvatar id={duo.support} size="md" /> : null}
        <div className="plan-card-titles">
          <h3>{t(duo.headlineKey, { partner: duo.supportName })}</h3>
          {duo.support ? (
            <span className="plan-muted">{t("duo.with", { partner: duo.supportName })}</span>
          ) : null}
        </div>
      </header>
      <p className="plan-line">{t(duo.detailKey, { partner: duo.supportName })}</p>
      {duo.tags.length > 0 ? (
        <ul className="plan-chips">
          {duo.tags.map((tag) => (
            <li key={tag} className="plan-chip">
              {t(tag)}
            </li>
          ))}
        </ul>
      ) : null}
    </article>
  );
}

export function LockSummaryCard({ summary }: { summary: LockSummary }) {
  const t = useTranslate();
  const valuesOf = (values: Record<string, string | number>) =>
    "path" in values ? { ...values, path: t(String(values.path)) } : values;
  return (
    <article className="plan-card plan-lock" data-testid="lock-summary" data-path={summary.pathId}>
      <header className="plan-card-head">
        <ChampionAvatar id={summary.champion} size="md" />
        <div className="plan-card-titles">
          <h3>{t("lock.title")}</h3>
          {summary.keystone !== "—" ? (
            <span className="plan-muted">{t("lock.keystone", { keystone: summary.keystone })}</span>
          ) : null}
        </div>
      </header>
      <ul className="plan-bullets">
        {summary.bullets.map((bullet) => (
          <li key={bullet.key} data-key={bullet.key}>
            {t(bullet.key, valuesOf(bullet.values))}
          </li>
        ))}
      </ul>
    </article>
  );
}
