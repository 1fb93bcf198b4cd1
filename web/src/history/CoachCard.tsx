// The coach card at the top of the match history page: status, focus, rings, phases, impact,
// strengths, weaknesses and goals of the coach profile.
import { Badge } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { ChallengeStanding } from "../dashboard/platformAlert";
import type { CoachGoal, CoachProfile, CoachStatus } from "../coach/coachProfile";
import { CoachBody } from "./CoachBody";
import { CoachState } from "./CoachState";
import { coachFill as fill } from "./useInsightText";
import "./coach.css";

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
        <CoachState status={status} onRetry={props.onRetry} />
      ) : (
        <CoachBody
          profile={profile}
          status={status}
          analyzedGames={props.analyzedGames}
          totalMatches={props.totalMatches}
          goalProgress={props.goalProgress}
          baselineHeadline={props.baselineHeadline}
          personalGoals={props.personalGoals}
        />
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
