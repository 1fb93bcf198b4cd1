// The lane matchup table: how champion A fares against champion B in a role, from the player's
// archived matches and the community slices, and the score offset a measured matchup gives.
import { countsForMode, patchWeight } from "../builds/buildLearning";
import { resolveChampionKey } from "../data/champions/championKeys";
import { ROLE_ORDER, isRole, type Role } from "../draft/lanes";
import { clamp, roundHalfUp } from "../util/rounding";

export interface PairRecord {
  games: number;
  weight: number;
  wins: number;
}

export interface Scale {
  mean: number;
  std: number;
}

export interface PopulationScale extends Scale {
  edgeCount: number;
}

export interface MatchupTable {
  byPair: Map<string, PairRecord>;
  matches: number;
  pairs: number;
  byRole: Partial<Record<Role, number>>;
  scale: Scale | null;
  scalesByRole: Partial<Record<Role, Scale>>;
  rolePopulationScales: Partial<Record<Role, PopulationScale | null>> | null;
  referencePatch: string | null;
  evidenceCohortId?: string;
  cohortRevision?: string;
  scopeIds?: Set<string>;
  sliceRevisions?: Map<string, string>;
}

export interface MatchupOffset {
  winRate: number;
  games: number;
  offset: number;
  patch: string | null;
}

export interface MatchupEntry extends MatchupOffset {
  champion: string;
}

const MIN_PAIR_GAMES = 4;
const MIN_SCALE_VALUES = 20;
const OFFSET_LIMIT = 24;
const POSITION_ROLES: Readonly<Record<string, Role>> = {
  TOP: "Top",
  JUNGLE: "Jungle",
  MIDDLE: "Mid",
  BOTTOM: "ADC",
  UTILITY: "Support",
};

export const pairKey = (role: Role, a: string, b: string): string => `${role}:${a}>${b}`;

export function roleOfKey(key: string): Role | null {
  const role = key.slice(0, key.indexOf(":"));
  return isRole(role) ? role : null;
}

function splitKey(key: string): { role: Role; a: string; b: string } | null {
  const role = roleOfKey(key);
  const rest = key.slice(key.indexOf(":") + 1);
  const split = rest.indexOf(">");
  if (!role || split < 0) return null;
  return { role, a: rest.slice(0, split), b: rest.slice(split + 1) };
}

/** Patch weight of an archived match; without a current patch every match counts fully. */
export function matchWeight(patch: unknown, currentPatch: string | null | undefined): number {
  return currentPatch ? patchWeight(patch, currentPatch) : 1;
}

export function roleOfEntry(value: unknown): Role | null {
  if (isRole(value)) return value;
  return typeof value === "string" && Object.hasOwn(POSITION_ROLES, value)
    ? (POSITION_ROLES[value] ?? null)
    : null;
}

/** Mean and population deviation of at least 20 values; null when they do not spread. */
export function scaleOf(values: readonly number[]): Scale | null {
  if (values.length < MIN_SCALE_VALUES) return null;
  const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
  const variance = values.reduce((sum, value) => sum + (value - mean) ** 2, 0) / values.length;
  const std = Math.sqrt(variance);
  return std > 0 ? { mean, std } : null;
}

const pairValue = (pair: PairRecord) => (pair.wins + 3) / (pair.weight + 6) - 0.5;

function pairValues(byPair: Map<string, PairRecord>, role?: Role): number[] {
  const values: number[] = [];
  for (const [key, pair] of byPair) {
    if (pair.games < MIN_PAIR_GAMES || (role && roleOfKey(key) !== role)) continue;
    values.push(pairValue(pair));
  }
  return values;
}

export function scalesFromPairs(byPair: Map<string, PairRecord>): {
  scale: Scale | null;
  scalesByRole: Partial<Record<Role, Scale>>;
} {
  const scalesByRole: Partial<Record<Role, Scale>> = {};
  for (const role of ROLE_ORDER) {
    const scale = scaleOf(pairValues(byPair, role));
    if (scale) scalesByRole[role] = scale;
  }
  return { scale: scaleOf(pairValues(byPair)), scalesByRole };
}

export function keysPerRole(byPair: Map<string, PairRecord>): Partial<Record<Role, number>> {
  const counts: Partial<Record<Role, number>> = {};
  for (const key of byPair.keys()) {
    const role = roleOfKey(key);
    if (role) counts[role] = (counts[role] ?? 0) + 1;
  }
  return counts;
}

function addTo(byPair: Map<string, PairRecord>, key: string, weight: number, wins: number): void {
  const pair = byPair.get(key) ?? { games: 0, weight: 0, wins: 0 };
  pair.games += 1;
  pair.weight += weight;
  pair.wins += wins;
  byPair.set(key, pair);
}

export function emptyMatchupTable(): MatchupTable {
  return {
    byPair: new Map(),
    matches: 0,
    pairs: 0,
    byRole: {},
    scale: null,
    scalesByRole: {},
    rolePopulationScales: null,
    referencePatch: null,
  };
}

