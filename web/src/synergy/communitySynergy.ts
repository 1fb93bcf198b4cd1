// Community synergy documents of the statistics service: a weighted cohort (schema 2), one slice
// of role A against role B (schema 3), or the older pair list. Accepted only whole, when every
// count, weight and digest checks out with our own rules.
import {
  evidenceCohortId,
  evidenceSliceRevision,
  rolePairKey,
  roleScaleKey,
  synergyCohortId,
  synergyQueryRevision,
  synergyRevision,
  validateCohortQuery,
  validateSynergyQuery,
  type CohortQuery,
  type Role,
  type SynergyQuery,
} from "../stats/core";
import {
  check,
  checkPatches,
  checkRevision,
  checkSample,
  checkScale,
  checkWindow,
  championKey,
  finiteAtLeast,
  hasExactly,
  isObject,
  readTally,
  reject,
  sameList,
  type Json,
} from "./communityChecks";
import { championKeyOf, laneDuoScaleOf, laneDuosOf, orderPair, pairKey, roleScales } from "./synergyMath";
import {
  emptyRecord,
  type ChampionTotal,
  type PairTally,
  type RolePairScale,
  type RolePairTally,
  type SynergyAggregate,
  type Tally,
} from "./synergyTypes";

const SUMMARY_KEYS = [
  "patchCount",
  "olderPatchCount",
  "olderRows",
  "olderWeightedRows",
  "olderRoleRows",
  "olderWeightedRoleRows",
] as const;
// What a slice's revision covers besides its cohort revision and scope id.
const SLICE_CONTENT_FIELDS = [
  "schema",
  "source",
  "mode",
  "currentPatch",
  "window",
  "cohortId",
  "scope",
  "patches",
  "patchSummary",
  "sample",
  "pool",
  "rolePairScale",
  "pairs",
  "rolePairs",
  "champions",
] as const;

interface Provenance {
  source: "community";
  sourcePatch: string;
  window: string;
  cohortId: string;
  revision: string;
}

interface Tallies {
  pairs: Record<string, PairTally>;
  rolePairs: Record<string, RolePairTally>;
  championTotals: Record<string, ChampionTotal>;
  /** Normalised keys of the champions, for the presence checks. */
  champions: Set<string>;
  weight: number;
  weightedWins: number;
}

interface SeatRules {
  minGames: number;
  strict: boolean;
  pairAllowed?: (a: string, b: string) => boolean;
  rolePairAllowed?: (ra: Role, a: string, rb: Role, b: string) => boolean;
  championAllowed?: (key: string) => boolean;
}

function readTallies(document: Json, rules: SeatRules, provenance: Provenance): Tallies {
  const result: Tallies = {
    pairs: emptyRecord(),
    rolePairs: emptyRecord(),
    championTotals: emptyRecord(),
    champions: new Set(),
    weight: 0,
    weightedWins: 0,
  };
  check(isObject(document.champions), "champions");
  for (const [name, value] of Object.entries(document.champions as Json)) {
    const key = championKey(name);
    check(!result.champions.has(key) && (rules.championAllowed?.(key) ?? true), "champion");
    const tally = readTally(value, rules.strict);
    result.champions.add(key);
    result.championTotals[championKeyOf(key)] = { games: tally.weight, wins: tally.weightedWins };
    result.weight += tally.weight;
    result.weightedWins += tally.weightedWins;
  }
  const plainPairs = new Set<string>();
  check(Array.isArray(document.pairs), "pairs");
  for (const entry of document.pairs as unknown[]) {
    const tally = readTally(entry, rules.strict);
    const [a, b] = [championKey((entry as Json).a), championKey((entry as Json).b)];
    const plain = orderPair(a, b).join("|");
    check(a !== b && !plainPairs.has(plain) && tally.weight >= rules.minGames, "pair");
    check(rules.pairAllowed?.(a, b) ?? true, "pair outside the scope");
    check(result.champions.has(a) && result.champions.has(b), "pair without its champions");
    plainPairs.add(plain);
    const [first, second] = orderPair(championKeyOf(a), championKeyOf(b));
    result.pairs[pairKey(first, second)] = { a: first, b: second, ...tally, ...provenance };
  }
  const rolePairs = document.rolePairs === undefined ? [] : document.rolePairs;
  check(Array.isArray(rolePairs), "role pairs");
  for (const entry of rolePairs as unknown[]) {
    const tally = readTally(entry, rules.strict);
    const { ra, rb, key } = entry as Json;
    const computed = rolePairKey(ra, (entry as Json).a, rb, (entry as Json).b);
    check(computed !== null && key === computed && !Object.hasOwn(result.rolePairs, computed), "role pair");
    check(tally.weight >= rules.minGames, "role pair floor");
    const [a, b] = [championKey((entry as Json).a), championKey((entry as Json).b)];
    check(rules.rolePairAllowed?.(ra as Role, a, rb as Role, b) ?? true, "role pair outside the scope");
    check(plainPairs.has(orderPair(a, b).join("|")), "role pair without its pair");
    check(result.champions.has(a) && result.champions.has(b), "role pair without its champions");
    const inOrder = roleScaleKey(ra, rb) === `${ra as string}|${rb as string}`;
    const seats = inOrder
      ? { ra: ra as Role, a: championKeyOf(a), rb: rb as Role, b: championKeyOf(b) }
      : { ra: rb as Role, a: championKeyOf(b), rb: ra as Role, b: championKeyOf(a) };
    result.rolePairs[computed as string] = { ...seats, ...tally, ...provenance };
  }
  check(Object.keys(result.pairs).length > 0 && result.champions.size > 0, "empty document");
  return result;
}

