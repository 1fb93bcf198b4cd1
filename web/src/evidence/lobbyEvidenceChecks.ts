// Field-by-field checks of what a lobby bundle may hold: the community meta, the global synergy
// aggregate and the matchup table. A bundle read from storage is outside input; every number,
// text and list size is bounded before any window computes with it.
import { COMMUNITY_LIST_FIELDS } from "../builds/communityAggregate";
import { ROLE_ORDER } from "../stats/queryRules";

type Json = Record<string, unknown>;
const HEX32 = /^[0-9a-f]{32}$/;
const SLACK = 1e-6;
const MODES = new Set(["sr", "aram", "mayhem", "mayhemClassic", "brawl", "classic", "arena"]);
const ROLES = new Set<string>(ROLE_ORDER);

export const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const isCount = (value: unknown): value is number => Number.isSafeInteger(value) && (value as number) >= 0;
const isAmount = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value) && value >= 0;
const textUpTo = (value: unknown, max: number): value is string =>
  typeof value === "string" && value.length <= max;

export function hasExactly(
  value: Json,
  required: readonly string[],
  optional: readonly string[] = [],
): boolean {
  return (
    required.every((key) => key in value) &&
    Object.keys(value).every((key) => required.includes(key) || optional.includes(key))
  );
}

const entriesOf = (map: unknown): Array<[string, unknown]> | null =>
  map instanceof Map ? [...map.entries()] : isObject(map) ? Object.entries(map) : null;

// ---- community meta ----

function communityOption(row: unknown): boolean {
  if (!isObject(row) || !hasExactly(row, ["value", "games", "wins"], ["rawGames"])) return false;
  const { value, games, wins } = row;
  return (
    Number.isSafeInteger(value) &&
    (value as number) > 0 &&
    isAmount(games) &&
    isAmount(wins) &&
    wins <= games + SLACK &&
    (row.rawGames === undefined || isCount(row.rawGames))
  );
}

function communityEntry(entry: unknown, isRoleEntry: boolean): boolean {
  const optional = isRoleEntry ? ["rawGames"] : ["wins", "rawGames", "byRole"];
  const required = isRoleEntry
    ? ["games", "wins", ...COMMUNITY_LIST_FIELDS]
    : ["games", ...COMMUNITY_LIST_FIELDS];
  if (!isObject(entry) || !hasExactly(entry, required, optional)) return false;
  if (!isAmount(entry.games)) return false;
  if (entry.wins !== undefined && !(isAmount(entry.wins) && entry.wins <= entry.games + SLACK)) return false;
  if (entry.rawGames !== undefined && !isCount(entry.rawGames)) return false;
  for (const field of COMMUNITY_LIST_FIELDS) {
    const list = entry[field];
    if (!Array.isArray(list) || list.length > 512 || !list.every(communityOption)) return false;
  }
  if (entry.byRole === undefined) return true;
  if (!isObject(entry.byRole)) return false;
  return Object.entries(entry.byRole).every(
    ([role, value]) => ROLES.has(role) && communityEntry(value, true),
  );
}

/** The community meta's own fields; its key and revision are checked against the bundle by the caller. */
export function communityMetaFieldsValid(meta: unknown): meta is Json {
  if (!isObject(meta) || !hasExactly(meta, ["byChampion", "mode", "patch", "totalRows"])) return false;
  if (typeof meta.mode !== "string" || !MODES.has(meta.mode) || !isCount(meta.totalRows)) return false;
  if (!(meta.patch === null || textUpTo(meta.patch, 32))) return false;
  if (!isObject(meta.byChampion)) return false;
  const champions = Object.entries(meta.byChampion);
  return (
    champions.length <= 256 &&
    champions.every(([key, entry]) => key.length >= 1 && key.length <= 128 && communityEntry(entry, false))
  );
}

// ---- synergy aggregate ----

const TALLY_KEYS = ["a", "b", "games", "wins", "weight", "weightedWins"];
const TALLY_OPTIONAL = ["source", "sourcePatch", "window", "cohortId", "revision"];

function tally(value: unknown, withRoles: boolean): boolean {
  if (!isObject(value)) return false;
  const required = withRoles ? [...TALLY_KEYS, "ra", "rb"] : TALLY_KEYS;
  if (!hasExactly(value, required, TALLY_OPTIONAL)) return false;
  const { games, wins, weight, weightedWins } = value;
  if (!textUpTo(value.a, 128) || !textUpTo(value.b, 128)) return false;
  if (!isCount(games) || !isCount(wins) || wins > games) return false;
  if (!isAmount(weight) || !isAmount(weightedWins) || weightedWins > weight + SLACK) return false;
  if (withRoles && !(ROLES.has(value.ra as string) && ROLES.has(value.rb as string))) return false;
  if (value.source !== undefined && value.source !== "archive" && value.source !== "community") return false;
  for (const key of ["sourcePatch", "window", "cohortId"]) {
    const text = value[key];
    if (text !== undefined && text !== null && !textUpTo(text, 256)) return false;
  }
  return value.revision === undefined || (typeof value.revision === "string" && HEX32.test(value.revision));
}

