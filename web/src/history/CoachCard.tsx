// The coach card at the top of the match history page: status, focus, rings, phases, impact,
// strengths, weaknesses and goals of the coach profile.
import type { ReactNode } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { championLabel } from "../matchHistory/championLabel";
import { Badge, Button, Chip } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { ChallengeStanding } from "../dashboard/platformAlert";
import type { CoachGoal, CoachInsight, CoachMetric, CoachProfile, CoachStatus } from "../coach/coachProfile";
import "./coach.css";

const fill = (text: string, values: Record<string, string | number>) => fillTemplate(text, values, "keep");
const signed = (value: number, digits = 1) =>
  `${value > 0 ? "+" : value < 0 ? "−" : ""}${Math.abs(value).toFixed(digits)}`;
const clampRing = (percent: number) => Math.min(100, Math.max(4, percent));

const METRIC_KEY: Readonly<Record<CoachMetric, string>> = {
  earlyCsPerMin: "coach.metric.earlyCs",
  midCsPerMin: "coach.metric.midCs",
  lateCsPerMin: "coach.metric.lateCs",
  deathsPerGame: "coach.metric.deaths",
  lossDeathSwing: "coach.metric.lossSwing",
  laneGoldDiff14: "coach.metric.laneGold",
  killParticipation: "coach.metric.kp",
};
const SEGMENT_KEY = {
  early: "coach.segment.early",
  mid: "coach.segment.mid",
  late: "coach.segment.late",
} as const;

function useInsightText() {
  const { t } = useI18n();
  return (insight: CoachInsight, strength: boolean) => {
    const segment = t(METRIC_KEY[insight.metric]);
    const kp = insight.metric === "killParticipation";
    const values = {
      segment,
      value: kp
        ? Math.round(insight.value * 100)
        : insight.metric === "laneGoldDiff14"
          ? signed(insight.value, 0)
          : insight.value,
      benchmark: kp ? Math.round(insight.benchmark * 100) : insight.benchmark,
      swing: insight.value,
    };
    const family = insight.metric.endsWith("CsPerMin")
      ? "cs"
      : insight.metric === "deathsPerGame"
        ? "deaths"
        : insight.metric === "laneGoldDiff14"
          ? "lane"
          : kp
            ? "kp"
            : "lossSwing";
    return fill(
      t(`coach.insight.${family}.${family === "lossSwing" ? "bad" : strength ? "good" : "bad"}`),
      values,
    );
  };
}

function Ring({
  label,
  value,
  percent,
  tone,
  foot,
}: {
  label: string;
  value: string;
  percent: number;
  tone: string;
  foot?: ReactNode;
}) {
  return (
    <div className="coach-ring" data-tone={tone}>
      <svg viewBox="0 0 36 36" width={64} height={64} aria-hidden="true">
        <circle cx="18" cy="18" r="15.9" fill="none" stroke="var(--line, #333)" strokeWidth="3" />
        <circle
          cx="18"
          cy="18"
          r="15.9"
          fill="none"
          stroke="currentColor"
          strokeWidth="3"
          strokeDasharray={`${clampRing(percent)} 100`}
          transform="rotate(-90 18 18)"
        />
      </svg>
      <span className="coach-ring-text">
        <strong>{value}</strong>
        <span>{label}</span>
        {foot ? <small>{foot}</small> : null}
      </span>
    </div>
  );
}

function GoalRow({ goal }: { goal: CoachGoal }) {
  const { t } = useI18n();
  const kp = goal.metric === "killParticipation";
  const unit = goal.metric === "deathsPerGame" ? "coach.unit.deaths" : kp ? "coach.unit.kp" : "coach.unit.cs";
  const shown = (value: number) => (kp ? Math.round(value * 100) : value);
  const lowerIsBetter = goal.metric === "deathsPerGame" || goal.metric === "lossDeathSwing";
  const bar =
    goal.met === true
      ? 100
      : goal.met === false
        ? 15
        : !lowerIsBetter && goal.current > 0
          ? Math.min(
              0.95,
              Math.max(0.1, goal.current / (goal.target || Math.abs(goal.target - goal.current) || 1)),
            ) * 100
          : 40;
  return (
    <li
      className="coach-goal"
      data-state={goal.met === true ? "met" : goal.met === false ? "missed" : "pending"}
    >
      <span className="coach-goal-icon" aria-hidden="true">
        {goal.met === true ? "✓" : goal.met === false ? "✗" : "…"}
      </span>
      <span className="coach-goal-text">
        {fill(t("coach.goal.template"), {
          metric: t(METRIC_KEY[goal.metric]),
          current: shown(goal.current),
          target: shown(goal.target),
          unit: t(unit),
        })}
        {goal.observed !== null && goal.observed !== undefined
          ? ` — ${t("coach.lastMatch")} ${shown(goal.observed)}`
          : ""}
      </span>
      <span className="coach-goal-bar">
        <span style={{ width: `${Math.round(bar)}%` }} />
      </span>
    </li>
  );
}

