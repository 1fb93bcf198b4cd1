// The coach card's profile: the focus, rings, caption, top champions, phases and impact, the
// strengths, weaknesses and goals, and the player's own baseline and goals.
import { championLabel } from "../matchHistory/championLabel";
import { Chip } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { CoachGoal, CoachProfile, CoachStatus } from "../coach/coachProfile";
import { CoachLists } from "./CoachLists";
import { CoachPhases } from "./CoachPhases";
import { CoachRings } from "./CoachRings";
import { coachFill as fill, useInsightText } from "./useInsightText";

interface CoachBodyProps {
  profile: CoachProfile;
  status: CoachStatus;
  analyzedGames: number;
  totalMatches: number;
  goalProgress: readonly CoachGoal[];
  baselineHeadline?: string | null;
  personalGoals?: readonly string[];
}

export function CoachBody({
  profile,
  status,
  analyzedGames,
  totalMatches,
  goalProgress,
  baselineHeadline,
  personalGoals,
}: CoachBodyProps) {
  const { t } = useI18n();
  const insightText = useInsightText();
  const focus = profile.weaknesses[0];
  const kda = profile.avgKda;
  const kdaRatio = kda.deaths > 0 ? (kda.kills + kda.assists) / kda.deaths : kda.kills + kda.assists;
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
      <CoachRings profile={profile} kdaRatio={kdaRatio} />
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
      <CoachPhases profile={profile} />
      <CoachLists profile={profile} goals={goals} insightText={insightText} />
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
