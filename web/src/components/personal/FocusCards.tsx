// The match focus goal before the match and its result after it.
import { useI18n } from "../../i18n/I18nContext";
import type { MatchFocusGoal, MatchFocusResult } from "../../personal/focus";
import { fillTemplate } from "../../i18n/fillTemplate";
import "./personal.css";

function useGoalText(goal: MatchFocusGoal): string {
  const { t } = useI18n();
  return fillTemplate(t(goal.textKey), goal.params, "keep");
}

export function FocusGoalCard({ goal }: { goal: MatchFocusGoal }) {
  const { t } = useI18n();
  const text = useGoalText(goal);
  return (
    <section className="focus-card" data-focus-kind={goal.kind}>
      <span className="focus-kicker">{t("focus.kicker")}</span>
      <strong className="focus-goal">{text}</strong>
      <span className="focus-hint">{t("focus.hint")}</span>
    </section>
  );
}

const ICONS = { "focus.resultMet": "✓", "focus.resultMissed": "✗", "focus.resultUnknown": "?" } as const;

export function FocusResultCard({ result }: { result: MatchFocusResult }) {
  const { t } = useI18n();
  const text = useGoalText(result.goal);
  return (
    <section className="focus-card focus-result" data-focus-result={result.resultKey}>
      <span className="focus-icon" aria-hidden="true">
        {ICONS[result.resultKey]}
      </span>
      <span className="focus-kicker">{t(result.resultKey)}</span>
      {result.actual !== null && (
        <span className="focus-actual">
          {fillTemplate(t("focus.actual"), { n: result.actual, target: result.goal.target }, "keep")}
        </span>
      )}
      <span className="focus-goal">{text}</span>
    </section>
  );
}
