// The player's own most successful item path for one champion and role, with the runes, spells,
// boots, starter and skill order most often played beside it. Old patches weigh less and win
// rates shrink towards the player's baseline with the champion.
import {
  buildFromRecord,
  countsForMode,
  patchWeight,
  primaryMinorsFromPerks,
  secondaryPairFromPerks,
  skillMaxCode,
  spellPairCode,
} from "../builds/buildLearning";
import { SHRINK_PRIOR_WEIGHT } from "../builds/learningFeatures";
import type { LearningRecord } from "../builds/learningRecord";

const PREFIX_LENGTHS = [4, 3, 2] as const;
const BASELINE_MIN_EFFECTIVE = 20;

type TallyName =
  | "boots"
  | "starter"
  | "keystone"
  | "secondaryTree"
  | "skillMax"
  | "spellPair"
  | "secondaryPair"
  | "minor0"
  | "minor1"
  | "minor2"
  | "shard0"
  | "shard1"
  | "shard2";

export interface PathGroup {
  key: string;
  items: number[];
  games: number;
  wins: number;
  weightedGames: number;
  weightedWins: number;
  weightSquared: number;
  tallies: Record<TallyName, Map<number, number>>;
}

export interface PersonalBuild {
  kind: "build";
  champion: string;
  role: string;
  items: number[];
  boots: number | null;
  starter: number | null;
  keystone: number | null;
  secondaryTree: number | null;
  primaryMinors: [number | null, number | null, number | null];
  secondaryPair: number | null;
  shards: [number | null, number | null, number | null];
  spellPair: number | null;
  skillMax: number | null;
  games: number;
  wins: number;
  rawWinRate: number;
  weightedWins: number;
  weightedGames: number;
  effectiveGames: number;
  weightedWinRate: number;
  winRate: number;
  baselineWinRate: number;
  pairGames: number;
  pairWeightedGames: number;
  pairEffectiveGames: number;
}

export interface InsufficientBuild {
  kind: "insufficient";
  games: number;
  needed: number;
}

export interface MineOptions {
  champion: string;
  role: string;
  currentPatch: string;
  gameMode?: string;
  minGames?: number;
  allowItem?: (itemId: number) => boolean;
  requireItemAt?: { index: number; itemId: number };
}

/** Kish's effective sample size of a weighted sum, never above the weight itself. */
export function effectiveGames(weight: number, squares: number): number {
  return weight > 0 && squares > 0 ? Math.min((weight * weight) / squares, weight) : 0;
}

const TALLY_NAMES: readonly TallyName[] = [
  "boots",
  "starter",
  "keystone",
  "secondaryTree",
  "skillMax",
  "spellPair",
  "secondaryPair",
  "minor0",
  "minor1",
  "minor2",
  "shard0",
  "shard1",
  "shard2",
];

function newGroup(key: string, items: number[]): PathGroup {
  const tallies = Object.fromEntries(TALLY_NAMES.map((name) => [name, new Map<number, number>()]));
  return {
    key,
    items,
    games: 0,
    wins: 0,
    weightedGames: 0,
    weightedWins: 0,
    weightSquared: 0,
    tallies: tallies as PathGroup["tallies"],
  };
}

function tally(map: Map<number, number>, value: unknown): void {
  if (typeof value !== "number" || !Number.isFinite(value) || value === 0) return;
  map.set(value, (map.get(value) ?? 0) + 1);
}

/** The most counted value; on equal counts the smaller one. */
export function tallyMode(map: Map<number, number>): number | null {
  let best: [number, number] | null = null;
  for (const [value, count] of map) {
    if (!best || count > best[1] || (count === best[1] && value < best[0])) best = [value, count];
  }
  return best ? best[0] : null;
}

function recordFeatures(record: LearningRecord) {
  const perks = (record.perks ?? {}) as { selected?: unknown; subTree?: unknown; shards?: unknown };
  const selected = Array.isArray(perks.selected) ? perks.selected : [];
  const shards = Array.isArray(perks.shards) ? perks.shards : selected.slice(6, 9);
  const spells = Array.isArray(record.spells) ? record.spells : [];
  const minors = primaryMinorsFromPerks(selected);
  const timeline = record.tl as { skills?: unknown } | undefined;
  return {
    keystone: selected[0],
    secondaryTree: perks.subTree,
    skillMax: skillMaxCode(timeline?.skills),
    spellPair: spellPairCode(spells[0], spells[1]),
    secondaryPair: secondaryPairFromPerks(selected),
    minors: minors ?? [null, null, null],
    shards: [shards[0], shards[1], shards[2]],
  };
}