function baseAggregate(tallies: Tallies, poolWinRate: number, patch: string, rows: number): SynergyAggregate {
  return {
    pairs: tallies.pairs,
    rolePairs: tallies.rolePairs,
    laneDuos: laneDuosOf(tallies.rolePairs),
    rolePairScales: emptyRecord(),
    laneDuoScale: null,
    laneDuoPatch: patch,
    championTotals: tallies.championTotals,
    poolWinRate,
    matches: rows,
    scannedMatches: rows,
  };
}

function checkCommon(document: Json, request: CohortQuery): string {
  check(request.mode === "sr", "mode");
  check(document.source === "community", "source");
  check(document.mode === request.mode && document.currentPatch === request.currentPatch, "cohort");
  return checkWindow(document);
}

function parseCohort(document: Json, rawRequest: unknown): SynergyAggregate {
  const request = validateCohortQuery(rawRequest) ?? reject("request");
  const window = checkCommon(document, request);
  const revision = checkRevision(document.revision, "revision");
  const cohortId = synergyCohortId(request) as string;
  check(document.cohortId === cohortId, "cohort id");
  checkPatches(document.patches, request, false);
  checkSample(document.sample, request);
  const { patches, sample, pairs, rolePairs, champions } = document;
  check(
    synergyRevision({ request, patches, sample, pairs, rolePairs, champions }) === revision,
    "revision digest",
  );
  const provenance: Provenance = {
    source: "community",
    sourcePatch: request.currentPatch,
    window,
    cohortId,
    revision,
  };
  const tallies = readTallies(document, { minGames: request.minGames, strict: false }, provenance);
  const pool = tallies.weight > 0 ? tallies.weightedWins / tallies.weight : 0.5;
  check(pool >= 0 && pool <= 1, "pool rate");
  const aggregate = baseAggregate(
    tallies,
    pool,
    request.currentPatch,
    (document.sample as Json).rows as number,
  );
  aggregate.rolePairScales = roleScales(tallies.pairs, tallies.rolePairs, pool);
  aggregate.laneDuoScale = laneDuoScaleOf(aggregate.rolePairScales);
  return aggregate;
}

function checkSummary(
  document: Json,
  listed: ReturnType<typeof checkPatches>,
  sample: ReturnType<typeof checkSample>,
) {
  const summary = document.patchSummary;
  check(isObject(summary) && hasExactly(summary, SUMMARY_KEYS), "patch summary");
  const s = summary as Record<(typeof SUMMARY_KEYS)[number], number>;
  check(
    SUMMARY_KEYS.every((key) => finiteAtLeast(s[key], 0)),
    "patch summary values",
  );
  check(s.patchCount === (document.patches as unknown[]).length + s.olderPatchCount, "patch count");
  check(
    listed.rows + s.olderRows === sample.rows && listed.roleRows + s.olderRoleRows === sample.roleRows,
    "rows",
  );
  check(Math.abs(listed.weightedRows + s.olderWeightedRows - sample.weightedRows) <= 1e-6, "weighted rows");
  check(
    Math.abs(listed.weightedRoleRows + s.olderWeightedRoleRows - sample.weightedRoleRows) <= 1e-6,
    "role rows",
  );
  if (s.olderPatchCount === 0) {
    check(
      SUMMARY_KEYS.every((key) => key === "patchCount" || s[key] === 0),
      "older patches",
    );
  }
  check(sample.roleRows <= sample.rows && sample.weightedRoleRows <= sample.roleRows, "sample bounds");
}

