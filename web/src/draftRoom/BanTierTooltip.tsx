// The tooltip of one ban tier row: the champion's strength, ban rate, reasons and its measured strong
// and weak lane matchups.
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import type { BanSuggestion, MatchupRow, matchupStrips, tierRowFigures } from "../champSelect/banLists";
import { banPercent, useBanTexts } from "./useBanTexts";

function MatchupStrip({ label, rows }: { label: string; rows: readonly MatchupRow[] }) {
  if (rows.length === 0) return null;
  return (
    <div className="ban-strip">
      <span className="ban-strip-label">{label}</span>
      {rows.map((row) => (
        <span
          key={row.champion}
          className="ban-strip-entry"
          title={`${championName(row.champion)} · ${banPercent(row.winRate)} · ${row.games}`}
        >
          <ChampionPortrait id={row.champion} size="sm" />
          {banPercent(row.winRate)}
        </span>
      ))}
    </div>
  );
}

interface BanTierTooltipProps {
  entry: BanSuggestion;
  figures: ReturnType<typeof tierRowFigures>;
  strips: ReturnType<typeof matchupStrips>;
}

export function BanTierTooltip({ entry, figures, strips }: BanTierTooltipProps) {
  const { t } = useI18n();
  const { sample, roleLabel } = useBanTexts();
  return (
    <div className="ban-tooltip" role="tooltip">
      <strong>{championName(entry.champion)}</strong> · {roleLabel(entry)}
      <div>
        {t("banPanel.strength")} {figures.strength}
      </div>
      {figures.banRatePercent !== null && figures.sample !== null ? (
        <div>
          {t("banPanel.banRate")} {figures.banRatePercent}% · {sample(figures.sample)}
        </div>
      ) : null}
      <ul>
        {entry.reasons.slice(0, 3).map((reason) => (
          <li key={reason}>{t(reason)}</li>
        ))}
      </ul>
      <MatchupStrip label={t("banPanel.strongVs")} rows={strips.strong} />
      <MatchupStrip label={t("banPanel.weakVs")} rows={strips.weak} />
    </div>
  );
}
