// The measured counters to the player's intended pick, and the player's own threats, each one ban
// away.
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import type { countersToIntended, ThreatRow } from "../champSelect/banLists";
import type { BanFlow } from "../champSelect/useBanFlow";
import { BanButton } from "./BanButton";
import { banPercent, useBanTexts } from "./useBanTexts";

interface BanCountersProps {
  intendedChampion: string | null;
  counters: ReturnType<typeof countersToIntended>;
  threats: readonly ThreatRow[];
  flow: BanFlow;
}

export function BanCounters({ intendedChampion, counters, threats, flow }: BanCountersProps) {
  const { t } = useI18n();
  const { sample } = useBanTexts();
  return (
    <>
      {counters.length > 0 && intendedChampion ? (
        <div className="ban-counters" data-testid="ban-counters">
          <h3>
            {fillTemplate(t("banPanel.counters"), { champion: championName(intendedChampion) }, "keep")}
          </h3>
          <p className="muted-text">{t("banPanel.countersNote")}</p>
          {counters.map((row) => (
            <BanButton key={row.champion} champion={row.champion} flow={flow}>
              <ChampionPortrait id={row.champion} size="sm" />
              <span>{championName(row.champion)}</span>
              <span>{sample(row.games)}</span>
              <span>
                {t("banPanel.vsIntent")} {banPercent(row.winRate)}
              </span>
            </BanButton>
          ))}
        </div>
      ) : null}
      {threats.length > 0 ? (
        <div className="ban-threats" data-testid="ban-threats">
          {threats.map((row) => (
            <BanButton
              key={row.champion}
              champion={row.champion}
              flow={flow}
              title={`${row.name} · ${sample(row.games)}`}
            >
              <ChampionPortrait id={row.champion} size="sm" />
            </BanButton>
          ))}
        </div>
      ) : null}
    </>
  );
}