function sliceRevisionOf(document: Json): string {
  const content: Json = {};
  for (const field of SLICE_CONTENT_FIELDS) content[field] = document[field];
  try {
    return evidenceSliceRevision({
      cohortRevision: document.cohortRevision,
      scopeId: document.scopeId,
      content,
    });
  } catch {
    return reject("slice content");
  }
}

function parseSlice(document: Json, rawRequest: unknown): SynergyAggregate {
  const request: SynergyQuery = validateSynergyQuery(rawRequest) ?? reject("request");
  const window = checkCommon(document, request);
  const cohortId = evidenceCohortId(request) as string;
  check(document.cohortId === cohortId, "cohort id");
  const cohortRevision = checkRevision(document.cohortRevision, "cohort revision");
  const sliceRevision = checkRevision(document.sliceRevision, "slice revision");
  const scopeId = synergyQueryRevision(request) as string;
  check(document.scopeId === scopeId, "scope id");
  const scope = document.scope;
  check(
    isObject(scope) &&
      scope.ra === request.ra &&
      scope.rb === request.rb &&
      sameList(scope.a, request.a) &&
      sameList(scope.b, request.b),
    "scope",
  );
  check(request.baseRevision === undefined || request.baseRevision === cohortRevision, "base revision");
  const listed = checkPatches(document.patches, request, true);
  const sample = checkSample(document.sample, request);
  check(sample.weightedRows <= sample.rows, "sample weights");
  checkSummary(document, listed, sample);
  const pool = readTally(document.pool, true);
  const scale = checkScale(document.rolePairScale);
  check(sliceRevisionOf(document) === sliceRevision, "slice revision digest");
  const sideA = new Set(request.a);
  const sideB = new Set(request.b);
  const provenance: Provenance = {
    source: "community",
    sourcePatch: request.currentPatch,
    window,
    cohortId,
    revision: cohortRevision,
  };
  const tallies = readTallies(
    document,
    {
      minGames: request.minGames,
      strict: true,
      pairAllowed: (a, b) => (sideA.has(a) && sideB.has(b)) || (sideA.has(b) && sideB.has(a)),
      rolePairAllowed: (ra, a, rb, b) =>
        ra === request.ra && rb === request.rb && sideA.has(a) && sideB.has(b),
      championAllowed: (key) => sideA.has(key) || sideB.has(key),
    },
    provenance,
  );
  const scaleKey = roleScaleKey(request.ra, request.rb) as string;
  const aggregate = baseAggregate(
    tallies,
    pool.weight > 0 ? pool.weightedWins / pool.weight : 0.5,
    request.currentPatch,
    sample.rows,
  );
  aggregate.rolePairScales = emptyRecord<RolePairScale>();
  if (scale) aggregate.rolePairScales[scaleKey] = scale;
  aggregate.laneDuoScale = laneDuoScaleOf(aggregate.rolePairScales);
  aggregate.rolePairPopulationScales = { [scaleKey]: scale };
  aggregate.poolTally = pool;
  aggregate.evidenceCohortId = cohortId;
  aggregate.cohortRevision = cohortRevision;
  aggregate.scopeIds = new Set([scopeId]);
  aggregate.sliceRevisions = new Map([[scopeId, sliceRevision]]);
  return aggregate;
}

function parseLegacy(document: Json): SynergyAggregate | null {
  const pairs = emptyRecord<PairTally>();
  const championTotals = emptyRecord<ChampionTotal>();
  const positive = (value: unknown): number => (finiteAtLeast(value, 0) ? value : 0);
  for (const entry of Array.isArray(document.pairs) ? document.pairs : []) {
    if (!isObject(entry) || typeof entry.a !== "string" || typeof entry.b !== "string") continue;
    const games = positive(entry.games);
    const [a, b] = orderPair(championKeyOf(entry.a), championKeyOf(entry.b));
    if (!(games > 0) || a === b) continue;
    const wins = Math.min(games, positive(entry.wins));
    const tally =
      pairs[pairKey(a, b)] ??
      (pairs[pairKey(a, b)] = {
        a,
        b,
        games: 0,
        wins: 0,
        weight: 0,
        weightedWins: 0,
        source: "community",
        sourcePatch: null,
      });
    tally.games += games;
    tally.wins += wins;
    tally.weight += games;
    tally.weightedWins += wins;
  }
  let games = 0;
  let wins = 0;
  for (const [name, value] of Object.entries(isObject(document.champions) ? document.champions : {})) {
    if (!isObject(value) || !(positive(value.games) > 0)) continue;
    const key = championKeyOf(name);
    const total = championTotals[key] ?? (championTotals[key] = { games: 0, wins: 0 });
    total.games += positive(value.games);
    total.wins += Math.min(positive(value.games), positive(value.wins));
    games += positive(value.games);
    wins += Math.min(positive(value.games), positive(value.wins));
  }
  if (Object.keys(pairs).length === 0) return null;
  const tallies = { pairs, rolePairs: emptyRecord<RolePairTally>(), championTotals } as Tallies;
  const patch = typeof document.currentPatch === "string" ? document.currentPatch : null;
  const aggregate = baseAggregate(tallies, games > 0 ? wins / games : 0.5, "", 0);
  aggregate.laneDuoPatch = patch;
  return aggregate;
}

