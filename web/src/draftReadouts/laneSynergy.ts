// The lane board's footer: the selected champion's best partner and worst threat in this draft,
// and the one thing the allied team still lacks.
import type { AllySynergyEntry, ThreatEntry } from "../buildSets/duoSynergy";
import { championInfo } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { hasTag, teamChampions, withSelected } from "./teams";

export type TeamGap = "engage" | "peel" | "frontline" | "damageMix";

export interface LaneSynergySummary {
  bestPartner: AllySynergyEntry | null;
  topThreat: ThreatEntry | null;
  gap: TeamGap | null;
}

const BEST_PARTNER_FLOOR = 68;
const GAP_MIN_ALLIES = 3;
// The threat every enemy starts from before either kit moves it.
const NEUTRAL_THREAT = 45;

function highest<T>(entries: readonly T[], score: (entry: T) => number): T | null {
  return entries.reduce<T | null>(
    (best, entry) => (best === null || score(entry) > score(best) ? entry : best),
    null,
  );
}

function teamGap(allies: readonly string[]): TeamGap | null {
  if (allies.length < GAP_MIN_ALLIES) return null;
  const any = (...tags: string[]) => allies.some((champion) => hasTag(champion, ...tags));
  if (!any("engage")) return "engage";
  if (!any("peel")) return "peel";
  if (!any("front-to-back")) return "frontline";
  const damage = new Set(allies.map((champion) => championInfo(champion).damageType));
  return damage.size === 1 ? "damageMix" : null;
}

export function laneSynergySummary(
  draft: DraftState | null,
  selected: string | null,
  allySynergy: readonly AllySynergyEntry[],
  enemyThreat: readonly ThreatEntry[],
): LaneSynergySummary {
  const bestPartner = highest(
    allySynergy.filter((entry) => entry.source !== "neutral" && entry.score > BEST_PARTNER_FLOOR),
    (entry) => entry.score,
  );
  // A threat entry carries no source: one still at the starting score says nothing.
  const topThreat = highest(
    enemyThreat.filter((entry) => entry.threat !== NEUTRAL_THREAT),
    (entry) => entry.threat,
  );
  const allies = draft ? teamChampions(withSelected(draft, selected)) : [];
  return { bestPartner, topThreat, gap: teamGap(allies) };
}
