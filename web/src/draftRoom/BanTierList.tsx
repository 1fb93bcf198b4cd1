// The ban card's tier list: one ban button per searched suggestion, with its figures, and the
// tooltip of the row under the pointer or focus.
import { useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import type { MatchupTable } from "../evidence/matchupTable";
import { useI18n } from "../i18n/I18nContext";
import { matchupStrips, tierRowFigures, type BanSuggestion } from "../champSelect/banLists";
import type { BanFlow } from "../champSelect/useBanFlow";
import { BanButton } from "./BanButton";
import { BanTierTooltip } from "./BanTierTooltip";
import { useBanTexts } from "./useBanTexts";

interface BanTierListProps {
  tiers: readonly BanSuggestion[];
  flow: BanFlow;
  matchupTable?: MatchupTable | null;
}

export function BanTierList({ tiers, flow, matchupTable }: BanTierListProps) {
  const { t } = useI18n();
  const { sample, roleLabel } = useBanTexts();
  const [tipFor, setTipFor] = useState<string | null>(null);
  return (
    <ol className="ban-tier-list" data-testid="ban-tier-list">
      {tiers.length === 0 ? <li className="muted-text">{t("banPanel.noResults")}</li> : null}
      {tiers.map((entry) => {
        const figures = tierRowFigures(entry);
        const strips = tipFor === entry.champion ? matchupStrips(entry, matchupTable) : null;
        return (
          <li
            key={entry.champion}
            className="ban-tier-row"
            data-champion={entry.champion}
            onMouseEnter={() => setTipFor(entry.champion)}
            onMouseLeave={() => setTipFor(null)}
            onFocus={() => setTipFor(entry.champion)}
            onBlur={() => setTipFor(null)}
          >
            <BanButton champion={entry.champion} flow={flow}>
              <ChampionPortrait id={entry.champion} size="sm" />
              <span className="ban-tier-name">{championName(entry.champion)}</span>
              <span className="ban-tier-sub muted-text">
                {figures.sample !== null ? sample(figures.sample) : roleLabel(entry)}
              </span>
              <span className="ban-tier-value">
                {figures.banRatePercent !== null
                  ? `${t("banPanel.banRate")} ${figures.banRatePercent}%`
                  : `${t("banPanel.strength")} ${figures.strength}`}
              </span>
            </BanButton>
            {strips ? <BanTierTooltip entry={entry} figures={figures} strips={strips} /> : null}
          </li>
        );
      })}
    </ol>
  );
}
