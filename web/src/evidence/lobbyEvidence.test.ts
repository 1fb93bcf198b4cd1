// @vitest-environment node
// Lobby evidence: the strict encoding, claims of several windows for one session, and the stored
// list's damage checks. Shared in-memory storage and the lock stand-in play the windows' common parts.
import { describe, expect, it } from "vitest";
import { createWebLocks } from "../../test/archive/webLocks";
import { memoryStorage } from "../../test/storage/memoryStorage";
import type { LockManagerLike } from "../storage/storageLike";
import { COMMUNITY_LIST_FIELDS } from "../builds/communityAggregate";
import { decodeEvidenceValue, encodeEvidenceValue } from "./evidenceCodec";
import { communityRevision, type CommunityMeta } from "./communityMetaDocument";
import {
  BUNDLES_KEY,
  buildLobbyEvidenceBundle,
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

// A bundle with one of everything, so each bound below has something to break.
function richInput(): LobbyEvidenceInput {
  const base = input();
  const lists = Object.fromEntries(
    COMMUNITY_LIST_FIELDS.map((field) => [field, [{ value: 8005, games: 10, wins: 6, rawGames: 10 }]]),
  );
  const communityMeta = {
    byChampion: {
      jinx: { games: 10, wins: 6, rawGames: 10, ...lists, byRole: { ADC: { games: 10, wins: 6, ...lists } } },
    },
    mode: "sr",
    patch: "16.16",
    totalRows: 10,
  } as unknown as CommunityMeta;
  const tally = {
    a: "jinx",
    b: "thresh",
    games: 30,
    wins: 16,
    weight: 30,
    weightedWins: 16,
    source: "community" as const,
  };
  return {
    ...base,
    communityStatus: "ready",
    communityRevision: communityRevision(communityMeta),
    communityMeta,
    globalSynergyMeta: {
      ...base.globalSynergyMeta!,
      pairs: { "jinx::thresh": { ...tally, sourcePatch: null } },
      rolePairs: { k: { ...tally, sourcePatch: "16.16", ra: "ADC", rb: "Support" } },
      rolePairScales: { "ADC|Support": { mean: 0.01, std: 0.05 } },
      championTotals: { jinx: { games: 30, wins: 16 } },
    },
    globalMatchupMeta: {
      ...base.globalMatchupMeta!,
      byPair: new Map([["ADC:jinx|ADC:ashe", { games: 12, weight: 12, wins: 7 }]]),
      pairs: 1,
      byRole: { ADC: 12 },
      scale: { mean: 0, std: 0.1 },
    },
  };
}

describe("per-field bounds of a bundle's contents", () => {
  type Data = Record<string, any>; // eslint-disable-line @typescript-eslint/no-explicit-any
  const synergy = (change: (data: Data) => void) => (value: LobbyEvidenceInput) =>
    change(value.globalSynergyMeta as unknown as Data);
  const matchups = (change: (data: Data) => void) => (value: LobbyEvidenceInput) =>
    change(value.globalMatchupMeta as unknown as Data);
  const community = (change: (data: Data) => void) => (value: LobbyEvidenceInput) => {
    change(value.communityMeta as unknown as Data);
    value.communityRevision = communityRevision(value.communityMeta);
  };

  it("accepts the complete example", () => {
    expect(buildLobbyEvidenceBundle(richInput(), 1)).not.toBeNull();
  });

  it.each<[string, (value: LobbyEvidenceInput) => void]>([
    ["wins above games in a pair", synergy((d) => (d.pairs["jinx::thresh"].wins = 31))],
    ["a fractional game count", synergy((d) => (d.pairs["jinx::thresh"].games = 30.5))],
    ["weighted wins above the weight", synergy((d) => (d.rolePairs.k.weightedWins = 30.1))],
    ["a role pair without roles", synergy((d) => delete d.rolePairs.k.ra)],
    ["an unknown role", synergy((d) => (d.rolePairs.k.rb = "Carry"))],
    ["an unknown source", synergy((d) => (d.pairs["jinx::thresh"].source = "guess"))],
    ["a champion name over 128 characters", synergy((d) => (d.pairs["jinx::thresh"].a = "x".repeat(129)))],
    ["a tally revision that is not 32 hex", synergy((d) => (d.pairs["jinx::thresh"].revision = "abc"))],
    ["a scale mean above 1", synergy((d) => (d.rolePairScales["ADC|Support"].mean = 1.5))],
    ["a scale std of 0", synergy((d) => (d.rolePairScales["ADC|Support"].std = 0))],
    [
      "a population scale with one edge",
      synergy((d) => (d.rolePairPopulationScales = { x: { mean: 0, std: 1, edgeCount: 1 } })),
    ],
    ["champion totals with wins above games", synergy((d) => (d.championTotals.jinx.wins = 40))],
    ["a pool tally with an extra key", synergy((d) => (d.poolTally.extra = 1))],
    ["a pool win rate above 1", synergy((d) => (d.poolWinRate = 1.2))],
    ["a negative match count", synergy((d) => (d.scannedMatches = -1))],
    ["a matchup pair with an extra key", matchups((d) => (d.byPair.get("ADC:jinx|ADC:ashe").extra = 1))],
    ["matchup wins above the weight", matchups((d) => (d.byPair.get("ADC:jinx|ADC:ashe").wins = 13))],
    ["a matchup role that is no role", matchups((d) => (d.byRole = { Carry: 2 }))],
    ["a reference patch over 32 characters", matchups((d) => (d.referencePatch = "1".repeat(33)))],
    ["a matchup scale with std above 2", matchups((d) => (d.scale = { mean: 0, std: 3 }))],
    ["a community option value of 0", community((d) => (d.byChampion.jinx.boots[0].value = 0))],
    ["a community option list left out", community((d) => delete d.byChampion.jinx.skillMax)],
    ["community option wins above games", community((d) => (d.byChampion.jinx.keystones[0].wins = 11))],
    ["a community role entry without wins", community((d) => delete d.byChampion.jinx.byRole.ADC.wins)],
    [
      "a community role that is no role",
      community((d) => (d.byChampion.jinx.byRole = { Carry: d.byChampion.jinx.byRole.ADC })),
    ],
    ["a fractional row total", community((d) => (d.totalRows = 2.5))],
    [
      "more than 512 options in a list",
      community((d) => (d.byChampion.jinx.boots = Array(513).fill(d.byChampion.jinx.boots[0]))),
    ],
  ])("refuses %s", (_name, damage) => {
    const value = richInput();
    damage(value);
    expect(buildLobbyEvidenceBundle(value, 1)).toBeNull();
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
