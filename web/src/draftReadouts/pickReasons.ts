// The draft's strongest reasons for or against a pick, as the detail column lists them.
import type { ImpactReason } from "../buildSets/pickHeuristics";

const SHOWN_REASONS = 3;
const DELTA_SCALE = 20;

export function topReasons(reasons: readonly ImpactReason[]): ImpactReason[] {
  return [...reasons].sort((a, b) => Math.abs(b.delta) - Math.abs(a.delta)).slice(0, SHOWN_REASONS);
}

/** A score delta on the five-point scale with its sign: "+0.4", "-0.3". */
export function reasonDelta(delta: number, format: Intl.NumberFormat): string {
  const value = delta / DELTA_SCALE;
  return `${value < 0 ? "-" : "+"}${format.format(Math.abs(value))}`;
}