export function buildLocalMatchupTable(
  matches: readonly unknown[] | null | undefined,
  options: { gameMode?: string; currentPatch?: string } = {},
): MatchupTable {
  const mode = options.gameMode ?? "sr";
  const currentPatch = options.currentPatch ?? "";
  const byPair = new Map<string, PairRecord>();
  const byRole: Partial<Record<Role, number>> = {};
  let counted = 0;
  for (const match of Array.isArray(matches) ? matches : []) {
    if (!countsForMode(match, mode)) continue;
    const record = match as { roster?: unknown; patch?: unknown };
    const weight = matchWeight(record.patch, currentPatch);
    if (!Array.isArray(record.roster) || !(weight > 0)) continue;
    const sides = new Map<Role, { winners: string[]; losers: string[] }>();
    for (const entry of record.roster as unknown[]) {
      const { c, r, w } = (entry ?? {}) as { c?: unknown; r?: unknown; w?: unknown };
      const champion = resolveChampionKey(c);
      const role = roleOfEntry(r);
      if (!champion || !role) continue;
      const side = sides.get(role) ?? { winners: [], losers: [] };
      (w === true ? side.winners : side.losers).push(champion);
      sides.set(role, side);
    }
    let paired = false;
    for (const [role, { winners, losers }] of sides) {
      const [winner] = winners;
      const [loser] = losers;
      if (winners.length !== 1 || losers.length !== 1 || !winner || !loser || winner === loser) continue;
      addTo(byPair, pairKey(role, winner, loser), weight, weight);
      addTo(byPair, pairKey(role, loser, winner), weight, 0);
      byRole[role] = (byRole[role] ?? 0) + 1;
      paired = true;
    }
    if (paired) counted += 1;
  }
  return {
    ...emptyMatchupTable(),
    byPair,
    matches: counted,
    pairs: byPair.size,
    byRole,
    ...scalesFromPairs(byPair),
    referencePatch: currentPatch || null,
  };
}

function scaleForRole(table: MatchupTable, role: Role): Scale | null {
  const population = table.rolePopulationScales;
  if (population && Object.hasOwn(population, role)) return population[role] ?? null;
  return table.scalesByRole[role] ?? table.scale ?? null;
}

function offsetOf(table: MatchupTable, role: Role, pair: PairRecord | undefined): MatchupOffset | null {
  if (!pair || !(pair.games >= MIN_PAIR_GAMES)) return null;
  const scale = scaleForRole(table, role);
  if (!scale || !(scale.std > 0)) return null;
  const winRate = (pair.wins + 3) / (pair.weight + 6);
  const z = (12 * (winRate - 0.5 - scale.mean)) / scale.std;
  if (!Number.isFinite(z)) return null;
  return {
    winRate,
    games: pair.games,
    offset: roundHalfUp(clamp(z, -OFFSET_LIMIT, OFFSET_LIMIT)),
    patch: table.referencePatch,
  };
}

export function matchupOffset(
  table: MatchupTable | null | undefined,
  championA: string,
  championB: string,
  role: Role,
): MatchupOffset | null {
  const a = resolveChampionKey(championA);
  const b = resolveChampionKey(championB);
  if (!table || !a || !b || !isRole(role)) return null;
  return offsetOf(table, role, table.byPair.get(pairKey(role, a, b)));
}

function rankedEntries(
  table: MatchupTable | null | undefined,
  champion: string,
  role: Role,
  n: number,
  side: "a" | "b",
): MatchupEntry[] {
  const key = resolveChampionKey(champion);
  if (!table || !key || !isRole(role)) return [];
  const found: MatchupEntry[] = [];
  for (const [pairName, pair] of table.byPair) {
    const parts = splitKey(pairName);
    if (!parts || parts.role !== role || parts[side] !== key) continue;
    const offset = offsetOf(table, role, pair);
    if (!offset || !(offset.winRate > 0.5)) continue;
    found.push({ champion: side === "b" ? parts.a : parts.b, ...offset });
  }
  found.sort((x, y) => y.winRate - x.winRate || (side === "b" ? y.games - x.games : 0));
  return found.slice(0, Math.max(0, n));
}

/** Champions that beat the given one in the role, best first. */
export function countersOf(table: MatchupTable | null | undefined, champion: string, role: Role, n = 6) {
  return rankedEntries(table, champion, role, n, "b");
}

/** Champions the given one beats in the role, best first. */
export function favourableMatchups(
  table: MatchupTable | null | undefined,
  champion: string,
  role: Role,
  n = 6,
) {
  return rankedEntries(table, champion, role, n, "a");
}

export function mergeMatchupTables(
  local: MatchupTable | null | undefined,
  community: MatchupTable | null | undefined,
): MatchupTable | null {
  if (!local || !community) return local ?? community ?? null;
  const byPair = new Map<string, PairRecord>();
  for (const [key, pair] of local.byPair) byPair.set(key, { ...pair });
  for (const [key, pair] of community.byPair) {
    const held = byPair.get(key);
    const larger =
      !held || pair.weight > held.weight || (pair.weight === held.weight && pair.games > held.games);
    if (larger) byPair.set(key, { ...pair });
  }
  const { scale, scalesByRole } = scalesFromPairs(byPair);
  // Population scales of the first table replace the ones measured on the merged pairs.
  const population = local.rolePopulationScales;
  for (const role of ROLE_ORDER) {
    if (!population || !Object.hasOwn(population, role)) continue;
    const chosen = population[role];
    if (chosen) scalesByRole[role] = { mean: chosen.mean, std: chosen.std };
    else delete scalesByRole[role];
  }
  return {
    ...community,
    ...local,
    byPair,
    pairs: byPair.size,
    byRole: keysPerRole(byPair),
    matches: Math.max(local.matches, community.matches),
    scale,
    scalesByRole,
    rolePopulationScales: local.rolePopulationScales,
    referencePatch: local.referencePatch === community.referencePatch ? local.referencePatch : null,
  };
}

let installedMatchups: MatchupTable | null = null;

export function setMatchupTable(table: MatchupTable | null): void {
  installedMatchups = table;
}

export function currentMatchupTable(): MatchupTable | null {
  return installedMatchups;
}
