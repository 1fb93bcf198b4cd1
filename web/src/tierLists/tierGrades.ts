// Tier grades and sample confidence shared by the ladder pages.

export type Tier = "S+" | "S" | "A" | "B" | "C" | "D";
export type ConfidenceLevel = "high" | "medium" | "low";

const TIER_FLOORS: ReadonlyArray<readonly [number, Tier]> = [
  [0.58, "S+"],
  [0.54, "S"],
  [0.51, "A"],
  [0.48, "B"],
  [0.45, "C"],
];

export function tierFromWinRate(winRate: number): Tier {
  return TIER_FLOORS.find(([floor]) => winRate >= floor)?.[1] ?? "D";
}

/** The style class of a tier: "S+" is "tier-s-plus". */
export function tierClass(tier: string): string {
  return `tier-${tier.toLowerCase().replace(/\+/g, "-plus")}`;
}

/** 25 games fill the bar; 15 are enough to call it high, 6 medium. */
export function sampleConfidence(games: number): { score: number; level: ConfidenceLevel } {
  const score = Math.round(Math.min(100, (games / 25) * 100));
  const level: ConfidenceLevel = games >= 15 ? "high" : games >= 6 ? "medium" : "low";
  return { score, level };
}
