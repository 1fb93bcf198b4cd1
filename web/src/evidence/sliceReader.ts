// Reads the statistics service's matchup answers: the older pair list, and the community slice,
// which is outside input reaching the scorers: every check must hold, or the slice is ignored.
import { compareCodeUnits } from "../stats/canonicalJson";
import {
  comparePatches,
  communityPatchWeight,
  evidenceCohortId,
  evidenceSliceRevision,
  isRevision,
  matchupQueryRevision,
  normalizeChampionKey,
  parsePatch,
  validateMatchupQuery,
  type MatchupQuery,
} from "../stats/core";
import { resolveChampionKey } from "../data/champions/championKeys";
import { isRole, type Role } from "../draft/lanes";
import {
  emptyMatchupTable,
  keysPerRole,
  pairKey,
  scalesFromPairs,
  type MatchupTable,
  type PairRecord,
  type PopulationScale,
} from "./matchupTable";

type Json = Record<string, unknown>;

const SUMMARY_KEYS = [
  "olderPatchCount",
  "olderRoleRows",
  "olderRows",
  "olderWeightedRoleRows",
  "olderWeightedRows",
  "patchCount",
] as const;
const MAX_PATCHES = 8;
const EXACT = 1e-9;
const PRODUCT = 1e-6;

const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const count = (value: unknown): value is number => Number.isSafeInteger(value) && (value as number) >= 0;
const hasExactly = (value: Json, keys: readonly string[]) =>
  Object.keys(value).length === keys.length && keys.every((key) => Object.hasOwn(value, key));
const sameList = (a: unknown, b: readonly string[]) =>
  Array.isArray(a) && a.length === b.length && a.every((entry, index) => entry === b[index]);

function legacyTable(payload: unknown): MatchupTable | null {
  if (!isObject(payload) || !Array.isArray(payload.pairs)) return null;
  const byPair = new Map<string, PairRecord>();
  const byRole: Partial<Record<Role, number>> = {};
  for (const entry of payload.pairs) {
    if (!isObject(entry) || !isRole(entry.role)) continue;
    const a = resolveChampionKey(entry.a);
    const b = resolveChampionKey(entry.b);
    if (!a || !b || a === b) continue;
    const games = finite(entry.games) ? entry.games : 0;
    const weight = finite(entry.weight) ? entry.weight : games;
    const wins = finite(entry.wins) ? entry.wins : 0;
    if (games <= 0 || weight <= 0) continue;
    byPair.set(pairKey(entry.role, a, b), { games, weight, wins });
    byPair.set(pairKey(entry.role, b, a), { games, weight, wins: weight - wins });
    byRole[entry.role] = (byRole[entry.role] ?? 0) + 2;
  }
  if (byPair.size === 0) return null;
  const reference = [payload.currentPatch, payload.patch].find(
    (patch) => typeof patch === "string" && patch !== "",
  );
  return {
    ...emptyMatchupTable(),
    byPair,
    matches: finite(payload.matches) ? payload.matches : 0,
    pairs: byPair.size,
    byRole,
    ...scalesFromPairs(byPair),
    referencePatch: (reference as string | undefined) ?? null,
  };
}

function validSummary(summary: unknown): summary is Record<(typeof SUMMARY_KEYS)[number], number> {
  if (!isObject(summary) || !hasExactly(summary, SUMMARY_KEYS)) return false;
  if (!SUMMARY_KEYS.every((key) => finite(summary[key]) && (summary[key] as number) >= 0)) return false;
  const s = summary as Record<string, number>;
  return (
    (s.olderWeightedRows as number) <= (s.olderRows as number) + EXACT &&
    (s.olderWeightedRoleRows as number) <= (s.olderRoleRows as number) + EXACT
  );
}

function validRoleScale(scale: unknown): scale is PopulationScale | null {
  if (scale === null) return true;
  if (!isObject(scale) || !hasExactly(scale, ["edgeCount", "mean", "std"])) return false;
  const { edgeCount, mean, std } = scale;
  return (
    Number.isSafeInteger(edgeCount) &&
    (edgeCount as number) >= 2 &&
    finite(mean) &&
    Math.abs(mean) <= 1 &&
    finite(std) &&
    std > 0 &&
    std <= 2
  );
}

interface PatchTotals {
  rows: number;
  roleRows: number;
}

