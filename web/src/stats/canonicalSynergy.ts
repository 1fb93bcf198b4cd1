// The canonical text of a global synergy document, which the service digests the same way to name
// the document's revision. Every inconsistency is a TypeError with a fixed text the service shares.
import { compareCodeUnits, isPlainObject, jsonArray, jsonObject } from "./canonicalJson";
import {
  comparePatches,
  communityPatchWeight,
  normalizeChampionKey,
  normalizePatch,
  rolePairKey,
  roleIndex,
  synergyCohortId,
  validateCohortQuery,
  type CohortQuery,
  type Role,
} from "./queryRules";
import { revisionDigest } from "./revision";

interface Tally {
  games: number;
  wins: number;
  weight: number;
  weightedWins: number;
}

interface PatchRow {
  patch: string;
  rows: number;
  weight: number;
  weightedRows: number;
}

const fail = (text: string): never => {
  throw new TypeError(text);
};

const round6 = (value: number): number => Number(value.toFixed(6));
const json = (value: unknown): string => JSON.stringify(value);

function count(value: unknown, path: string): number {
  if (typeof value !== "number" || !Number.isSafeInteger(value) || value < 0) {
    return fail(`${path} must be a safe integer`);
  }
  return value + 0; // -0 reads as 0
}

function amount(value: unknown, path: string): number {
  if (typeof value !== "number" || !Number.isFinite(value) || value < 0) {
    return fail(`${path} must be a finite non-negative number`);
  }
  return value + 0;
}

function entries(value: unknown, invalid: string): unknown[] {
  if (value === undefined || value === null) return [];
  return Array.isArray(value) ? value : fail(invalid);
}

function readTally(entry: Record<string, unknown>, family: string): Tally {
  return {
    games: count(entry.games, `${family}.games`),
    wins: count(entry.wins, `${family}.wins`),
    weight: amount(entry.weight, `${family}.weight`),
    weightedWins: amount(entry.weightedWins, `${family}.weightedWins`),
  };
}

/** Adds `next` into the tally kept under `key`, checking the running sum after every addition. */
function addTally(
  totals: Map<string, Tally>,
  key: string,
  next: Tally,
  family: string,
  exceeded: string,
): void {
  const sum = totals.get(key) ?? { games: 0, wins: 0, weight: 0, weightedWins: 0 };
  sum.games = count(sum.games + next.games, `${family}.games`);
  sum.wins = count(sum.wins + next.wins, `${family}.wins`);
  sum.weight = amount(sum.weight + next.weight, `${family}.weight`);
  sum.weightedWins = amount(sum.weightedWins + next.weightedWins, `${family}.weightedWins`);
  if (
    sum.wins > sum.games ||
    sum.weight > sum.games + 1e-9 ||
    sum.weightedWins > sum.wins + 1e-9 ||
    sum.weightedWins > sum.weight + 1e-9
  ) {
    fail(exceeded);
  }
  totals.set(key, sum);
}

const tallyFields = (tally: Tally): Array<[string, string]> => [
  ["games", json(tally.games)],
  ["wins", json(tally.wins)],
  ["weight", json(round6(tally.weight))],
  ["weightedWins", json(round6(tally.weightedWins))],
];

function canonicalPatches(list: unknown, request: CohortQuery): PatchRow[] {
  const merged = new Map<string, PatchRow>();
  for (const entry of entries(list, "invalid provenance patch")) {
    if (!isPlainObject(entry)) return fail("invalid provenance patch");
    const patch = normalizePatch(entry.patch) ?? fail("invalid provenance patch");
    const rows = count(entry.rows, "patch.rows");
    const weight = amount(entry.weight, "patch.weight");
    const weightedRows = amount(entry.weightedRows, "patch.weightedRows");
    if (weight > 1 || weightedRows > rows + 1e-9) fail("invalid patch weight");
    if (Math.abs(weight - communityPatchWeight(patch, request.currentPatch)) > 1e-9) {
      fail("patch weight does not match shared curve");
    }
    if (Math.abs(weightedRows - round6(rows * weight)) > 1e-6)
      fail("weighted patch rows do not match raw rows");
    const seen = merged.get(patch);
    if (!seen) {
      merged.set(patch, { patch, rows, weight, weightedRows });
      continue;
    }
    if (Math.abs(seen.weight - weight) > 1e-12) fail("one patch cannot carry two weights");
    seen.rows = count(seen.rows + rows, "patch.rows");
    seen.weightedRows = amount(seen.weightedRows + weightedRows, "patch.weightedRows");
  }
  return [...merged.values()].sort(
    (a, b) => (comparePatches(a.patch, b.patch) as number) || compareCodeUnits(a.patch, b.patch),
  );
}

