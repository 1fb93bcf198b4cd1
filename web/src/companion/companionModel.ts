// What the in-game companion derives from the match's draft, the build packages and the live
// build state; the view only lays it out.
import { lanePlan, type LanePlan } from "../buildSets/matchupPlan";
import { itemNormalForm } from "../builds/dynamicBuilds";
import { chooseFinalBuildPath } from "../builds/finalBuildPaths";
import { fillTemplate } from "../i18n/fillTemplate";
import { championInfo } from "../data/champions/catalogue";
import type { DraftSlot, DraftState } from "../draft";
import { splitBuildSections, type RecommendedBuild } from "../loadout/itemSetPayload";

export type ModeGroup = "lanes" | "team" | "arena";

export interface CompanionOption {
  labelKey: string;
  dataSource: string;
  rune: { keystone: string; primaryTree: string; secondaryTree: string };
  summoners: readonly string[];
  skillOrder: { priority: readonly string[]; firstSix: readonly string[] };
  build: RecommendedBuild;
}

export interface CompanionPath {
  pathId: string;
  option: CompanionOption | null;
  descriptionKey: string;
  evidence: { games?: number; wins?: number };
}

export interface LiveGuidance {
  pathLabel: string | null;
  adapted: boolean;
  adaptationReason: "off-plan-purchase" | "contextual-response" | null;
  committedOffPlan: readonly string[];
  contextualResponses: readonly string[];
  displaced: readonly string[];
  adaptedOrder: readonly string[];
  remainingOrder: readonly string[];
  committedOrder: readonly string[];
  nextPurchase: { name: string; affordable: boolean | null; goldNeeded: number | null } | null;
}

export const DAMAGE_TYPES = ["AD", "AP", "Mixed", "Utility"] as const;
export type DamageCount = { type: (typeof DAMAGE_TYPES)[number]; count: number };

export function modeGroupOf(modeKey: string): ModeGroup {
  if (modeKey === "sr" || modeKey === "classic") return "lanes";
  return modeKey === "arena" ? "arena" : "team";
}

export function selectedPackage(
  paths: readonly CompanionPath[],
  selectedPathId: string | null,
): CompanionPath | null {
  const withOption = paths.filter((path) => path.option !== null);
  return (
    withOption.find((path) => path.pathId === selectedPathId) ??
    chooseFinalBuildPath(withOption, "draft_best")
  );
}

/** The lane plan against the enemy of the player's lane; none off the normal map or against a guessed lane. */
export function matchupNote(draft: DraftState, champion: string, language: string): LanePlan | null {
  if ((draft.modeKey ?? "sr") !== "sr") return null;
  const opponent = draft.enemyTeam.find((slot) => slot.lane === draft.playerRole);
  if (!opponent?.champion || opponent.laneInferred) return null;
  const plan = lanePlan(champion, opponent.champion, language === "tr" ? "tr" : "en");
  return plan && plan.text.trim() !== "" ? plan : null;
}

/** Counts per damage type of the filled slots; empty when no slot has a champion. */
export function damageProfile(slots: readonly DraftSlot[]): DamageCount[] {
  const types = slots.filter((slot) => slot.champion).map((slot) => championInfo(slot.champion!).damageType);
  return DAMAGE_TYPES.map((type) => ({ type, count: types.filter((entry) => entry === type).length })).filter(
    (entry) => entry.count > 0,
  );
}

/** The ally slots with the player's champion in the player's lane while that slot is still empty. */
export function alliesWithPlayer(draft: DraftState, champion: string): DraftSlot[] {
  return draft.allyTeam.map((slot) =>
    slot.lane === draft.playerRole && !slot.champion && champion ? { ...slot, champion } : slot,
  );
}

function withoutRepeats(names: readonly string[]): string[] {
  const seen = new Set<string>();
  return names.filter((name) => {
    const key = itemNormalForm(name);
    if (key === "" || seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

export interface CompanionBuild {
  starting: string[];
  core: string[];
  newCore: ReadonlySet<string>;
  situational: string[];
  promoted: ReadonlySet<string>;
  full: string[];
  owned: ReadonlySet<string>;
}

const keysOf = (names: readonly string[] | undefined) => new Set((names ?? []).map(itemNormalForm));

export function companionBuild(
  build: RecommendedBuild,
  guidance: LiveGuidance | null | undefined,
): CompanionBuild {
  const split = splitBuildSections(build);
  const adapted = guidance?.adaptedOrder ?? [];
  const remaining = guidance?.remainingOrder ?? [];
  const full = adapted.length > 0 ? adapted : remaining.length > 0 ? remaining : split.fullBuild;
  return {
    starting: split.starting,
    core: withoutRepeats([...(guidance?.committedOffPlan ?? []), ...split.core]),
    newCore: keysOf(guidance?.committedOffPlan),
    situational: split.situational.slice(0, 5),
    promoted: keysOf(guidance?.contextualResponses),
    full: [...full],
    owned: keysOf(guidance?.committedOrder),
  };
}

export const isMarked = (marks: ReadonlySet<string>, name: string) => marks.has(itemNormalForm(name));

/** The package description with its evidence; wr only from a positive game count. */
export function packageDescription(text: string, evidence: CompanionPath["evidence"]): string {
  const games = typeof evidence.games === "number" && Number.isFinite(evidence.games) ? evidence.games : null;
  const wins = typeof evidence.wins === "number" && Number.isFinite(evidence.wins) ? evidence.wins : null;
  const counted = games !== null && games > 0 && wins !== null;
  return fillTemplate(text, counted ? { games, wins, wr: Math.round((wins / games) * 100) } : {}, "empty");
}

export function hasLedger(guidance: LiveGuidance | null | undefined): guidance is LiveGuidance {
  return (
    !!guidance?.adaptationReason &&
    guidance.committedOffPlan.length + guidance.contextualResponses.length + guidance.displaced.length > 0
  );
}
