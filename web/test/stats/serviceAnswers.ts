// Minimal valid answers of the statistics service, built with the project's own query rules and
// digests so that revisions and scope ids in them match what the client computes.
import {
  evidenceCohortId,
  evidenceSliceRevision,
  matchupQueryRevision,
  rolePairKey,
  synergyCohortId,
  synergyQueryRevision,
  synergyRevision,
  validateCohortQuery,
  validateMatchupQuery,
  validateSynergyQuery,
  type CohortQuery,
} from "../../src/stats/core";

const tally = (games: number, wins: number) => ({ games, wins, weight: games, weightedWins: wins });

/** A one-patch weighted cohort with one pair, one role pair and its two champions. */
export function cohortSynergyDocument(cohort: CohortQuery) {
  const games = Math.max(40, cohort.minGames);
  const document = {
    schema: 2,
    source: "community",
    mode: cohort.mode,
    currentPatch: cohort.currentPatch,
    window: { kind: "weighted-patch-history" },
    cohortId: synergyCohortId(cohort),
    request: { currentPatch: cohort.currentPatch, mode: cohort.mode, minGames: cohort.minGames },
    patches: [{ patch: cohort.currentPatch, rows: 100, weight: 1, weightedRows: 100 }],
    sample: { rows: 100, weightedRows: 100, roleRows: 80, weightedRoleRows: 80, minGames: cohort.minGames },
    pairs: [{ a: "ahri", b: "leesin", ...tally(games, 22) }],
    rolePairs: [
      {
        key: rolePairKey("Jungle", "leesin", "Mid", "ahri"),
        ra: "Jungle",
        a: "leesin",
        rb: "Mid",
        b: "ahri",
        ...tally(games, 16),
      },
    ],
    champions: { ahri: tally(games, 25), leesin: tally(games, 21) },
  };
  return { ...document, revision: synergyRevision(document) };
}

/** Flips the last hex digit of a digest: the answer then names content it does not hold. */
export const alterDigest = (revision: string): string =>
  revision.slice(0, -1) + (revision.endsWith("0") ? "1" : "0");

const SLICE_TALLY = { games: 40, wins: 24, weight: 40, weightedWins: 24 };

/**
 * One schema-3 slice: the first champion of each side as a pair and a role pair of 40 games,
 * one patch, a pool and a role-pair scale, with revisions computed by our own rules.
 */
export function synergySliceDocument(query: unknown, options: { alterDigest?: boolean } = {}) {
  const valid = validateSynergyQuery(query);
  if (!valid) return null;
  const cohortRevision = cohortSynergyDocument(valid).revision;
  const scopeId = synergyQueryRevision(valid) as string;
  const [a, b] = [valid.a[0] as string, valid.b[0] as string];
  const distinct = a !== b;
  const content = {
    schema: 3,
    source: "community",
    mode: valid.mode,
    currentPatch: valid.currentPatch,
    window: { kind: "weighted-patch-history" },
    cohortId: evidenceCohortId(valid),
    scope: { ra: valid.ra, rb: valid.rb, a: valid.a, b: valid.b },
    patches: [
      {
        patch: valid.currentPatch,
        rows: 100,
        weight: 1,
        weightedRows: 100,
        roleRows: 80,
        weightedRoleRows: 80,
      },
    ],
    patchSummary: {
      patchCount: 1,
      olderPatchCount: 0,
      olderRows: 0,
      olderWeightedRows: 0,
      olderRoleRows: 0,
      olderWeightedRoleRows: 0,
    },
    sample: { rows: 100, weightedRows: 100, roleRows: 80, weightedRoleRows: 80, minGames: valid.minGames },
    pool: { games: 1000, wins: 500, weight: 1000, weightedWins: 500 },
    rolePairScale: { edgeCount: 24, mean: 0.01, std: 0.05 },
    pairs: distinct ? [{ a, b, ...SLICE_TALLY }] : [],
    rolePairs: distinct
      ? [{ key: rolePairKey(valid.ra, a, valid.rb, b), ra: valid.ra, a, rb: valid.rb, b, ...SLICE_TALLY }]
      : [],
    champions: distinct ? { [a]: SLICE_TALLY, [b]: SLICE_TALLY } : {},
  };
  const sliceRevision = evidenceSliceRevision({ cohortRevision, scopeId, content });
  return {
    ...content,
    cohortRevision,
    scopeId,
    scopeIds: [scopeId],
    sliceRevision: options.alterDigest ? alterDigest(sliceRevision) : sliceRevision,
  };
}