/** A checked community aggregate, or null when anything in the document fails its check. */
export function parseCommunitySynergy(document: unknown, request?: unknown): SynergyAggregate | null {
  if (!isObject(document)) return null;
  const given = request !== undefined && request !== null;
  const requestSchema = given && isObject(request) ? request.schema : undefined;
  try {
    if (document.schema === 3) return given && requestSchema === 3 ? parseSlice(document, request) : null;
    if (document.schema === 2)
      return given && requestSchema === undefined ? parseCohort(document, request) : null;
    return given ? null : parseLegacy(document);
  } catch {
    return null;
  }
}

const sameTally = (a: Tally | undefined, b: Tally | undefined): boolean =>
  !!a &&
  !!b &&
  a.games === b.games &&
  a.wins === b.wins &&
  a.weight === b.weight &&
  a.weightedWins === b.weightedWins;
const sameScale = (a: RolePairScale | null | undefined, b: RolePairScale | null | undefined): boolean =>
  (a === null && b === null) ||
  (!!a && !!b && a.mean === b.mean && a.std === b.std && a.edgeCount === b.edgeCount);

function unite<T extends object>(
  left: Record<string, T>,
  right: Record<string, T>,
  same: (a: T, b: T) => boolean,
) {
  const result = emptyRecord<T>();
  Object.assign(result, left);
  for (const [key, value] of Object.entries(right)) {
    const held = result[key];
    if (held && !same(held, value)) return null;
    result[key] = value;
  }
  return result;
}

/** Two schema-3 slices of one cohort as one aggregate; null when they disagree anywhere. */
export function mergeCommunitySlices(
  a: SynergyAggregate | null | undefined,
  b: SynergyAggregate | null | undefined,
): SynergyAggregate | null {
  if (!a || !b) return a ?? b ?? null;
  if (!a.cohortRevision || a.cohortRevision !== b.cohortRevision || a.evidenceCohortId !== b.evidenceCohortId)
    return null;
  if (a.matches !== b.matches || a.scannedMatches !== b.scannedMatches || a.laneDuoPatch !== b.laneDuoPatch)
    return null;
  if (!sameTally(a.poolTally, b.poolTally) || a.poolWinRate !== b.poolWinRate) return null;
  const pairs = unite(a.pairs, b.pairs, sameTally);
  const rolePairs = unite(
    a.rolePairs,
    b.rolePairs,
    (x, y) => sameTally(x, y) && x.ra === y.ra && x.rb === y.rb,
  );
  const totals = unite(
    a.championTotals,
    b.championTotals,
    (x, y) => x.games === y.games && x.wins === y.wins,
  );
  if (!pairs || !rolePairs || !totals) return null;
  const sliceRevisions = new Map(a.sliceRevisions ?? []);
  for (const [scope, revision] of b.sliceRevisions ?? []) {
    if (sliceRevisions.has(scope) && sliceRevisions.get(scope) !== revision) return null;
    sliceRevisions.set(scope, revision);
  }
  const population: Record<string, RolePairScale | null> = { ...(a.rolePairPopulationScales ?? {}) };
  for (const [key, scale] of Object.entries(b.rolePairPopulationScales ?? {})) {
    if (Object.hasOwn(population, key) && !sameScale(population[key], scale)) return null;
    population[key] = scale;
  }
  const rolePairScales = emptyRecord<RolePairScale>();
  for (const [key, scale] of Object.entries(population)) if (scale) rolePairScales[key] = scale;
  return {
    ...a,
    pairs,
    rolePairs,
    laneDuos: laneDuosOf(rolePairs),
    championTotals: totals,
    rolePairScales,
    laneDuoScale: laneDuoScaleOf(rolePairScales),
    rolePairPopulationScales: population,
    scopeIds: new Set([...(a.scopeIds ?? []), ...(b.scopeIds ?? [])]),
    sliceRevisions,
  };
}
