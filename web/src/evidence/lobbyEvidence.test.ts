// Lobby evidence: the strict encoding, claims of several windows for one session, and the stored
// list's damage checks. Shared in-memory storage and the lock stand-in play the windows' common parts.
import { describe, expect, it } from "vitest";
import { createWebLocks } from "../../test/archive/webLocks";
import { memoryStorage } from "../../test/storage/memoryStorage";
import type { LockManagerLike } from "../storage/storageLike";
import { decodeEvidenceValue, encodeEvidenceValue } from "./evidenceCodec";
import {
  BUNDLES_KEY,
  claimLobbyEvidence,
  lobbyEvidenceFor,
  nextLobbyPin,
  type EvidenceDeps,
  type LobbyEvidenceInput,
} from "./lobbyEvidence";

const COHORT_A = "a".repeat(32);
const COHORT_B = "b".repeat(32);
const SCOPE_1 = "1".repeat(32);
const SCOPE_2 = "2".repeat(32);

function scopes(ids: string[], cohort: string) {
  return { scopeIds: new Set(ids), sliceRevisions: new Map(ids.map((id) => [id, cohort])) };
}

function input(cohort = COHORT_A, ids = [SCOPE_1], sessionId = "lobby-1"): LobbyEvidenceInput {
  return {
    sessionId,
    contextKey: "16.16::sr",
    cohortRevision: cohort,
    communityStatus: "missing",
    communityRevision: null,
    communityMeta: null,
    globalSynergyMeta: {
      pairs: {},
      laneDuos: {},
      laneDuoScale: null,
      laneDuoPatch: null,
      rolePairs: {},
      rolePairScales: {},
      championTotals: {},
      poolWinRate: 0.5,
      poolTally: { games: 10, wins: 5, weight: 10, weightedWins: 5 },
      matches: 10,
      scannedMatches: 10,
      evidenceCohortId: "cohort-1",
      cohortRevision: cohort,
      ...scopes(ids, cohort),
    },
    globalMatchupMeta: {
      byPair: new Map(),
      matches: 10,
      pairs: 0,
      byRole: {},
      scale: null,
      scalesByRole: {},
      rolePopulationScales: null,
      referencePatch: null,
      evidenceCohortId: "cohort-1",
      cohortRevision: cohort,
      ...scopes(ids, cohort),
    },
  };
}

function windows(count: number): EvidenceDeps[] {
  const storage = memoryStorage();
  const locks = createWebLocks() as unknown as LockManagerLike;
  return Array.from({ length: count }, (_, index) => ({ storage, locks, now: () => 1_000 + index }));
}

describe("evidence encoding", () => {
  let deep: unknown = 1;
  for (let level = 0; level < 19; level += 1) deep = [deep];
  it.each<[string, unknown, string]>([
    ...["PuUid", "MATCHID", "summonerID", "accountId", "GameId", "participantid", "constructor"].map(
      (key): [string, unknown, string] => [`the key ${key}`, { nested: [{ [key]: 1 }] }, "snapshot-key"],
    ),
    ["nesting 19 deep", deep, "snapshot-bound"],
    ["a number that is not finite", { x: Number.POSITIVE_INFINITY }, "snapshot-number"],
    ["a text with a control character", { x: "a\u0001" }, "snapshot-string"],
    ["a class instance", { x: new Date(0) }, "snapshot-object"],
  ])("refuses %s", (_name, value, reason) => {
    expect(encodeEvidenceValue(value)).toEqual({ ok: false, reason });
  });

  it("round-trips maps and sets, and refuses a duplicate set value when decoding", () => {
    const value = {
      m: new Map<string, unknown>([
        ["b", 1],
        ["a", new Set(["y", "x"])],
      ]),
    };
    const encoded = encodeEvidenceValue(value);
    expect(encoded.ok && JSON.stringify(encoded.value)).toBe(
      '{"m":{"$lv":"map","entries":[["a",{"$lv":"set","values":["x","y"]}],["b",1]]}}',
    );
    expect(encoded.ok && decodeEvidenceValue(encoded.value)).toEqual({ ok: true, value });
    expect(decodeEvidenceValue({ $lv: "set", values: ["a", "a"] })).toEqual({
      ok: false,
      reason: "snapshot-set-value",
    });
  });
});

