// The evidence the build sets rest on: personal and community options blended per slot, the core
// items they agree on, the player's archived build summarised slot by slot, the community
// evidence of a champion and role, and item discoveries off the engine's usual paths.
import { resolveChampionKey } from "../data/champions/championKeys";
import { generateBuilds } from "../builds/dynamicBuilds";
import {
  communityDiscoveries,
  passesEvidence,
  personalDiscoveries,
  secondaryPairFromCode,
  skillMaxLetters,
  spellPairFromCode,
  type CommunityAggregate,
  type CommunityDiscovery,
  type LearnedBuilds,
  type PersonalDiscovery,
} from "../builds/buildLearning";
import { isRole, type Role } from "../draft/lanes";
import { itemIdNumberByName, itemName } from "../staticData/lookups";
import {
  isValidSecondaryPair,
  keystoneNameById,
  secondaryRowOf,
  shardNameById,
  styleIdByTree,
  treeNameByStyleId,
  treeOfKeystone,
} from "../data/runeIds";

export interface OptionRecord {
  value: number;
  games: number;
  wins: number;
  rawGames?: number;
  weight?: number;
  winRate: number;
  confidence?: number;
  share?: number;
}

export type SlotList =
  | "firstItems"
  | "secondItems"
  | "thirdItems"
  | "starters"
  | "boots"
  | "keystones"
  | "secondaryTrees"
  | "primaryMinor1"
  | "primaryMinor2"
  | "primaryMinor3"
  | "secondaryPairs"
  | "shardOffense"
  | "shardFlex"
  | "shardDefense"
  | "spellPairs"
  | "skillMax"
  | "trinkets";

export type EvidenceTable = Partial<Record<SlotList, readonly OptionRecord[]>> & {
  games?: number;
  winRate?: number;
  byContext?: Record<string, EvidenceTable>;
};

export type CommunitySlot =
  | "firstItems"
  | "secondItems"
  | "keystones"
  | "secondaryTrees"
  | "primaryMinor1"
  | "primaryMinor2"
  | "primaryMinor3"
  | "shardOffense"
  | "shardFlex"
  | "shardDefense";

export type CommunityEvidence = Record<CommunitySlot, OptionRecord[]>;

export const COMMUNITY_SLOTS: readonly CommunitySlot[] = [
  "firstItems",
  "secondItems",
  "keystones",
  "secondaryTrees",
  "primaryMinor1",
  "primaryMinor2",
  "primaryMinor3",
  "shardOffense",
  "shardFlex",
  "shardDefense",
];

export type Evidence = "personal" | "community" | "blend";

export interface BlendedOption {
  value: number;
  winRate: number;
  personalGames: number;
  communityGames: number;
  personalWeight: number;
  communityWeight: number;
  prior: number;
  evidence: Evidence;
}

export interface BlendOptions {
  allow?: (value: number) => boolean;
  minConfidence?: number;
  minShare?: number;
  championPrior?: number;
}

const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function usable(list: unknown): OptionRecord[] {
  return Array.isArray(list)
    ? list.filter(
        (option): option is OptionRecord =>
          isObject(option) && finite(option.value) && finite(option.games) && finite(option.winRate),
      )
    : [];
}

export function blendOptions(
  personal: readonly OptionRecord[] | null | undefined,
  community: readonly OptionRecord[] | null | undefined,
  { allow, minConfidence = 0.25, minShare = 0.12, championPrior = 0.5 }: BlendOptions = {},
): BlendedOption[] {
  const mine = new Map(usable(personal).map((option) => [option.value, option]));
  const theirs = new Map(usable(community).map((option) => [option.value, option]));
  const values = [...new Set([...mine.keys(), ...theirs.keys()])].filter((value) => !allow || allow(value));
  const blended: BlendedOption[] = [];
  for (const value of values) {
    const own = mine.get(value);
    const other = theirs.get(value);
    const ownCounts = !!own && (own.confidence ?? 0) >= minConfidence;
    const otherCounts = !!other && passesEvidence(other, { minShare, minConfidence });
    if (!ownCounts && !otherCounts) continue;
    const prior = other ? other.winRate : championPrior;
    const weight = ownCounts ? (own.weight ?? own.games) : 0;
    const wins = ownCounts ? own.wins : 0;
    blended.push({
      value,
      winRate: weight > 0 ? (wins + 8 * prior) / (weight + 8) : prior,
      personalGames: ownCounts ? own.games : 0,
      communityGames: other ? (other.rawGames ?? other.games) : 0,
      personalWeight: weight,
      communityWeight: other ? other.games : 0,
      prior,
      evidence: ownCounts && other ? "blend" : ownCounts ? "personal" : "community",
    });
  }
  return blended.sort(
    (a, b) =>
      b.winRate - a.winRate ||
      Math.max(b.personalWeight, b.communityWeight) - Math.max(a.personalWeight, a.communityWeight) ||
      a.value - b.value,
  );
}

