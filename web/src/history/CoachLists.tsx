// The coach card's three lists: strengths, the weaknesses after the focus, and the goals.
import { useI18n } from "../i18n/I18nContext";
import type { CoachGoal, CoachProfile } from "../coach/coachProfile";
import { CoachGoalRow } from "./CoachGoalRow";
import type { InsightText } from "./useInsightText";

interface CoachListsProps {
  profile: CoachProfile;
  goals: readonly CoachGoal[];
  insightText: InsightText;
}

export function CoachLists({ profile, goals, insightText }: CoachListsProps) {
  const { t } = useI18n();
  return (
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
              <CoachGoalRow key={goal.id} goal={goal} />
            ))}
          </ul>
        )}
      </div>
    </div>
  );
}
