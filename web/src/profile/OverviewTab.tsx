// The profile's overview tab: mode records, playstyle, champions, skins, LP history and the match history.
import { useMemo, type ReactNode } from "react";
import type { LpSample, MatchRecord } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { MatchHistoryView } from "../history/MatchHistoryView";
import { oneDecimal } from "../matchHistory/historyRows";
import { Badge, Stat, StatRow, type StatProps } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { championStats, queueBuckets } from "../personal/summaries";
import { readPlaystyle } from "../playerProfile/playstyle";
import { type OwnedSkinsState } from "../playerProfile/profileLoops";
import { MIN_GAMES_FOR_RATE } from "../playerProfile/rankedRows";
import "./profile.css";
import { LpCard } from "./LpCard";
import { Card, championDisplayName, Portrait } from "./ProfileCard";
import { SkinsCard } from "./SkinsCard";
import type { MarkProgress } from "../marks/marksProgress";
import type { ProfileStatsClient } from "./useProfileLoops";

// Farming above the role's baseline reads well; a lot below it is worth a look.
const TILT_TONES: Readonly<Record<string, StatProps["tone"]>> = {
  above: "good",
  at: "neutral",
  below: "warn",
};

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
                <span className="lv-mode-name">{t(`profile.queue.${bucket.id}`)}</span>
                <span className="lv-mode-games">{bucket.games}</span>
                <span className="lv-mode-record">
                  {bucket.wins}W–{bucket.games - bucket.wins}L
                </span>
                <span className="lv-mode-rate">
                  {bucket.games >= MIN_GAMES_FOR_RATE ? `${Math.round(bucket.winRate * 100)}%` : "—"}
                </span>
              </li>
            ))}
          </ul>
        )}
      </Card>
      {playstyle ? (
        <Card
          title={t("playstyle.title")}
          badge={
            <Badge>
              {fillTemplate(
                t("playstyle.source"),
                { n: playstyle.games, role: t(`role.${playstyle.role}`) },
                "keep",
              )}
            </Badge>
          }
          className="lv-playstyle"
        >
          <StatRow layout="grid">
            <Stat label={t("playstyle.tempo")} value={playstyle.tempo.toFixed(2)} />
            <Stat
              label={t("playstyle.farm")}
              value={oneDecimal(playstyle.farm.value)}
              detail={
                <span data-tilt={playstyle.farm.tilt}>{t(`playstyle.tilt.${playstyle.farm.tilt}`)}</span>
              }
              tone={TILT_TONES[playstyle.farm.tilt]}
            />
            <Stat
              label={t("playstyle.risk")}
              value={oneDecimal(playstyle.risk.value)}
              detail={
                <span data-tilt={playstyle.risk.tilt}>{t(`playstyle.tilt.${playstyle.risk.tilt}`)}</span>
              }
            />
          </StatRow>
        </Card>
      ) : null}
      <Card title={t("profile.champPerf")}>
        {champions.length === 0 ? (
          <p className="muted-text">{t("profile.champEmpty")}</p>
        ) : (
          <>
            <ul className="lv-champ-perf">
              {champions.map((row) => (
                <li key={row.champion} data-champion={row.champion}>
                  <Portrait champion={row.champion} />
                  <strong className="lv-champ-name" title={championDisplayName(row.champion)}>
                    {championDisplayName(row.champion)}
                  </strong>
                  <span className="lv-champ-games">{row.games}</span>
                  {row.games >= MIN_GAMES_FOR_RATE ? (
                    <span className="lv-champ-figures">
                      <span>{Math.round(row.winRate * 100)}%</span>
                      <span className="muted-text">{oneDecimal(row.kda)}</span>
                    </span>
                  ) : (
                    <span className="lv-champ-figures">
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
      <div className="lv-profile-history">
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
    </div>
  );
}
