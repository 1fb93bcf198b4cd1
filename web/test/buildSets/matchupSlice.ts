// A valid community matchup slice signed by our own digest code; tests change one field and re-sign.
import { evidenceCohortId, evidenceSliceRevision, matchupQueryRevision } from "../../src/stats/core";

export const SLICE_QUERY = {
  schema: 2,
  currentPatch: "16.16",
  mode: "sr",
  minGames: 20,
  role: "Mid",
  champions: ["ahri", "syndra", "zed"],
} as const;

export type Slice = Record<string, unknown> & {
  pairs: Array<Record<string, unknown>>;
  patches: Array<Record<string, unknown>>;
  sample: Record<string, unknown>;
};

export function sign(slice: Slice): Slice {
  const { sliceRevision: _old, baseRevision: _base, scopeId, cohortRevision, ...content } = slice;
  void _old;
  void _base;
  return { ...slice, sliceRevision: evidenceSliceRevision({ cohortRevision, scopeId, content }) };
}

export function validSlice(cohortRevision = "0123456789abcdef0123456789abcdef"): Slice {
  return sign({
    schema: 2,
    source: "community",
    mode: "sr",
    currentPatch: "16.16",
    window: { kind: "weighted-patch-history" },
    cohortId: evidenceCohortId(SLICE_QUERY),
    cohortRevision,
    scopeId: matchupQueryRevision(SLICE_QUERY),
    scope: { role: "Mid", champions: ["ahri", "syndra", "zed"] },
    patches: [
      { patch: "16.16", rows: 100, roleRows: 40, weight: 1, weightedRows: 100, weightedRoleRows: 40 },
      { patch: "16.15", rows: 50, roleRows: 20, weight: 0.85, weightedRows: 42.5, weightedRoleRows: 17 },
    ],
    patchSummary: {
      olderPatchCount: 0,
      olderRoleRows: 0,
      olderRows: 0,
      olderWeightedRoleRows: 0,
      olderWeightedRows: 0,
      patchCount: 2,
    },
    roleScale: { edgeCount: 3, mean: 0, std: 0.05 },
    sample: { matches: 60, totalRows: 150, pairCount: 2, minGames: 20 },
    pairs: [
      { role: "Mid", a: "ahri", b: "syndra", games: 30, weight: 25, wins: 15 },
      { role: "Mid", a: "syndra", b: "zed", games: 24, weight: 22, wins: 8 },
    ],
  });
}
