// One coaching goal: met, missed or pending, its target against the current figure, the last
// match's figure and a bar of how near it is.
import { useI18n } from "../i18n/I18nContext";
import type { CoachGoal } from "../coach/coachProfile";
import { METRIC_KEY, coachFill } from "./useInsightText";

export function CoachGoalRow({ goal }: { goal: CoachGoal }) {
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
        {coachFill(t("coach.goal.template"), {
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