export interface CoachCardProps {
  profile: CoachProfile | null;
  goalProgress: readonly CoachGoal[];
  status: CoachStatus;
  analyzedGames: number;
  totalMatches: number;
  onRetry: () => void;
  embedded?: boolean;
  baselineHeadline?: string | null;
  personalGoals?: readonly string[];
  standing?: ChallengeStanding | null;
}

export function CoachCard(props: CoachCardProps) {
  const { t } = useI18n();
  const insightText = useInsightText();
  const { profile, status } = props;
  const hasData = (status === "ready" || status === "partial") && profile !== null && profile.games > 0;
  const tone = status === "error" ? "danger" : status === "partial" ? "warn" : hasData ? "good" : "info";
  const badge = hasData
    ? profile.benchmarkSource === "curated-elo-band"
      ? fill(t("coach.eloBand"), { tier: profile.rankedTier ?? "" })
      : t("coach.eloStatic")
    : t(
        `coach.status.${status === "unlinked" || status === "error" || status === "empty" ? status : "loading"}`,
      );
  return (
    <section
      className="coach-card"
      data-testid="coach-card"
      data-status={status}
      data-embedded={props.embedded ? "true" : undefined}
    >
      <header className="coach-head">
        <div className="coach-heading">
          <span className="home-kicker">{t("coach.eyebrow")}</span>
          <h3>{t("coach.title")}</h3>
        </div>
        <Badge
          className="coach-badge"
          tone={tone === "danger" ? "danger" : tone === "warn" ? "warn" : tone === "good" ? "good" : "info"}
        >
          {badge}
        </Badge>
      </header>
      {!hasData ? (
        <div className="coach-state">
          {status === "unlinked" ? (
            <>
              <strong>{t("coach.unlinked.title")}</strong>
              <p>{t("coach.unlinked.body")}</p>
              <ol>
                <li>{t("coach.unlinked.step1")}</li>
                <li>{t("coach.unlinked.step2")}</li>
                <li>{t("coach.unlinked.step3")}</li>
              </ol>
            </>
          ) : status === "error" || status === "empty" ? (
            <>
              <strong>{t(`coach.${status}.title`)}</strong>
              <p>{t(`coach.${status}.body`)}</p>
              <Button onClick={props.onRetry}>{t("coach.retry")}</Button>
            </>
          ) : (
            <>
              <strong>{t("coach.loading")}</strong>
              <p>{t("coach.loadingDetail")}</p>
              <div className="coach-skeleton" aria-hidden="true" />
            </>
          )}
        </div>
      ) : (
        <CoachBody {...props} profile={profile} insightText={insightText} />
      )}
      {props.standing ? (
        <div className="coach-standing">
          <strong>{t("coach.standingTitle")}</strong>
          <span>{fill(t("coach.standingTop"), { n: Math.max(1, 100 - props.standing.percentile) })}</span>
          <span>{props.standing.level}</span>
          <small>{t("coach.standingFoot")}</small>
        </div>
      ) : null}
    </section>
  );
}