function canonicalSample(value: unknown, patches: PatchRow[], request: CohortQuery): string {
  if (!isPlainObject(value)) return fail("missing synergy sample");
  const rows = count(value.rows, "sample.rows");
  const weightedRows = amount(value.weightedRows, "sample.weightedRows");
  const roleRows = count(value.roleRows, "sample.roleRows");
  const weightedRoleRows = amount(value.weightedRoleRows, "sample.weightedRoleRows");
  const minGames = count(value.minGames, "sample.minGames");
  if (minGames !== request.minGames) fail("sample floor does not match cohort");
  const patchRows = patches.reduce((sum, patch) => sum + patch.rows, 0);
  const patchWeightedRows = round6(patches.reduce((sum, patch) => sum + patch.weightedRows, 0));
  if (
    rows !== patchRows ||
    Math.abs(weightedRows - patchWeightedRows) > 1e-6 ||
    roleRows > rows ||
    weightedRoleRows > roleRows + 1e-9 ||
    weightedRoleRows > weightedRows + 1e-9
  ) {
    fail("sample does not match provenance");
  }
  return jsonObject([
    ["rows", json(rows)],
    ["weightedRows", json(round6(weightedRows))],
    ["roleRows", json(roleRows)],
    ["weightedRoleRows", json(round6(weightedRoleRows))],
    ["minGames", json(minGames)],
  ]);
}

function canonicalPairs(list: unknown): string {
  const totals = new Map<string, Tally>();
  const seats = new Map<string, [string, string]>();
  for (const entry of entries(list, "invalid synergy pair")) {
    if (!isPlainObject(entry)) return fail("invalid synergy pair");
    const first = normalizeChampionKey(entry.a);
    const second = normalizeChampionKey(entry.b);
    if (first === null || second === null || first === second) return fail("invalid synergy pair");
    const [a, b] = compareCodeUnits(first, second) < 0 ? [first, second] : [second, first];
    const key = `${a}|${b}`;
    seats.set(key, [a, b]);
    addTally(totals, key, readTally(entry, "pair"), "pair", "pair wins exceed sample");
  }
  const rows = [...seats.values()].sort(
    ([a1, b1], [a2, b2]) => compareCodeUnits(a1, a2) || compareCodeUnits(b1, b2),
  );
  return jsonArray(
    rows.map(([a, b]) =>
      jsonObject([["a", json(a)], ["b", json(b)], ...tallyFields(totals.get(`${a}|${b}`) as Tally)]),
    ),
  );
}

function canonicalRolePairs(list: unknown): string {
  const totals = new Map<string, Tally>();
  const seats = new Map<string, { ra: Role; a: string; rb: Role; b: string }>();
  for (const entry of entries(list, "invalid role synergy pair")) {
    if (!isPlainObject(entry)) return fail("invalid role synergy pair");
    const key = rolePairKey(entry.ra, entry.a, entry.rb, entry.b) ?? fail("invalid role synergy pair");
    if (entry.key !== key) fail("role-pair key does not match its seats");
    const a = normalizeChampionKey(entry.a) as string;
    const b = normalizeChampionKey(entry.b) as string;
    const inOrder = (roleIndex(entry.ra) as number) < (roleIndex(entry.rb) as number);
    const ra = entry.ra as Role;
    const rb = entry.rb as Role;
    seats.set(key, inOrder ? { ra, a, rb, b } : { ra: rb, a: b, rb: ra, b: a });
    addTally(totals, key, readTally(entry, "rolePair"), "rolePair", "role-pair wins exceed sample");
  }
  const keys = [...seats.keys()].sort(compareCodeUnits);
  return jsonArray(
    keys.map((key) => {
      const seat = seats.get(key) as { ra: Role; a: string; rb: Role; b: string };
      return jsonObject([
        ["key", json(key)],
        ["ra", json(seat.ra)],
        ["a", json(seat.a)],
        ["rb", json(seat.rb)],
        ["b", json(seat.b)],
        ...tallyFields(totals.get(key) as Tally),
      ]);
    }),
  );
}

function canonicalChampions(value: unknown): string {
  if (value === undefined || value === null) return "{}";
  if (!isPlainObject(value)) return fail("invalid champion tally key");
  const totals = new Map<string, Tally>();
  for (const [name, entry] of Object.entries(value)) {
    const key = normalizeChampionKey(name) ?? fail("invalid champion tally key");
    const fields = isPlainObject(entry) ? entry : {};
    addTally(totals, key, readTally(fields, "champion"), "champion", "champion wins exceed sample");
  }
  const keys = [...totals.keys()].sort(compareCodeUnits);
  return jsonObject(keys.map((key) => [key, jsonObject(tallyFields(totals.get(key) as Tally))]));
}

export function canonicalSynergyJson(document: unknown): string {
  if (!isPlainObject(document)) return fail("invalid global synergy request");
  const request = validateCohortQuery(document.request ?? document) ?? fail("invalid global synergy request");
  const patches = canonicalPatches(document.patches, request);
  const sample = canonicalSample(document.sample, patches, request);
  const pairs = canonicalPairs(document.pairs);
  const rolePairs = canonicalRolePairs(document.rolePairs);
  const champions = canonicalChampions(document.champions);
  const patchTexts = patches.map((row) =>
    jsonObject([
      ["patch", json(row.patch)],
      ["rows", json(row.rows)],
      ["weight", json(row.weight)],
      ["weightedRows", json(round6(row.weightedRows))],
    ]),
  );
  return jsonObject([
    ["schema", "2"],
    ["cohortId", json(synergyCohortId(request))],
    ["patches", jsonArray(patchTexts)],
    ["sample", sample],
    ["pairs", pairs],
    ["rolePairs", rolePairs],
    ["champions", champions],
  ]);
}

export function synergyRevision(document: unknown): string {
  return revisionDigest(canonicalSynergyJson(document));
}