function validPatches(patches: unknown, currentPatch: string): PatchTotals | null {
  if (!Array.isArray(patches) || patches.length > MAX_PATCHES) return null;
  const seen = new Set<string>();
  let rows = 0;
  let roleRows = 0;
  let previous: string | null = null;
  for (const entry of patches) {
    if (!isObject(entry) || typeof entry.patch !== "string" || !parsePatch(entry.patch)) return null;
    if (seen.has(entry.patch)) return null;
    seen.add(entry.patch);
    const expected = communityPatchWeight(entry.patch, currentPatch);
    const { weight, weightedRows, weightedRoleRows } = entry;
    if (!count(entry.rows) || !count(entry.roleRows) || entry.roleRows > entry.rows) return null;
    if (!(expected > 0) || !finite(weight) || Math.abs(weight - expected) > EXACT) return null;
    if (!finite(weightedRows) || Math.abs(weightedRows - entry.rows * weight) > PRODUCT) return null;
    if (!finite(weightedRoleRows) || Math.abs(weightedRoleRows - entry.roleRows * weight) > PRODUCT)
      return null;
    if (previous !== null && comparePatches(previous, entry.patch) !== 1) return null;
    previous = entry.patch;
    rows += entry.rows;
    roleRows += entry.roleRows;
  }
  return { rows, roleRows };
}

function validPairs(pairs: unknown, query: MatchupQuery): Map<string, PairRecord> | null {
  if (!Array.isArray(pairs)) return null;
  const byPair = new Map<string, PairRecord>();
  const seen = new Set<string>();
  for (const entry of pairs) {
    if (!isObject(entry) || entry.role !== query.role) return null;
    const a = normalizeChampionKey(entry.a);
    const b = normalizeChampionKey(entry.b);
    if (a === null || b === null || compareCodeUnits(a, b) >= 0) return null;
    if (!query.champions.includes(a) || !query.champions.includes(b)) return null;
    const { games, weight, wins } = entry;
    if (!Number.isSafeInteger(games) || (games as number) <= 0) return null;
    if (!finite(weight) || weight < query.minGames || weight > (games as number)) return null;
    if (!finite(wins) || wins < 0 || wins > weight) return null;
    if (seen.has(`${a}|${b}`)) return null;
    seen.add(`${a}|${b}`);
    const keyA = resolveChampionKey(entry.a) ?? a;
    const keyB = resolveChampionKey(entry.b) ?? b;
    byPair.set(pairKey(query.role, keyA, keyB), { games: games as number, weight, wins });
    byPair.set(pairKey(query.role, keyB, keyA), { games: games as number, weight, wins: weight - wins });
  }
  return byPair;
}

function sliceDigest(payload: Json): string | null {
  try {
    return evidenceSliceRevision({
      cohortRevision: payload.cohortRevision,
      scopeId: payload.scopeId,
      content: {
        schema: payload.schema,
        source: payload.source,
        mode: payload.mode,
        currentPatch: payload.currentPatch,
        window: payload.window,
        patches: payload.patches,
        patchSummary: payload.patchSummary,
        cohortId: payload.cohortId,
        scope: payload.scope,
        roleScale: payload.roleScale,
        sample: payload.sample,
        pairs: payload.pairs,
      },
    });
  } catch {
    return null;
  }
}