describe("claims", () => {
  it("keeps the first claim of a session and answers it to a window with another cohort", async () => {
    const [first, second] = windows(2);
    const [a, b] = await Promise.all([
      claimLobbyEvidence(input(COHORT_A), first),
      claimLobbyEvidence(input(COHORT_B), second),
    ]);
    expect(a?.cohortRevision).toBe(COHORT_A);
    expect(b).toEqual(a);
    expect(lobbyEvidenceFor("lobby-1", second!)?.bundleRevision).toBe(a?.bundleRevision);
  });

  it("extends the coverage for the same cohort and keeps only the newest session", async () => {
    const [deps] = windows(1);
    await claimLobbyEvidence(input(COHORT_A, [SCOPE_1]), deps);
    const extended = await claimLobbyEvidence(input(COHORT_A, [SCOPE_2]), deps);
    expect(extended?.coverage).toEqual([
      `matchup:${SCOPE_1}`,
      `matchup:${SCOPE_2}`,
      `synergy:${SCOPE_1}`,
      `synergy:${SCOPE_2}`,
    ]);
    const unchanged = await claimLobbyEvidence(input(COHORT_A, [SCOPE_1]), deps);
    expect(unchanged?.coverage).toHaveLength(4);
    await claimLobbyEvidence(input(COHORT_A, [SCOPE_1], "lobby-2"), { ...deps!, now: () => 5_000 });
    expect(lobbyEvidenceFor("lobby-1", deps)).toBeNull();
    expect(lobbyEvidenceFor("lobby-2", deps)).not.toBeNull();
  });

  it("refuses an identity key inside the evidence: no bundle", async () => {
    const [deps] = windows(1);
    const bad = input();
    (bad.globalSynergyMeta as unknown as { pairs: object }).pairs = { x: { matchId: "TR1_1" } };
    expect(await claimLobbyEvidence(bad, deps)).toBeNull();
  });

  it.each([
    ["two pins", (stored: { pins: unknown[] }) => ({ ...stored, pins: [stored.pins[0], stored.pins[0]] })],
    [
      "an altered checksum",
      (stored: { pins: Array<{ checksum: string }> }) => ({
        ...stored,
        pins: [{ ...stored.pins[0], checksum: "0".repeat(32) }],
      }),
    ],
    ["an extra key", (stored: object) => ({ ...stored, extra: 1 })],
  ])("reads a stored list with %s as unreadable", async (_name, damage) => {
    const [deps] = windows(1);
    await claimLobbyEvidence(input(), deps);
    const stored = JSON.parse(deps!.storage!.getItem(BUNDLES_KEY) ?? "{}");
    deps!.storage!.setItem(BUNDLES_KEY, JSON.stringify(damage(stored)));
    expect(lobbyEvidenceFor("lobby-1", deps)).toBeNull();
  });

  it("claims nothing without web locks", async () => {
    const [deps] = windows(1);
    expect(await claimLobbyEvidence(input(), { ...deps!, locks: null })).toBeNull();
    expect(deps!.storage!.getItem(BUNDLES_KEY)).toBeNull();
  });
});

describe("the window's pin", () => {
  const base = { sessionId: "s1", revision: "r1", fallbackValue: "fallback" };
  it("pins the first terminal value and extends it only with strictly more coverage", () => {
    let state = nextLobbyPin(null, { ...base, terminal: false, value: "live", coverage: [] });
    expect(state).toMatchObject({ value: "fallback", pinned: false });
    state = nextLobbyPin(state.pin, { ...base, terminal: true, value: "one", coverage: ["a"] });
    state = nextLobbyPin(state.pin, { ...base, terminal: true, value: "other", coverage: ["b"] });
    expect(state).toMatchObject({ value: "one", pinned: true });
    state = nextLobbyPin(state.pin, { ...base, terminal: true, value: "two", coverage: ["b", "a", "a"] });
    expect(state.value).toBe("two");
    state = nextLobbyPin(state.pin, { ...base, sessionId: "s2", terminal: false, value: "x", coverage: [] });
    expect(state).toMatchObject({ value: "fallback", pinned: false });
  });
});
