// The LP history card: which queue, which samples become points, and the chart's geometry.
import type { LpSample } from "../archive/recordTypes";
import { rankTitle } from "./rankTitle";
import { absoluteLp } from "../personal/lpMath";

export const SOLO_QUEUE = "RANKED_SOLO_5X5";
export const FLEX_QUEUE = "RANKED_FLEX_SR";
const DAY_MS = 86_400_000;
export const RECENT_WINDOW_MS = 30 * DAY_MS;

export interface LpPoint {
  ts: number;
  points: number;
  sample: LpSample;
}

export const lpQueueOf = (samples: readonly LpSample[]) =>
  samples.some((sample) => sample.queueType.toUpperCase() === SOLO_QUEUE) ? SOLO_QUEUE : FLEX_QUEUE;

/** The queue's samples with a known standing, by time; only the last 30 days once two fall there. */
export function lpPoints(samples: readonly LpSample[], queue: string, now: number): LpPoint[] {
  const known = samples
    .filter((sample) => sample.queueType.toUpperCase() === queue)
    .map((sample) => ({ ts: sample.ts, points: absoluteLp(sample.tier, sample.division, sample.lp), sample }))
    .filter((point): point is LpPoint => point.points !== null)
    .sort((a, b) => a.ts - b.ts);
  const recent = known.filter((point) => point.ts >= now - RECENT_WINDOW_MS);
  return recent.length >= 2 ? recent : known;
}

export function standingText(sample: Pick<LpSample, "tier" | "division" | "lp">): string {
  const head = rankTitle(sample.tier, sample.division) ?? sample.tier;
  return `${head} · ${sample.lp} LP`;
}

export function netChangeText(change: number | null): string {
  if (change === null) return "—";
  return `${change > 0 ? "+" : ""}${change} LP`;
}

export interface ChartGeometry {
  points: Array<{ x: number; y: number }>;
  line: string;
  area: string;
  rising: boolean;
  high: { x: number; y: number; label: string } | null;
  low: { x: number; y: number; label: string } | null;
  ariaLabel: string;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function chartGeometry(points: readonly LpPoint[]): ChartGeometry {
  const first = points[0]!;
  const last = points[points.length - 1]!;
  const timeSpan = Math.max(1, last.ts - first.ts);
  const values = points.map((point) => point.points);
  const lowest = Math.min(...values);
  const highest = Math.max(...values);
  const lpSpan = Math.max(1, highest - lowest);
  const placed = points.map((point) => ({
    x: 8 + ((point.ts - first.ts) / timeSpan) * 584,
    y: 136 - ((point.points - lowest) / lpSpan) * 122,
  }));
  const line = placed.map((point, index) => `${index === 0 ? "M" : "L"}${point.x} ${point.y}`).join(" ");
  const lastPlaced = placed[placed.length - 1]!;
  const area = `${line} L${lastPlaced.x} 148 L${placed[0]!.x} 148 Z`;
  const highIndex = values.indexOf(highest);
  const lowIndex = values.indexOf(lowest);
  const differ = highest !== lowest;
  return {
    points: placed,
    line,
    area,
    rising: last.points >= first.points,
    high: differ
      ? {
          x: clamp(placed[highIndex]!.x, 70, 530),
          y: Math.max(10, placed[highIndex]!.y - 6),
          label: standingText(points[highIndex]!.sample),
        }
      : null,
    low: differ
      ? {
          x: clamp(placed[lowIndex]!.x, 70, 530),
          y: Math.min(147, placed[lowIndex]!.y + 13),
          label: standingText(points[lowIndex]!.sample),
        }
      : null,
    ariaLabel: `${standingText(points[lowIndex]!.sample)} → ${standingText(last.sample)}`,
  };
}
