// Two personal goals and a one-line headline from a baseline, and the creep-score band the
// native HUD draws while the player is in a game.
import type { MatchRecord } from "../archive/recordTypes";
import {
  FAMILY_METRICS,
  familyOf,
  mean,
  metricValue,
  modeRecords,
  populationDeviation,
  RELIABLE_GAMES,
  roundMetric,
  TREND_WINDOW,
  type BaselineMode,
  type MetricId,
  type MetricSummary,
  type PersonalBaseline,
} from "./metrics";

const GOAL_STEP: Readonly<Record<MetricId, number>> = {
  csPerMin: 0.4,
  deathsPerGame: -0.6,
  laneCsDiffAt10: 5,
  kdaRatio: 0.4,
  goldPerMin: 25,
  placement: -0.5,
};

export const METRIC_LABEL: Readonly<Record<MetricId, string>> = {
  csPerMin: "CS/dk",
  deathsPerGame: "ölüm/maç",
  laneCsDiffAt10: "koridor CS farkı @10",
  kdaRatio: "KDA",
  goldPerMin: "altın/dk",
  placement: "yerleşme",
};

const MAX_GOALS = 2;
const MIN_GOAL_SAMPLES = 3;

export interface PersonalGoal {
  metric: MetricId;
  target: number;
  current: number;
  text: string;
}

const worsening = (summary: MetricSummary, delta: number) => (summary.higherIsBetter ? delta < 0 : delta > 0);

/** The number shown for a value: no trailing ".0" noise from binary floats. */
const shown = (value: number) => String(value);

function trendPhrase(summary: MetricSummary): string {
  const rounded = summary.delta === null ? null : roundMetric(summary.id, summary.delta);
  if (rounded === null || rounded === 0) return `son ${TREND_WINDOW} maçta stabil`;
  const size = shown(Math.abs(rounded));
  return worsening(summary, rounded)
    ? `son ${TREND_WINDOW} maçta ${size} gerileme var`
    : `son ${TREND_WINDOW} maçta ${size} iyileşme var`;
}

const familySummaries = (baseline: PersonalBaseline) =>
  FAMILY_METRICS[baseline.mode].map((id) => baseline.metrics[id]);

export function personalGoals(baseline: PersonalBaseline): PersonalGoal[] {
  if (!baseline.reliable) return [];
  const candidates = familySummaries(baseline)
    .filter((summary) => summary.recent !== null && summary.samples >= MIN_GOAL_SAMPLES)
    .map((summary, order) => ({
      summary,
      order,
      priority: summary.delta !== null && worsening(summary, summary.delta) ? 0 : 1,
    }))
    .sort((a, b) => a.priority - b.priority || a.order - b.order);
  const goals: PersonalGoal[] = [];
  for (const { summary } of candidates) {
    if (goals.length >= MAX_GOALS) break;
    const current = roundMetric(summary.id, summary.recent!);
    const target = roundMetric(summary.id, current + GOAL_STEP[summary.id]);
    if (target === current) continue;
    const text = `${METRIC_LABEL[summary.id]}: ${shown(current)} → ${shown(target)} (${trendPhrase(summary)}).`;
    goals.push({ metric: summary.id, target, current, text });
  }
  return goals;
}

export function baselineHeadline(baseline: PersonalBaseline): string | null {
  if (baseline.games === 0) return null;
  if (!baseline.reliable) return `Kişisel taban için ${RELIABLE_GAMES - baseline.games} maç daha gerek.`;
  let best: { summary: MetricSummary; rounded: number } | null = null;
  for (const summary of familySummaries(baseline)) {
    if (summary.recent === null || summary.delta === null) continue;
    const rounded = roundMetric(summary.id, summary.delta);
    if (rounded === 0) continue;
    if (best === null || Math.abs(rounded) > Math.abs(best.rounded)) best = { summary, rounded };
  }
  if (best === null) return `Son ${TREND_WINDOW} maçta ölçülen metriklerin stabil.`;
  const direction = worsening(best.summary, best.rounded) ? "geriledi" : "iyileşti";
  return `${METRIC_LABEL[best.summary.id]} son ${TREND_WINDOW} maçta ${shown(Math.abs(best.rounded))} ${direction}.`;
}

export interface CsBand {
  mean: number;
  noise: number;
  samples: number;
}

/** Creep score per minute of the mode's last 10 games, for the HUD; null below 8 games. */
export function csBand(records: readonly MatchRecord[], mode: BaselineMode): CsBand | null {
  if (familyOf(mode) !== "sr") return null;
  const own = modeRecords(records, mode);
  if (own.length < RELIABLE_GAMES) return null;
  const values = own.slice(-TREND_WINDOW).map((record) => metricValue(record, "csPerMin")!);
  if (values.length < 3) return null;
  const centre = mean(values);
  if (!(centre > 0)) return null;
  return { mean: centre, noise: 0.5 * populationDeviation(values), samples: values.length };
}