function CoachBody({
  profile,
  status,
  analyzedGames,
  totalMatches,
  goalProgress,
  baselineHeadline,
  personalGoals,
  insightText,
}: CoachCardProps & {
  profile: CoachProfile;
  insightText: (insight: CoachInsight, strength: boolean) => string;
}) {
  const { t } = useI18n();
  const focus = profile.weaknesses[0];
  const kda = profile.avgKda;
  const kdaRatio = kda.deaths > 0 ? (kda.kills + kda.assists) / kda.deaths : kda.kills + kda.assists;
  const phases = (["early", "mid", "late"] as const).filter(
    (phase) => profile.segmentAverages[phase].csPerMin !== null,
  );
  const phaseMean =
    phases.length > 0
      ? phases.reduce((sum, phase) => sum + profile.segmentAverages[phase].csPerMin!, 0) / phases.length
      : null;
  const bandMean =
    (profile.segmentBenchmarks.early + profile.segmentBenchmarks.mid + profile.segmentBenchmarks.late) / 3;
  const goals = goalProgress.length > 0 ? goalProgress : profile.goals;
  return (
    <div className="coach-body">
      {status === "partial" ? (
        <p className="muted-text">
          {fill(t("coach.partial"), { analyzed: analyzedGames, total: totalMatches })}
        </p>
      ) : null}
      <div className="coach-focus">
        <span className="home-kicker">{t("coach.focus")}</span>
        <p>
          {focus
            ? insightText(focus, false)
            : profile.strengths[0]
              ? fill(t("coach.focus.keep"), { insight: insightText(profile.strengths[0], true) })
              : t("coach.focus.steady")}
        </p>
      </div>
      <div className="coach-rings">
        <Ring
          label={t("coach.winRate")}
          value={`${Math.round(profile.winRate * 100)}%`}
          percent={profile.winRate * 100}
          tone={profile.winRate >= 0.5 ? "good" : "warn"}
        />
        <Ring
          label="KDA"
          value={kdaRatio.toFixed(1)}
          percent={(kdaRatio / 6) * 100}
          tone={kdaRatio >= 3 ? "good" : kdaRatio >= 2 ? "warn" : "bad"}
        />
        {profile.mode === "sr" && phaseMean !== null ? (
          <Ring
            label="CS/dk"
            value={phaseMean.toFixed(1)}
            percent={(phaseMean / 10) * 100}
            tone={phaseMean >= bandMean ? "good" : "warn"}
            foot={`${signed(phaseMean - bandMean)} ${t("coach.vsBand")}`}
          />
        ) : (
          <Ring
            label={t("coach.metric.deaths")}
            value={profile.deathsPerGame.toFixed(1)}
            percent={100 - (profile.deathsPerGame / 12) * 100}
            tone={profile.deathsPerGame <= 6 ? "good" : "warn"}
          />
        )}
      </div>
      <p className="coach-caption">
        {`${profile.games} ${t("coach.games")} · ${t("coach.kda")} ${kda.kills}/${kda.deaths}/${kda.assists}`}
        {profile.deathsInWins !== null && profile.deathsInLosses !== null
          ? ` · ${fill(t("coach.deathSplit"), { wins: profile.deathsInWins, losses: profile.deathsInLosses })}`
          : ""}
      </p>
      {profile.games < 5 ? <p className="muted-text">{t("coach.needMoreGames")}</p> : null}
      <div className="coach-top-champions">
        <span className="home-kicker">{t("coach.topChamps")}</span>
        {profile.topChampions.map((entry) => (
          <Chip key={entry.championName}>
            {`${championLabel(entry.championName)} ${entry.games} ${t("coach.gamesShort")} ${Math.round(entry.winRate * 100)}%`}
          </Chip>
        ))}
      </div>
      {profile.mode === "sr" ? (
        <div className="coach-segments">
          <span className="home-kicker">{t("coach.segments")}</span>
          {(["early", "mid", "late"] as const).map((phase) => {
            const average = profile.segmentAverages[phase];
            const band = profile.segmentBenchmarks[phase];
            return (
              <div key={phase} className="coach-segment" data-segment={phase}>
                <strong>{t(SEGMENT_KEY[phase])}</strong>
                <span>{average.csPerMin !== null ? `${average.csPerMin} CS/dk` : "—"}</span>
                <span>
                  {average.goldPerMin !== null
                    ? `${average.goldPerMin} ${t("coach.goldPerMin")}`
                    : t("coach.noTimeline")}
                </span>
                <span>
                  {average.csPerMin !== null
                    ? `${signed(average.csPerMin - band)} ${t("coach.vsBand")} (${band})`
                    : t("coach.notMeasured")}
                </span>
              </div>
            );
          })}
        </div>
      ) : (
        <p className="muted-text">{t("coach.aramNote")}</p>
      )}
      {profile.laneGoldDiffAt14 !== null ||
      profile.laneCsDiffAt10 !== null ||
      profile.killParticipation !== null ? (
        <div className="coach-impact">
          <span className="home-kicker">{t("coach.impact")}</span>
          {profile.laneGoldDiffAt14 !== null ? (
            <span>{`${t("coach.laneGold")} ${signed(profile.laneGoldDiffAt14, 0)} ${t("coach.unit.gold")}`}</span>
          ) : null}
          {profile.laneCsDiffAt10 !== null ? (
            <span>{`${t("coach.laneCs")} ${signed(profile.laneCsDiffAt10)} CS`}</span>
          ) : null}
          {profile.killParticipation !== null ? (
            <span>{`${t("coach.kp")} ${Math.round(profile.killParticipation * 100)}%`}</span>
          ) : null}
        </div>
      ) : null}
      <div className="coach-lists">
        <div>
          <h4>{t("coach.strengths")}</h4>
          {profile.strengths.length === 0 ? (
            <p className="muted-text">{t("coach.noneYet")}</p>
          ) : (
            <ul>
              {profile.strengths.map((insight) => (
                <li key={insight.metric}>{insightText(insight, true)}</li>
              ))}
            </ul>
          )}
        </div>
        <div>
          <h4>{t("coach.weaknesses")}</h4>
          {profile.weaknesses.length <= 1 ? (
            <p className="muted-text">{t("coach.noneYet")}</p>
          ) : (
            <ul>
              {profile.weaknesses.slice(1).map((insight) => (
                <li key={insight.metric}>{insightText(insight, false)}</li>
              ))}
            </ul>
          )}
        </div>
        <div>
          <h4>{t("coach.goals")}</h4>
          {goals.length === 0 ? (
            <p className="muted-text">{t("coach.noGoals")}</p>
          ) : (
            <ul>
              {goals.map((goal) => (
                <GoalRow key={goal.id} goal={goal} />
              ))}
            </ul>
          )}
        </div>
      </div>
      {baselineHeadline || (personalGoals && personalGoals.length > 0) ? (
        <div className="coach-personal">
          <strong>{t("coach.personalTitle")}</strong>
          {baselineHeadline ? <p>{baselineHeadline}</p> : null}
          {personalGoals?.map((goal) => (
            <p key={goal}>{goal}</p>
          ))}
          <small>{t("coach.personalFoot")}</small>
        </div>
      ) : null}
    </div>
  );
}
