// The ARAM ladder: community rates where the service has them, the player's own matches otherwise.
import { useMemo, useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { LadderPage } from "./LadderPage";
import { ChampionCell, Confidence, Figure, TierMark } from "./ladderCells";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import {
  MIN_LADDER_GAMES,
  aramLadderRows,
  communityEvidenceCount,
  dedupeModeRecords,
  type CommunityMetaFetcher,
  type ModeRecord,
} from "../tierLists/modeTierStats";
import { sampleConfidence, tierClass, tierFromWinRate } from "../tierLists/tierGrades";
import { useModeStats } from "../tierLists/useModeStats";

export interface ModeLadderProps {
  records: readonly ModeRecord[];
  /** The service's community statistics call; none runs the page on the player's own matches. */
  fetcher?: CommunityMetaFetcher | null;
  loadVersion?: () => Promise<string>;
}

export function AramTierView({ records, fetcher = null, loadVersion }: ModeLadderProps) {
  const { t, locale } = useI18n();
  const format = useMemo(() => ladderFormatters(locale), [locale]);
  const fill = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const [query, setQuery] = useState("");
  const stats = useModeStats(fetcher, "aram", loadVersion);
  const scanned = useMemo(() => dedupeModeRecords(records, "aram").length, [records]);
  const rows = useMemo(() => aramLadderRows(records, stats), [records, stats]);
  const search = query.trim().toLowerCase();
  const visible = rows.filter((row) => championName(row.champion).toLowerCase().includes(search));
  const global = format.integer(communityEvidenceCount(stats));
  const local = format.integer(scanned);

  return (
    <LadderPage
      icon="aram"
      kicker={t("nav.aram")}
      title={t("aram.ladderTitle")}
      subtitle={t("aram.viewSubtitle")}
      contextChips={[fill("aram.scannedMatches", { n: local }), t("ladder.bayesChip")]}
      sampleLabel={t("aram.evidenceLabel")}
      sampleValue={
        stats ? fill("aram.evidenceGlobal", { global, local }) : fill("aram.evidenceLocal", { local })
      }
      sourceTitle={t("aram.sourceTitle")}
      sourceBody={
        stats
          ? fill("aram.sourceGlobal", { global, local, min: MIN_LADDER_GAMES })
          : fill("aram.sourceLocal", { local, min: MIN_LADDER_GAMES })
      }
      query={query}
      onQueryChange={setQuery}
      tableTitle={t("aram.ladderTableTitle")}
      visibleCount={visible.length}
      totalCount={rows.length}
      note={t("ladder.confidenceNote")}
      emptyTitle={t("aram.waitingData")}
      emptyBody={t("ladder.emptyBody")}
      isEmpty={rows.length === 0}
    >
      <table className="ladder-table">
        <thead>
          <tr>
            <th scope="col">{t("meta.column.rank")}</th>
            <th scope="col">{t("meta.column.champion")}</th>
            <th scope="col">{t("meta.column.tier")}</th>
            <th scope="col" className="is-numeric">
              {t("meta.column.adjustedWinRate")}
            </th>
            <th scope="col" className="is-numeric">
              {t("aram.column.share")}
            </th>
            <th scope="col" className="is-numeric">
              {t("aram.column.penta")}
            </th>
            <th scope="col" className="is-numeric">
              {t("aram.column.evidence")}
            </th>
            <th scope="col">{t("meta.column.confidence")}</th>
          </tr>
        </thead>
        <tbody>
          {visible.map((row, index) => {
            const tier = row.tierEligible ? tierFromWinRate(row.adjustedRate) : null;
            const confidence = sampleConfidence(row.metricSample);
            return (
              <tr
                key={row.champion}
                className={tier ? tierClass(tier) : undefined}
                data-champion={row.champion}
              >
                <td className="ladder-rank">#{index + 1}</td>
                <td className="ladder-champion">
                  <ChampionCell
                    portraits={<ChampionPortrait id={row.champion} size="sm" />}
                    name={championName(row.champion)}
                    tags={<span className="ladder-figure-note">{t(`aram.source.${row.source}`)}</span>}
                  />
                </td>
                <td className="ladder-tier">
                  {tier ? (
                    <TierMark tier={tier} label={t("meta.column.tier")} />
                  ) : (
                    <span className="ladder-tier-text">{t("ladder.insufficientSample")}</span>
                  )}
                </td>
                <td className="is-numeric">
                  {row.tierEligible ? (
                    <Figure
                      value={format.percent(row.adjustedRate)}
                      note={fill("meta.rawWinRate", { value: format.percent(row.rawRate) })}
                    />
                  ) : (
                    <Figure value="—" note={fill("aram.tierNeedsSample", { min: MIN_LADDER_GAMES })} />
                  )}
                </td>
                <td className="is-numeric">
                  {row.personalGames > 0 ? (
                    <Figure
                      value={format.percent(row.personalShare)}
                      note={`${row.personalWins}W ${row.personalGames - row.personalWins}L`}
                    />
                  ) : (
                    "—"
                  )}
                </td>
                <td className="is-numeric">
                  {row.personalPentas > 0 ? format.integer(row.personalPentas) : "—"}
                </td>
                <td className="is-numeric">
                  <Figure value={format.integer(row.evidenceCount)} note={t(`aram.evidence.${row.source}`)} />
                </td>
                <td>
                  <Confidence
                    score={confidence.score}
                    label={t(`meta.confidence.${confidence.level}`)}
                    note={fill("aram.effectiveSample", { n: format.integer(row.metricSample) })}
                  />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </LadderPage>
  );
}
