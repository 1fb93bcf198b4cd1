// One duo of the synergy ladder: rank, the pair and its source, roles, the synergy, the adjusted
// win rate, games and the confidence in the sample.
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { ChampionCell, Confidence, Figure } from "./ladderCells";
import type { ladderFormatters } from "../tierLists/ladderFormatters";
import { sampleConfidence, tierClass, tierFromWinRate } from "../tierLists/tierGrades";
import { pairDisplayName, type LadderRow } from "../synergy/synergyLadder";

interface SynergyRowProps {
  row: LadderRow;
  rank: number;
  format: ReturnType<typeof ladderFormatters>;
}

export function SynergyRow({ row, rank, format }: SynergyRowProps) {
  const { t } = useI18n();
  const tier = tierFromWinRate(row.winRate);
  const confidence = sampleConfidence(row.games);
  const community = row.source === "community";
  const details = [row.window, row.sourcePatch, row.cohortId, row.revision].filter(
    (part): part is string => typeof part === "string" && part !== "",
  );
  return (
    <tr className={tierClass(tier)} data-pair={`${row.a}|${row.b}`} data-source={row.source ?? "archive"}>
      <td className="ladder-rank">#{rank}</td>
      <td className="ladder-champion">
        <ChampionCell
          portraits={
            <>
              <ChampionPortrait id={row.a} size="sm" />
              <ChampionPortrait id={row.b} size="sm" />
            </>
          }
          name={pairDisplayName(row)}
          tags={
            <span className="muted-text synergy-source" title={details.join(" · ")}>
              {t(community ? "evidence.source.community" : "evidence.source.localCommunity")}
            </span>
          }
        />
      </td>
      <td className="synergy-roles-cell">
        {row.ra && row.rb ? `${t(`role.${row.ra}`)} · ${t(`role.${row.rb}`)}` : "—"}
      </td>
      <td className="ladder-tier is-numeric">{format.signedPoints(row.delta)}</td>
      <td className="is-numeric">
        <Figure
          value={format.percent(row.winRate)}
          note={fillTemplate(t("meta.rawWinRate"), { value: format.percent(row.rawWinRate) }, "keep")}
        />
      </td>
      <td className="is-numeric">
        <Figure value={format.integer(row.games)} note={`${row.wins}W ${row.games - row.wins}L`} />
      </td>
      <td>
        <Confidence score={confidence.score} label={t(`meta.confidence.${confidence.level}`)} />
      </td>
    </tr>
  );
}