export type CoreSource = "mixed" | "archive" | "cloud";

export interface CoreItems {
  champion: string;
  role: string | null;
  items: number[];
  coreSource: CoreSource;
  evidence: BlendedOption[];
}

export type CoreResult = { kind: "core"; core: CoreItems } | { kind: "insufficient"; reason: "no-evidence" };

export function coreFromEvidence(
  personal: EvidenceTable | null | undefined,
  community: CommunityEvidence | null | undefined,
  champion: string,
  role: string | null,
  { allow }: { allow?: (value: number) => boolean } = {},
): CoreResult {
  const first = blendOptions(personal?.firstItems, community?.firstItems, { allow })[0];
  if (!first) return { kind: "insufficient", reason: "no-evidence" };
  const second = blendOptions(personal?.secondItems, community?.secondItems, {
    allow: (value) => value !== first.value && (!allow || allow(value)),
  })[0];
  const evidence = second ? [first, second] : [first];
  const notCommunity = evidence.some((entry) => entry.evidence !== "community");
  const notPersonal = evidence.some((entry) => entry.evidence !== "personal");
  return {
    kind: "core",
    core: {
      champion,
      role,
      items: evidence.map((entry) => entry.value),
      coreSource: notCommunity && notPersonal ? "mixed" : notCommunity ? "archive" : "cloud",
      evidence,
    },
  };
}

export interface SummaryPick {
  id: number;
  games: number;
  rawWins: number;
  winRate: number;
  share: number;
}

export interface Unrenderable {
  slot: string;
  id: number;
  reason: "item-adı-çözülemedi" | "keystone-tanınmadı";
}

export interface ArchiveBuild {
  champion: string;
  role: string | null;
  games: number;
  winRate: number;
  starter: SummaryPick | null;
  items: SummaryPick[];
  boots: SummaryPick | null;
  keystone: SummaryPick | null;
  secondaryTree: SummaryPick | null;
  primaryMinors: [SummaryPick | null, SummaryPick | null, SummaryPick | null];
  secondaryPair: SummaryPick | null;
  shards: { offense: SummaryPick | null; flex: SummaryPick | null; defense: SummaryPick | null };
  spellPair: SummaryPick | null;
  skillMax: SummaryPick | null;
  trinket: SummaryPick | null;
  unrenderable: Unrenderable[];
}

export type ArchiveBuildSummary =
  { kind: "insufficient"; games: number; needed: number } | { kind: "build"; build: ArchiveBuild };

export const ARCHIVE_BUILD_GAMES = 30;
const PICK_GAMES = 4;
const PICK_SHARE = 0.1;

function slotPick(
  options: unknown,
  allow: (value: number) => boolean = () => true,
  excluded: ReadonlySet<number> = new Set(),
): SummaryPick | null {
  const list = usable(options).filter((option) => option.games >= 0);
  const total = list.reduce((sum, option) => sum + option.games, 0);
  let best: OptionRecord | null = null;
  for (const option of list) {
    if (option.games < PICK_GAMES) continue;
    if (total > 0 && option.games / total < PICK_SHARE) continue;
    if (excluded.has(option.value) || !allow(option.value)) continue;
    if (!best || option.winRate > best.winRate) best = option;
  }
  if (!best) return null;
  const raw = (best as { rawWins?: unknown }).rawWins;
  return {
    id: best.value,
    games: best.games,
    rawWins: finite(raw) ? raw : best.wins,
    winRate: best.winRate,
    share: total > 0 ? best.games / total : 0,
  };
}

