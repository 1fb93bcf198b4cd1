// Checks every community synergy document must pass field by field: outside input, so a single
// failed check rejects the whole document.
import {
  comparePatches,
  communityPatchWeight,
  isRevision,
  normalizeChampionKey,
  parsePatch,
  type CohortQuery,
} from "../stats/core";
import type { RolePairScale, Tally } from "./synergyTypes";

export type Json = Record<string, unknown>;

export class RejectedDocument extends Error {}

export const reject = (reason: string): never => {
  throw new RejectedDocument(reason);
};
export const check = (condition: boolean, reason: string): void => {
  if (!condition) reject(reason);
};

export const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
export const whole = (value: unknown): value is number =>
  Number.isSafeInteger(value) && (value as number) >= 0;
export const finiteAtLeast = (value: unknown, low: number): value is number =>
  typeof value === "number" && Number.isFinite(value) && value >= low;
export const hasExactly = (value: Json, keys: readonly string[]): boolean =>
  Object.keys(value).length === keys.length && keys.every((key) => Object.hasOwn(value, key));
export const sameList = (value: unknown, expected: readonly string[]): boolean =>
  Array.isArray(value) &&
  value.length === expected.length &&
  value.every((entry, i) => entry === expected[i]);

export function checkWindow(document: Json): string {
  const window = document.window;
  check(
    isObject(window) && hasExactly(window, ["kind"]) && window.kind === "weighted-patch-history",
    "window",
  );
  return "weighted-patch-history";
}

/** Whole games above 0, wins within games, weight above 0, weighted wins within the weight. */
export function readTally(value: unknown, strict = false): Tally {
  check(isObject(value), "tally");
  const { games, wins, weight, weightedWins } = value as Json;
  check(whole(games) && (games as number) > 0, "tally games");
  check(finiteAtLeast(wins, 0) && (wins as number) <= (games as number), "tally wins");
  check(finiteAtLeast(weight, 0) && (weight as number) > 0, "tally weight");
  check(
    finiteAtLeast(weightedWins, 0) && (weightedWins as number) <= (weight as number),
    "tally weighted wins",
  );
  if (strict) {
    check(
      (weight as number) <= (games as number) && (weightedWins as number) <= (wins as number),
      "tally bounds",
    );
  }
  return {
    games: games as number,
    wins: wins as number,
    weight: weight as number,
    weightedWins: weightedWins as number,
  };
}

export function championKey(value: unknown): string {
  return normalizeChampionKey(value) ?? reject("champion key");
}

export interface PatchSums {
  rows: number;
  weightedRows: number;
  roleRows: number;
  weightedRoleRows: number;
}

/** The provenance patches; with role rows (slices) also newest first, at most 8, no repeats. */
export function checkPatches(list: unknown, request: CohortQuery, slice: boolean): PatchSums {
  check(Array.isArray(list) && list.length > 0, "patches");
  const entries = list as unknown[];
  if (slice) check(entries.length <= 8, "too many patches");
  const sums: PatchSums = { rows: 0, weightedRows: 0, roleRows: 0, weightedRoleRows: 0 };
  let previous: string | null = null;
  const seen = new Set<string>();
  for (const entry of entries) {
    check(isObject(entry) && parsePatch(entry.patch) !== null, "patch");
    const row = entry as Json;
    const expected = communityPatchWeight(row.patch, request.currentPatch);
    check(expected > 0 && finiteAtLeast(row.weight, 0), "patch weight");
    check(Math.abs((row.weight as number) - expected) <= 1e-9, "patch weight curve");
    check(whole(row.rows) && finiteAtLeast(row.weightedRows, 0), "patch rows");
    check(Math.abs((row.weightedRows as number) - (row.rows as number) * expected) <= 1e-6, "weighted rows");
    sums.rows += row.rows as number;
    sums.weightedRows += row.weightedRows as number;
    if (!slice) continue;
    check(!seen.has(row.patch as string), "repeated patch");
    seen.add(row.patch as string);
    check(previous === null || comparePatches(previous, row.patch) === 1, "patch order");
    previous = row.patch as string;
    check(whole(row.roleRows) && (row.roleRows as number) <= (row.rows as number), "role rows");
    check(finiteAtLeast(row.weightedRoleRows, 0), "weighted role rows");
    check(
      Math.abs((row.weightedRoleRows as number) - (row.roleRows as number) * expected) <= 1e-6,
      "weighted role rows",
    );
    sums.roleRows += row.roleRows as number;
    sums.weightedRoleRows += row.weightedRoleRows as number;
  }
  return sums;
}

export function checkSample(value: unknown, request: CohortQuery): PatchSums {
  check(isObject(value), "sample");
  const sample = value as Json;
  check(whole(sample.rows) && finiteAtLeast(sample.weightedRows, 0), "sample rows");
  check((sample.weightedRows as number) <= (sample.rows as number), "sample weighted rows");
  check(whole(sample.roleRows) && finiteAtLeast(sample.weightedRoleRows, 0), "sample role rows");
  check(sample.minGames === request.minGames, "sample floor");
  return {
    rows: sample.rows as number,
    weightedRows: sample.weightedRows as number,
    roleRows: sample.roleRows as number,
    weightedRoleRows: sample.weightedRoleRows as number,
  };
}

export function checkScale(value: unknown): RolePairScale | null {
  if (value === null) return null;
  check(isObject(value) && hasExactly(value, ["edgeCount", "mean", "std"]), "role pair scale");
  const { edgeCount, mean, std } = value as Json;
  check(Number.isSafeInteger(edgeCount) && (edgeCount as number) >= 2, "scale edges");
  check(typeof mean === "number" && Math.abs(mean) <= 1, "scale mean");
  check(typeof std === "number" && std > 0 && std <= 2, "scale deviation");
  return { mean: mean as number, std: std as number, edgeCount: edgeCount as number };
}

export const checkRevision = (value: unknown, field: string): string =>
  isRevision(value) ? value : reject(field);
