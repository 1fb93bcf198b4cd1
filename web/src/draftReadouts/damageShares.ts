// The damage mix of a team's picks: AD, AP and the rest as mixed, in whole percent.
import { championInfo } from "../data/champions/catalogue";

export interface DamageSegment {
  kind: "ad" | "ap" | "mixed";
  pct: number;
  /** The text shown inside the bar, empty when the segment is too narrow for it. */
  label: string;
}

const LABEL_MIN_PCT = 18;
const SUFFIX = { ad: "% AD", ap: "% AP", mixed: "%" } as const;

export function damageShares(champions: readonly (string | null | undefined)[]): DamageSegment[] {
  const picked = champions.filter((name): name is string => !!name);
  if (picked.length === 0) return [];
  const count = { ad: 0, ap: 0, mixed: 0 };
  for (const name of picked) {
    const type = championInfo(name).damageType;
    count[type === "AD" ? "ad" : type === "AP" ? "ap" : "mixed"] += 1;
  }
  return (["ad", "ap", "mixed"] as const).map((kind) => {
    const pct = Math.round((count[kind] / picked.length) * 100);
    return { kind, pct, label: pct >= LABEL_MIN_PCT ? `${pct}${SUFFIX[kind]}` : "" };
  });
}