/** The summary of one champion's archived table in a role. */
export function summariseEntry(
  entry: EvidenceTable | null | undefined,
  champion: string,
  role: string | null,
): ArchiveBuildSummary {
  if (!entry || !isObject(entry)) return { kind: "insufficient", games: 0, needed: ARCHIVE_BUILD_GAMES };
  const games = finite(entry.games) && entry.games > 0 ? entry.games : 0;
  if (games < ARCHIVE_BUILD_GAMES)
    return { kind: "insufficient", games, needed: ARCHIVE_BUILD_GAMES - games };
  const unrenderable: Unrenderable[] = [];
  const named = (slot: string, pick: SummaryPick | null) => {
    if (pick && itemName(pick.id) === null) {
      unrenderable.push({ slot, id: pick.id, reason: "item-adı-çözülemedi" });
      return null;
    }
    return pick;
  };
  const chosen = new Set<number>();
  const items: SummaryPick[] = [];
  for (const [slot, list] of [
    ["firstItem", entry.firstItems],
    ["secondItem", entry.secondItems],
    ["thirdItem", entry.thirdItems],
  ] as const) {
    const pick = slotPick(list, undefined, chosen);
    if (pick) chosen.add(pick.id);
    const kept = named(slot, pick);
    if (kept) items.push(kept);
  }
  let keystone = slotPick(entry.keystones);
  if (keystone && keystoneNameById(keystone.id) === null) {
    unrenderable.push({ slot: "keystone", id: keystone.id, reason: "keystone-tanınmadı" });
    keystone = null;
  }
  const primaryTree = keystone ? treeOfKeystone(keystoneNameById(keystone.id)) : null;
  const primaryStyle = styleIdByTree(primaryTree);
  const secondaryTree = slotPick(
    entry.secondaryTrees,
    (value) => treeNameByStyleId(value) !== null && value !== primaryStyle,
  );
  const minor = (list: unknown, row: number) =>
    primaryTree ? slotPick(list, (value) => secondaryRowOf(primaryTree, value) === row) : null;
  const secondaryName = secondaryTree ? treeNameByStyleId(secondaryTree.id) : null;
  const shard = (list: unknown) => slotPick(list, (value) => shardNameById(value) !== null);
  const skillMax = slotPick(entry.skillMax, (value) => {
    const letters = skillMaxLetters(value);
    return letters !== null && new Set(letters).size === 3;
  });
  return {
    kind: "build",
    build: {
      champion,
      role,
      games,
      winRate: finite(entry.winRate) ? entry.winRate : 0,
      starter: named("starter", slotPick(entry.starters)),
      items,
      boots: named("boots", slotPick(entry.boots)),
      keystone,
      secondaryTree,
      primaryMinors: [
        minor(entry.primaryMinor1, 0),
        minor(entry.primaryMinor2, 1),
        minor(entry.primaryMinor3, 2),
      ],
      secondaryPair: secondaryName
        ? slotPick(entry.secondaryPairs, (value) =>
            isValidSecondaryPair(secondaryName, secondaryPairFromCode(value)),
          )
        : null,
      shards: {
        offense: shard(entry.shardOffense),
        flex: shard(entry.shardFlex),
        defense: shard(entry.shardDefense),
      },
      spellPair: slotPick(entry.spellPairs, (value) => spellPairFromCode(value) !== null),
      skillMax,
      trinket: slotPick(entry.trinkets),
      unrenderable,
    },
  };
}

function entryOf<T>(table: Record<string, T> | null | undefined, name: string): T | null {
  if (!isObject(table)) return null;
  if (Object.hasOwn(table, name)) return table[name] ?? null;
  const lower = name.toLowerCase();
  const key = Object.keys(table).find((entry) => entry.toLowerCase() === lower);
  return key ? (table[key] ?? null) : null;
}

export function summariseArchiveBuild(
  table: { byChampion?: Record<string, unknown> } | null | undefined,
  champion: string,
  role: string | null,
): ArchiveBuildSummary {
  const entry = entryOf(table?.byChampion as Record<string, EvidenceTable> | undefined, champion);
  return summariseEntry(entry, champion, role);
}

const POSITION_OF: Readonly<Record<string, string>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

function roleBucket(entry: unknown, role: string | null): Record<string, unknown> | null {
  if (!isObject(entry) || !isObject(entry.byRole) || !role) return null;
  const byRole = entry.byRole;
  for (const key of [role, POSITION_OF[role]]) {
    if (key && Object.hasOwn(byRole, key) && isObject(byRole[key]))
      return byRole[key] as Record<string, unknown>;
  }
  return null;
}

function emptyEvidence(): CommunityEvidence {
  return Object.fromEntries(COMMUNITY_SLOTS.map((slot) => [slot, []])) as unknown as CommunityEvidence;
}

const anyFilled = (evidence: CommunityEvidence) => COMMUNITY_SLOTS.some((slot) => evidence[slot].length > 0);

