// The profile's overview tab: mode records, playstyle, champions, skins, LP history and the match history.
import { useMemo, type ReactNode } from "react";
import type { LpSample, MatchRecord } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { MatchHistoryView } from "../history/MatchHistoryView";
import { oneDecimal } from "../history/historyRows";
import { useI18n } from "../i18n/I18nContext";
import { championStats, queueBuckets } from "../personal/summaries";
import { readPlaystyle } from "./playstyle";
import { type OwnedSkinsState } from "./profileLoops";
import { MIN_GAMES_FOR_RATE } from "./rankedRows";
import "./profile.css";
import { LpCard } from "./LpCard";
import { Card, Portrait } from "./ProfileCard";
import { SkinsCard } from "./SkinsCard";
import type { MarkProgress } from "../marks/marksProgress";
import type { ProfileStatsClient } from "./useProfileLoops";

export interface OverviewTabProps {
  records: readonly MatchRecord[];
  ownPuuid: string | null;
  syncing: boolean;
  withTimeline: number;
  statsClient: ProfileStatsClient | null;
  renderMatchReport?: (record: MatchRecord, detail: unknown) => ReactNode;
  skins: OwnedSkinsState;
  recentMarks: readonly MarkProgress[];
  samples: readonly LpSample[];
  now: number;
}

export function OverviewTab({
  records,
  ownPuuid,
  syncing,
  withTimeline,
  statsClient,
  renderMatchReport,
  skins,
  recentMarks,
  samples,
  now,
}: OverviewTabProps) {
  const { t } = useI18n();
  const buckets = useMemo(() => queueBuckets(records), [records]);
  const playstyle = useMemo(() => readPlaystyle(records), [records]);
  const champions = useMemo(() => championStats(records, 5), [records]);
  return (
    <div className="lv-profile-overview">
      <Card title={t("profile.modeRecords")}>
        {buckets.length === 0 ? (
          <p className="muted-text">{t("profile.queuesEmpty")}</p>
        ) : (
          <ul className="lv-mode-records">
            {buckets.map((bucket) => (
              <li key={bucket.id} data-bucket={bucket.id}>
                {t(`profile.queue.${bucket.id}`)} · {bucket.games} · {bucket.wins}W–
                {bucket.games - bucket.wins}L
                {bucket.games >= MIN_GAMES_FOR_RATE ? ` · ${Math.round(bucket.winRate * 100)}%` : ""}
              </li>
            ))}
          </ul>
        )}
      </Card>
      {playstyle ? (
        <Card
          title={t("playstyle.title")}
          badge={
            <span className="badge">
              {fillTemplate(
                t("playstyle.source"),
                { n: playstyle.games, role: t(`role.${playstyle.role}`) },
                "keep",
              )}
            </span>
          }
          className="lv-playstyle"
        >
          <p>
            {t("playstyle.tempo")} {playstyle.tempo.toFixed(2)}
          </p>
          <p data-tilt={playstyle.farm.tilt}>
            {t("playstyle.farm")} {oneDecimal(playstyle.farm.value)} ·{" "}
            {t(`playstyle.tilt.${playstyle.farm.tilt}`)}
          </p>
          <p data-tilt={playstyle.risk.tilt}>
            {t("playstyle.risk")} {oneDecimal(playstyle.risk.value)} ·{" "}
            {t(`playstyle.tilt.${playstyle.risk.tilt}`)}
          </p>
        </Card>
      ) : null}
      <Card title={t("profile.champPerf")}>
        {champions.length === 0 ? (
          <p className="muted-text">{t("profile.champEmpty")}</p>
        ) : (
          <>
            <ul className="lv-champ-perf">
              {champions.map((row) => (
                <li key={row.champion}>
                  <Portrait champion={row.champion} />
                  <strong>{row.champion}</strong> <span>{row.games}</span>{" "}
                  {row.games >= MIN_GAMES_FOR_RATE ? (
                    <span>
                      {Math.round(row.winRate * 100)}% · {oneDecimal(row.kda)}
                    </span>
                  ) : (
                    <span>
                      {row.wins}W–{row.games - row.wins}L
                    </span>
                  )}
                </li>
              ))}
            </ul>
            <p className="muted-text">{t("profile.rateSampleNote")}</p>
          </>
        )}
      </Card>
      <SkinsCard skins={skins} recentMarks={recentMarks} />
      <LpCard samples={samples} now={now} />
      <MatchHistoryView
        variant="embedded"
        records={records}
        ownPuuid={ownPuuid}
        syncing={syncing}
        withTimeline={withTimeline}
        client={statsClient}
        renderMatchReport={renderMatchReport}
      />
    </div>
  );
}