function scale(value: unknown, population = false): boolean {
  if (!isObject(value)) return false;
  // Computed scales carry the edge count they came from; only population scales require it.
  if (!hasExactly(value, population ? ["mean", "std", "edgeCount"] : ["mean", "std"], ["edgeCount"]))
    return false;
  const { mean, std } = value;
  if (typeof mean !== "number" || !Number.isFinite(mean) || Math.abs(mean) > 1) return false;
  if (typeof std !== "number" || !Number.isFinite(std) || std <= 0 || std > 2) return false;
  if (value.edgeCount !== undefined && !isCount(value.edgeCount)) return false;
  return !population || (value.edgeCount as number) >= 2;
}

function mapOf(value: unknown, check: (entry: unknown) => boolean): boolean {
  const entries = entriesOf(value);
  return entries !== null && entries.length <= 4096 && entries.every(([, entry]) => check(entry));
}

export function scopesValid(scopeIds: unknown, slices: unknown): boolean {
  if (!(scopeIds instanceof Set) || scopeIds.size < 1 || scopeIds.size > 64) return false;
  if (![...scopeIds].every((id) => typeof id === "string" && HEX32.test(id))) return false;
  if (!(slices instanceof Map) || slices.size !== scopeIds.size) return false;
  return [...slices].every(
    ([id, revision]) => scopeIds.has(id) && typeof revision === "string" && HEX32.test(revision),
  );
}

export function synergyFieldsValid(data: Json): boolean {
  const rate = data.poolWinRate;
  if (typeof rate !== "number" || !(rate >= 0 && rate <= 1)) return false;
  if (!isCount(data.matches) || !isCount(data.scannedMatches)) return false;
  if (!mapOf(data.pairs, (entry) => tally(entry, false))) return false;
  if (!mapOf(data.laneDuos, (entry) => tally(entry, true))) return false;
  if (!mapOf(data.rolePairs, (entry) => tally(entry, true))) return false;
  if (!mapOf(data.rolePairScales, (entry) => scale(entry))) return false;
  if (!(data.laneDuoScale === null || scale(data.laneDuoScale))) return false;
  if (!(data.laneDuoPatch === null || textUpTo(data.laneDuoPatch, 256))) return false;
  if (!(data.evidenceCohortId === null || textUpTo(data.evidenceCohortId, 256))) return false;
  const totalsValid = mapOf(
    data.championTotals,
    (entry) =>
      isObject(entry) &&
      hasExactly(entry, ["games", "wins"]) &&
      isAmount(entry.games) &&
      isAmount(entry.wins) &&
      entry.wins <= entry.games + SLACK,
  );
  if (!totalsValid) return false;
  const population = data.rolePairPopulationScales;
  if (population !== undefined && !mapOf(population, (entry) => entry === null || scale(entry, true)))
    return false;
  const pool = data.poolTally;
  if (pool !== undefined) {
    if (!isObject(pool) || !hasExactly(pool, ["games", "weight", "weightedWins", "wins"])) return false;
    if (![pool.games, pool.weight, pool.weightedWins, pool.wins].every(isAmount)) return false;
  }
  return scopesValid(data.scopeIds, data.sliceRevisions);
}

// ---- matchup table ----

function pairRecord(value: unknown): boolean {
  if (!isObject(value) || !hasExactly(value, ["games", "weight", "wins"])) return false;
  return (
    isCount(value.games) &&
    isAmount(value.weight) &&
    isAmount(value.wins) &&
    value.wins <= value.weight + SLACK
  );
}

function roleMap(value: unknown, check: (entry: unknown) => boolean): boolean {
  const entries = entriesOf(value);
  return entries !== null && entries.every(([role, entry]) => ROLES.has(role) && check(entry));
}

export function matchupFieldsValid(data: Json): boolean {
  if (!(data.byPair instanceof Map) || data.byPair.size > 4096) return false;
  if (data.pairs !== data.byPair.size || !isCount(data.matches)) return false;
  if (![...data.byPair].every(([key, entry]) => typeof key === "string" && pairRecord(entry))) return false;
  if (!roleMap(data.byRole, isCount)) return false;
  if (!(data.scale === null || scale(data.scale))) return false;
  if (!(data.referencePatch === null || textUpTo(data.referencePatch, 32))) return false;
  if (!(data.evidenceCohortId === null || textUpTo(data.evidenceCohortId, 256))) return false;
  if (data.scalesByRole !== undefined && !roleMap(data.scalesByRole, (entry) => scale(entry))) return false;
  const population = data.rolePopulationScales;
  if (population !== undefined && population !== null) {
    if (!roleMap(population, (entry) => entry === null || scale(entry, true))) return false;
  }
  return scopesValid(data.scopeIds, data.sliceRevisions);
}