export function minePersonalBuild(
  records: readonly unknown[],
  options: MineOptions,
): PersonalBuild | InsufficientBuild {
  const { champion, role, currentPatch, gameMode = "sr", minGames = 8, allowItem, requireItemAt } = options;
  let pairGames = 0;
  let pairWeight = 0;
  let pairSquares = 0;
  let pairWeightedWins = 0;
  const groups = new Map<string, PathGroup>();

  for (const value of records) {
    const record = value as LearningRecord;
    if (!countsForMode(record, gameMode)) continue;
    if (record.champion !== champion || record.role !== role) continue;
    const weight = patchWeight(record.patch, currentPatch);
    const won = record.win === true;
    pairGames += 1;
    pairWeight += weight;
    pairSquares += weight * weight;
    if (won) pairWeightedWins += weight;

    const build = buildFromRecord(record);
    if (!build.ordered) continue;
    const path = build.timings.slice(0, 4).map((timing) => timing.itemId);
    if (requireItemAt && path[requireItemAt.index] !== requireItemAt.itemId) continue;
    const features = recordFeatures(record);
    for (const length of PREFIX_LENGTHS) {
      const items = path.slice(0, length);
      if (items.length < length) continue;
      if (allowItem && !items.every((item) => allowItem(item))) continue;
      const key = items.join(">");
      const group = groups.get(key) ?? newGroup(key, items);
      groups.set(key, group);
      group.games += 1;
      group.weightedGames += weight;
      group.weightSquared += weight * weight;
      if (won) {
        group.wins += 1;
        group.weightedWins += weight;
      }
      tally(group.tallies.boots, build.boots);
      tally(group.tallies.starter, build.starter);
      tally(group.tallies.keystone, features.keystone);
      tally(group.tallies.secondaryTree, features.secondaryTree);
      tally(group.tallies.skillMax, features.skillMax);
      tally(group.tallies.spellPair, features.spellPair);
      tally(group.tallies.secondaryPair, features.secondaryPair);
      features.minors.forEach((minor, index) => tally(group.tallies[`minor${index}` as TallyName], minor));
      features.shards.forEach((shard, index) => tally(group.tallies[`shard${index}` as TallyName], shard));
    }
  }

  const pairEffective = effectiveGames(pairWeight, pairSquares);
  const baseline =
    pairEffective >= BASELINE_MIN_EFFECTIVE && pairWeight > 0 ? pairWeightedWins / pairWeight : 0.5;
  const scored = [...groups.values()].map((group) => {
    const eff = effectiveGames(group.weightedGames, group.weightSquared);
    const raw =
      group.weightedGames > 0
        ? group.weightedWins / group.weightedGames
        : group.games > 0
          ? group.wins / group.games
          : baseline;
    const shrunk = (raw * eff + SHRINK_PRIOR_WEIGHT * baseline) / (eff + SHRINK_PRIOR_WEIGHT);
    return { group, eff, raw, shrunk };
  });

  for (const length of PREFIX_LENGTHS) {
    const candidates = scored.filter(
      (entry) => entry.group.items.length === length && entry.group.games >= minGames,
    );
    if (!candidates.some((entry) => entry.group.wins > 0)) continue;
    candidates.sort(
      (a, b) =>
        b.shrunk - a.shrunk ||
        b.group.games - a.group.games ||
        b.group.weightedGames - a.group.weightedGames ||
        (a.group.key < b.group.key ? -1 : a.group.key > b.group.key ? 1 : 0),
    );
    const best = candidates[0]!;
    const { group } = best;
    const mode = (name: TallyName) => tallyMode(group.tallies[name]);
    return {
      kind: "build",
      champion,
      role,
      items: group.items,
      boots: mode("boots"),
      starter: mode("starter"),
      keystone: mode("keystone"),
      secondaryTree: mode("secondaryTree"),
      primaryMinors: [mode("minor0"), mode("minor1"), mode("minor2")],
      secondaryPair: mode("secondaryPair"),
      shards: [mode("shard0"), mode("shard1"), mode("shard2")],
      spellPair: mode("spellPair"),
      skillMax: mode("skillMax"),
      games: group.games,
      wins: group.wins,
      rawWinRate: group.games > 0 ? group.wins / group.games : 0,
      weightedWins: group.weightedWins,
      weightedGames: group.weightedGames,
      effectiveGames: best.eff,
      weightedWinRate: best.raw,
      winRate: best.shrunk,
      baselineWinRate: baseline,
      pairGames,
      pairWeightedGames: pairWeight,
      pairEffectiveGames: pairEffective,
    };
  }
  const mostGames = Math.max(0, ...[...groups.values()].map((group) => group.games));
  return { kind: "insufficient", games: pairGames, needed: Math.max(1, minGames - mostGames) };
}