function fromCommunity(bucket: Record<string, unknown>): CommunityEvidence | null {
  const games = bucket.games;
  const wins = bucket.wins;
  if (!finite(games) || !(games > 0) || !finite(wins) || wins < 0 || wins > games) return null;
  const p = wins / games;
  const evidence = emptyEvidence();
  for (const slot of COMMUNITY_SLOTS) {
    const list = Array.isArray(bucket[slot]) ? (bucket[slot] as unknown[]) : [];
    const kept = list.filter(
      (option): option is { value: number; games: number; wins: number; rawGames?: unknown } =>
        isObject(option) &&
        finite(option.value) &&
        option.value > 0 &&
        finite(option.games) &&
        option.games > 0 &&
        finite(option.wins) &&
        option.wins >= 0 &&
        option.wins <= option.games,
    );
    const total = kept.reduce((sum, option) => sum + option.games, 0);
    evidence[slot] = kept.map((option) => ({
      value: option.value,
      games: option.games,
      wins: option.wins,
      winRate: (option.wins + 6 * p) / (option.games + 6),
      confidence: option.games / (option.games + 6),
      share: option.games / total,
      ...(finite(option.rawGames) && option.rawGames >= 0 ? { rawGames: option.rawGames } : {}),
    }));
  }
  return anyFilled(evidence) ? evidence : null;
}

function fromLocal(bucket: Record<string, unknown>): CommunityEvidence | null {
  const evidence = emptyEvidence();
  const minors = Array.isArray(bucket.primaryMinors) ? bucket.primaryMinors : [];
  for (const slot of COMMUNITY_SLOTS) {
    const index = ["primaryMinor1", "primaryMinor2", "primaryMinor3"].indexOf(slot);
    const source: unknown = index >= 0 ? minors[index] : bucket[slot];
    const list = Array.isArray(source) ? source : [];
    evidence[slot] = list
      .filter(
        (
          option,
        ): option is {
          value: number;
          rows: number;
          weight: number;
          wins: number;
          winRate: number;
          share: number;
        } =>
          isObject(option) &&
          finite(option.value) &&
          option.value > 0 &&
          finite(option.rows) &&
          option.rows >= 0 &&
          finite(option.weight) &&
          option.weight > 0 &&
          finite(option.wins) &&
          option.wins >= 0 &&
          option.wins <= option.weight &&
          finite(option.winRate) &&
          finite(option.share),
      )
      .map((option) => ({
        value: option.value,
        games: option.weight,
        wins: option.wins,
        rawGames: option.rows,
        confidence: option.weight / (option.weight + 6),
        winRate: option.winRate,
        share: option.share,
      }));
  }
  return anyFilled(evidence) ? evidence : null;
}

export function communityEvidenceFor(
  community: { byChampion?: Record<string, unknown> } | null | undefined,
  localCommunity: { byChampion?: Record<string, unknown> } | null | undefined,
  champion: string,
  role: string | null,
): CommunityEvidence | null {
  const bucket = roleBucket(entryOf(community?.byChampion, champion), role);
  const found = bucket ? fromCommunity(bucket) : null;
  if (found) return found;
  const local = roleBucket(entryOf(localCommunity?.byChampion, champion), role);
  return local ? fromLocal(local) : null;
}

const knownItems = new Map<string, readonly number[]>();

/** Item ids of every path the engine builds for a champion (as the tables name it) and role. */
export function knownItemIds(champion: string, role: string | null): readonly number[] {
  const cacheKey = `${champion}\u0000${role ?? ""}`;
  const held = knownItems.get(cacheKey);
  if (held) return held;
  const key = resolveChampionKey(champion);
  const ids = new Set<number>();
  if (key) {
    for (const path of generateBuilds(key, null, isRole(role) ? (role as Role) : null)) {
      for (const name of [...path.buildOrder, ...path.coreItems, ...path.situationalItems]) {
        const id = itemIdNumberByName(name);
        if (id !== null) ids.add(id);
      }
    }
  }
  const list = [...ids];
  knownItems.set(cacheKey, list);
  return list;
}

export function findOffPathItems(learned: LearnedBuilds | null | undefined): PersonalDiscovery[] {
  return personalDiscoveries(learned, knownItemIds);
}

export function findOffPathItemsCommunity(
  community: CommunityAggregate | null | undefined,
  options?: { minGames?: number; minZ?: number; maxShare?: number },
): CommunityDiscovery[] {
  return communityDiscoveries(community, knownItemIds, options);
}
