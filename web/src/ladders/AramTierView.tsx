// The ARAM ladder: community rates where the service has them, the player's own matches otherwise.
import { useMemo, useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { LadderPage } from "./LadderPage";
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
            <th>{t("meta.column.rank")}</th>
            <th>{t("meta.column.champion")}</th>
            <th>{t("meta.column.tier")}</th>
            <th>{t("meta.column.adjustedWinRate")}</th>
            <th>{t("aram.column.share")}</th>
            <th>{t("aram.column.penta")}</th>
            <th>{t("aram.column.evidence")}</th>
            <th>{t("meta.column.confidence")}</th>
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
                  <ChampionPortrait id={row.champion} size="sm" />
                  <span>{championName(row.champion)}</span>
                  <span className="muted-text">{t(`aram.source.${row.source}`)}</span>
                </td>
                <td className="ladder-tier">{tier ?? t("ladder.insufficientSample")}</td>
                <td>
                  {row.tierEligible ? (
                    <>
                      {format.percent(row.adjustedRate)}
                      <span className="muted-text">
                        {fill("meta.rawWinRate", { value: format.percent(row.rawRate) })}
                      </span>
                    </>
                  ) : (
                    <>
                      —
                      <span className="muted-text">
                        {fill("aram.tierNeedsSample", { min: MIN_LADDER_GAMES })}
                      </span>
                    </>
                  )}
                </td>
                <td>
                  {row.personalGames > 0 ? (
                    <>
                      {format.percent(row.personalShare)}
                      <span className="muted-text">
                        {`${row.personalWins}W ${row.personalGames - row.personalWins}L`}
                      </span>
                    </>
                  ) : (
                    "—"
                  )}
                </td>
                <td>{row.personalPentas > 0 ? format.integer(row.personalPentas) : "—"}</td>
                <td>
                  {format.integer(row.evidenceCount)}
                  <span className="muted-text">{t(`aram.evidence.${row.source}`)}</span>
                </td>
                <td>
                  <span className="confidence-bar">
                    <span style={{ width: `${confidence.score}%` }} />
                  </span>
                  <span>{t(`meta.confidence.${confidence.level}`)}</span>
                  <span className="muted-text">
                    {fill("aram.effectiveSample", { n: format.integer(row.metricSample) })}
                  </span>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </LadderPage>
  );
}
