// The coach card's shared wording: the metric names, signed figures, and the sentence that says an
// insight (a strength or a weakness) against its benchmark.
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { CoachInsight, CoachMetric } from "../coach/coachProfile";

export const coachFill = (text: string, values: Record<string, string | number>) =>
  fillTemplate(text, values, "keep");
export const signed = (value: number, digits = 1) =>
  `${value > 0 ? "+" : value < 0 ? "−" : ""}${Math.abs(value).toFixed(digits)}`;

export const METRIC_KEY: Readonly<Record<CoachMetric, string>> = {
  earlyCsPerMin: "coach.metric.earlyCs",
  midCsPerMin: "coach.metric.midCs",
  lateCsPerMin: "coach.metric.lateCs",
  deathsPerGame: "coach.metric.deaths",
  lossDeathSwing: "coach.metric.lossSwing",
  laneGoldDiff14: "coach.metric.laneGold",
  killParticipation: "coach.metric.kp",
};

export type InsightText = (insight: CoachInsight, strength: boolean) => string;

export function useInsightText(): InsightText {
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
    return coachFill(
      t(`coach.insight.${family}.${family === "lossSwing" ? "bad" : strength ? "good" : "bad"}`),
      values,
    );
  };
}