/**
 * One schema-2 matchup slice: the first two champions as a pair of 30 games in the role. A query
 * with a base revision gets it echoed, as the service answers a slice asked against a cohort.
 */
export function matchupSliceDocument(query: unknown) {
  const valid = validateMatchupQuery(query);
  if (!valid) return null;
  const cohortRevision = cohortSynergyDocument(valid).revision;
  const scopeId = matchupQueryRevision(valid) as string;
  const [a, b] = valid.champions;
  const pairs =
    a !== undefined && b !== undefined ? [{ role: valid.role, a, b, games: 30, weight: 30, wins: 16 }] : [];
  const content = {
    schema: 2,
    source: "community",
    mode: valid.mode,
    currentPatch: valid.currentPatch,
    window: { kind: "weighted-patch-history" },
    patches: [
      {
        patch: valid.currentPatch,
        rows: 100,
        weight: 1,
        weightedRows: 100,
        roleRows: 80,
        weightedRoleRows: 80,
      },
    ],
    patchSummary: {
      olderPatchCount: 0,
      olderRoleRows: 0,
      olderRows: 0,
      olderWeightedRoleRows: 0,
      olderWeightedRows: 0,
      patchCount: 1,
    },
    cohortId: evidenceCohortId(valid),
    scope: { role: valid.role, champions: valid.champions },
    roleScale: null,
    sample: { matches: 80, totalRows: 100, pairCount: pairs.length, minGames: valid.minGames },
    pairs,
  };
  return {
    ...content,
    ...(valid.baseRevision === undefined ? {} : { baseRevision: valid.baseRevision }),
    cohortRevision,
    scopeId,
    scopeIds: [scopeId],
    sliceRevision: evidenceSliceRevision({ cohortRevision, scopeId, content }),
  };
}

/** The global synergy answer for the query the client sent (schema 3, cohort or legacy). */
export function globalSynergyAnswer(params: URLSearchParams, options: { alterDigest?: boolean } = {}) {
  const schema = params.get("schema");
  const cohort = {
    currentPatch: params.get("currentPatch") ?? undefined,
    mode: params.get("mode") ?? undefined,
    minGames: params.has("minGames") ? Number(params.get("minGames")) : undefined,
  };
  if (schema === "3") {
    const split = (name: string) => (params.get(name) ?? "").split(",");
    return synergySliceDocument(
      {
        schema: 3,
        ...cohort,
        ra: params.get("ra"),
        rb: params.get("rb"),
        a: split("a"),
        b: split("b"),
      },
      options,
    );
  }
  if (schema === "2") {
    const valid = validateCohortQuery(cohort);
    if (!valid) return null;
    const document = cohortSynergyDocument(valid);
    return options.alterDigest ? { ...document, revision: alterDigest(document.revision) } : document;
  }
  return {
    pairs: [{ a: "Ahri", b: "LeeSin", games: 30, wins: 16 }],
    champions: { Ahri: { games: 30, wins: 16 } },
  };
}

export function globalMatchupAnswer(params: URLSearchParams) {
  if (params.get("schema") !== "2")
    return { byPair: {}, matches: 0, referencePatch: params.get("currentPatch") };
  return matchupSliceDocument({
    schema: 2,
    currentPatch: params.get("currentPatch") ?? undefined,
    mode: params.get("mode") ?? undefined,
    minGames: params.has("minGames") ? Number(params.get("minGames")) : undefined,
    role: params.get("role"),
    champions: (params.get("champions") ?? "").split(","),
    baseRevision: params.get("baseRevision") ?? undefined,
  });
}
