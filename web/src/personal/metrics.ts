// The player's archive records as metric values, per-mode baselines and the one trend rule every
// personal card shares: did the last 10 games move against the 10 before them.
import { countsForMode } from "../builds/learningFeatures";
import { LEARNABLE_MODES, type GameModeKey } from "../data/gameModes";
import { metricsOfMode } from "../data/queueCatalog";
import type { MatchRecord } from "../archive/recordTypes";

export type MetricId =
  "csPerMin" | "deathsPerGame" | "laneCsDiffAt10" | "kdaRatio" | "goldPerMin" | "placement";
export type MetricFamily = "sr" | "aram" | "arena";
export type BaselineMode = GameModeKey | "all";

export const TREND_WINDOW = 10;
export const RELIABLE_GAMES = 8;
const MIN_TREND_VALUES = 3;

export const METRIC_IDS: readonly MetricId[] = [
  "csPerMin",
  "deathsPerGame",
  "laneCsDiffAt10",
  "kdaRatio",
  "goldPerMin",
  "placement",
];

export const FAMILY_METRICS: Readonly<Record<MetricFamily, readonly MetricId[]>> = {
  sr: ["csPerMin", "deathsPerGame", "laneCsDiffAt10", "kdaRatio"],
  aram: ["kdaRatio", "deathsPerGame", "goldPerMin"],
  arena: ["placement"],
};

export const higherIsBetter = (metric: MetricId) => metric !== "deathsPerGame" && metric !== "placement";

export const mean = (values: readonly number[]) =>
  values.reduce((sum, value) => sum + value, 0) / values.length;

/** Square root of the mean squared deviation; 0 below two values. */
export function populationDeviation(values: readonly number[]): number {
  if (values.length < 2) return 0;
  const centre = mean(values);
  return Math.sqrt(mean(values.map((value) => (value - centre) ** 2)));
}

/** The difference of the means when it is larger than half the larger spread, else null. */
export function trendDelta(recent: readonly number[], previous: readonly number[]): number | null {
  if (recent.length < MIN_TREND_VALUES || previous.length < MIN_TREND_VALUES) return null;
  const diff = mean(recent) - mean(previous);
  const noise = 0.5 * Math.max(populationDeviation(recent), populationDeviation(previous));
  return Math.abs(diff) > noise ? diff : null;
}

export const roundMetric = (metric: MetricId, value: number) =>
  metric === "goldPerMin" ? Math.round(value) : Math.round(value * 10) / 10;

const perMinute = (amount: number, duration: number) => amount / Math.max(1, duration / 60);
const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/** One record's value of a metric; null when the record does not carry it. */
export function metricValue(record: MatchRecord, metric: MetricId): number | null {
  switch (metric) {
    case "csPerMin":
      return perMinute(record.cs, record.duration);
    case "deathsPerGame":
      return record.deaths;
    case "laneCsDiffAt10": {
      const value = record.tl?.csDiff?.[10];
      return finite(value) ? value : null;
    }
    case "kdaRatio":
      return (record.kills + record.assists) / Math.max(1, record.deaths);
    case "goldPerMin":
      return perMinute(record.gold, record.duration);
    case "placement":
      return finite(record.placement) && record.placement > 0 ? record.placement : null;
  }
}

export interface MetricSummary {
  id: MetricId;
  recent: number | null;
  previous: number | null;
  delta: number | null;
  samples: number;
  higherIsBetter: boolean;
}

/** Last 10 and the 10 before them, records taken in their given order. */
export function recentWindows(values: readonly number[]): { recent: number[]; previous: number[] } {
  const recent = values.slice(-TREND_WINDOW);
  const previous = values.slice(-2 * TREND_WINDOW, Math.max(0, values.length - TREND_WINDOW));
  return { recent, previous };
}

export function metricSummary(records: readonly MatchRecord[], metric: MetricId): MetricSummary {
  const values = records.map((record) => metricValue(record, metric)).filter(finite);
  const { recent, previous } = recentWindows(values);
  return {
    id: metric,
    recent: recent.length > 0 ? mean(recent) : null,
    previous: previous.length > 0 ? mean(previous) : null,
    delta: trendDelta(recent, previous),
    samples: values.length,
    higherIsBetter: higherIsBetter(metric),
  };
}

export interface PersonalBaseline {
  games: number;
  reliable: boolean;
  mode: MetricFamily;
  metrics: Record<MetricId, MetricSummary>;
}

export const familyOf = (mode: BaselineMode): MetricFamily => metricsOfMode(mode);

export const oldestFirst = (records: readonly MatchRecord[]) => [...records].sort((a, b) => a.ts - b.ts);

/** The mode's records, oldest first; "all" accepts every countable record. */
export function modeRecords(records: readonly MatchRecord[], mode: BaselineMode): MatchRecord[] {
  return oldestFirst(records.filter((record) => countsForMode(record, mode)));
}

export function modeBaseline(records: readonly MatchRecord[], mode: BaselineMode = "sr"): PersonalBaseline {
  const own = modeRecords(records, mode);
  const metrics = Object.fromEntries(METRIC_IDS.map((id) => [id, metricSummary(own, id)])) as Record<
    MetricId,
    MetricSummary
  >;
  return { games: own.length, reliable: own.length >= RELIABLE_GAMES, mode: familyOf(mode), metrics };
}

/** The mode most records belong to, each counted once for its first learnable mode; sr on a tie-free empty. */
export function dominantMode(records: readonly MatchRecord[]): GameModeKey {
  const counts = new Map<GameModeKey, number>();
  for (const record of records) {
    const mode = LEARNABLE_MODES.find((candidate) => countsForMode(record, candidate));
    if (mode) counts.set(mode, (counts.get(mode) ?? 0) + 1);
  }
  let best: GameModeKey = "sr";
  let bestCount = 0;
  for (const mode of LEARNABLE_MODES) {
    const count = counts.get(mode) ?? 0;
    if (count > bestCount) {
      best = mode;
      bestCount = count;
    }
  }
  return best;
}