function communitySlice(payload: Json, rawQuery: unknown): MatchupTable | null {
  const query = validateMatchupQuery(rawQuery);
  if (!query || query.mode !== "sr") return null;
  const { window, scope, sample, patchSummary, roleScale } = payload;
  if (
    payload.source !== "community" ||
    payload.mode !== query.mode ||
    payload.currentPatch !== query.currentPatch
  )
    return null;
  if (!isObject(window) || !hasExactly(window, ["kind"]) || window.kind !== "weighted-patch-history")
    return null;
  if (payload.cohortId !== evidenceCohortId(query)) return null;
  if (!isRevision(payload.cohortRevision) || !isRevision(payload.sliceRevision)) return null;
  if (payload.scopeId !== matchupQueryRevision(query)) return null;
  if (query.baseRevision !== undefined && payload.baseRevision !== query.baseRevision) return null;
  if (!isObject(scope) || scope.role !== query.role || !sameList(scope.champions, query.champions))
    return null;
  if (!validSummary(patchSummary) || !validRoleScale(roleScale)) return null;
  if (!isObject(sample) || !count(sample.matches) || !count(sample.totalRows) || !count(sample.pairCount))
    return null;
  if (sample.matches > sample.totalRows || sample.minGames !== query.minGames) return null;
  if (!Array.isArray(payload.pairs) || sample.pairCount !== payload.pairs.length) return null;
  const totals = validPatches(payload.patches, query.currentPatch);
  if (!totals) return null;
  const entries = (payload.patches as unknown[]).length;
  if (patchSummary.patchCount !== entries + patchSummary.olderPatchCount) return null;
  if (totals.rows + patchSummary.olderRows !== sample.totalRows) return null;
  if (totals.roleRows + patchSummary.olderRoleRows !== sample.matches) return null;
  const noOlder = patchSummary.olderPatchCount === 0;
  if (noOlder && SUMMARY_KEYS.some((key) => key !== "patchCount" && patchSummary[key] !== 0)) return null;
  if (sliceDigest(payload) !== payload.sliceRevision) return null;
  const byPair = validPairs(payload.pairs, query);
  if (!byPair) return null;
  const role = query.role;
  const scale = roleScale ? { mean: roleScale.mean, std: roleScale.std } : null;
  return {
    byPair,
    matches: sample.matches,
    pairs: byPair.size,
    byRole: keysPerRole(byPair),
    scale,
    scalesByRole: scale ? { [role]: scale } : {},
    rolePopulationScales: { [role]: roleScale ? { ...roleScale } : null },
    referencePatch: query.currentPatch,
    evidenceCohortId: payload.cohortId as string,
    cohortRevision: payload.cohortRevision,
    scopeIds: new Set([payload.scopeId as string]),
    sliceRevisions: new Map([[payload.scopeId as string, payload.sliceRevision]]),
  };
}

export function readMatchupPayload(payload: unknown, query?: unknown): MatchupTable | null {
  if (isObject(payload) && payload.schema === 2) {
    return query === undefined || query === null ? null : communitySlice(payload, query);
  }
  return legacyTable(payload);
}

const sameScale = (a: PopulationScale | null | undefined, b: PopulationScale | null | undefined) =>
  (a === null && b === null) ||
  (!!a && !!b && a.mean === b.mean && a.std === b.std && a.edgeCount === b.edgeCount);

export function mergeCommunityMatchupSlices(
  a: MatchupTable | null | undefined,
  b: MatchupTable | null | undefined,
): MatchupTable | null {
  if (!a || !b) return a ?? b ?? null;
  if (!a.cohortRevision || a.cohortRevision !== b.cohortRevision) return null;
  if (a.evidenceCohortId !== b.evidenceCohortId || a.matches !== b.matches) return null;
  if (a.referencePatch !== b.referencePatch) return null;
  const byPair = new Map<string, PairRecord>();
  for (const [key, pair] of a.byPair) byPair.set(key, { ...pair });
  for (const [key, pair] of b.byPair) {
    const held = byPair.get(key);
    if (held && (held.games !== pair.games || held.weight !== pair.weight || held.wins !== pair.wins))
      return null;
    byPair.set(key, { ...pair });
  }
  const sliceRevisions = new Map(a.sliceRevisions ?? []);
  for (const [scope, revision] of b.sliceRevisions ?? []) {
    if (sliceRevisions.has(scope) && sliceRevisions.get(scope) !== revision) return null;
    sliceRevisions.set(scope, revision);
  }
  const population: Partial<Record<Role, PopulationScale | null>> = { ...(a.rolePopulationScales ?? {}) };
  for (const [role, scale] of Object.entries(b.rolePopulationScales ?? {}) as Array<
    [Role, PopulationScale | null]
  >) {
    if (Object.hasOwn(population, role) && !sameScale(population[role], scale)) return null;
    population[role] = scale;
  }
  const scalesByRole: MatchupTable["scalesByRole"] = {};
  for (const [role, scale] of Object.entries(population) as Array<[Role, PopulationScale | null]>) {
    if (scale) scalesByRole[role] = { mean: scale.mean, std: scale.std };
  }
  return {
    ...a,
    byPair,
    pairs: byPair.size,
    byRole: keysPerRole(byPair),
    scale: null,
    scalesByRole,
    rolePopulationScales: population,
    scopeIds: new Set([...(a.scopeIds ?? []), ...(b.scopeIds ?? [])]),
    sliceRevisions,
  };
}
