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

export function synergySliceDocument(query: unknown) {
  const valid = validateSynergyQuery(query);
  if (!valid) return null;
  const cohortRevision = cohortSynergyDocument(valid).revision;
  const scopeId = synergyQueryRevision(valid) as string;
  const [a, b] = [valid.a[0] as string, valid.b[0] as string];
  const content = {
    pairs: a === b ? [] : [{ a, b, ...tally(Math.max(40, valid.minGames), 20) }],
    scope: { ra: valid.ra, rb: valid.rb, a: valid.a, b: valid.b },
  };
  return {
    schema: 3,
    source: "community",
    mode: valid.mode,
    currentPatch: valid.currentPatch,
    cohortId: evidenceCohortId(valid),
    cohortRevision,
    scopeId,
    scopeIds: [scopeId],
    ...content,
    sliceRevision: evidenceSliceRevision({ cohortRevision, scopeId, content }),
  };
}

export function matchupSliceDocument(query: unknown) {
  const valid = validateMatchupQuery(query);
  if (!valid) return null;
  const cohortRevision = cohortSynergyDocument(valid).revision;
  const scopeId = matchupQueryRevision(valid) as string;
  const content = { role: valid.role, champions: valid.champions, byPair: {} };
  return {
    schema: 2,
    evidenceCohortId: evidenceCohortId(valid),
    cohortRevision,
    scopeIds: [scopeId],
    sliceRevisions: { [scopeId]: evidenceSliceRevision({ cohortRevision, scopeId, content }) },
    ...content,
    matches: 0,
    referencePatch: valid.currentPatch,
  };
}

/** The global synergy answer for the query the client sent (schema 3, cohort or legacy). */
export function globalSynergyAnswer(params: URLSearchParams) {
  const schema = params.get("schema");
  const cohort = {
    currentPatch: params.get("currentPatch") ?? undefined,
    mode: params.get("mode") ?? undefined,
    minGames: params.has("minGames") ? Number(params.get("minGames")) : undefined,
  };
  if (schema === "3") {
    const split = (name: string) => (params.get(name) ?? "").split(",");
    return synergySliceDocument({
      schema: 3,
      ...cohort,
      ra: params.get("ra"),
      rb: params.get("rb"),
      a: split("a"),
      b: split("b"),
    });
  }
  if (schema === "2") {
    const valid = validateCohortQuery(cohort);
    return valid ? cohortSynergyDocument(valid) : null;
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
  });
}
