import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveKind, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { recordAdvice, readAdvice, settleAdvice } from "./adviceLedger";
import { archiveBackend } from "./backends";
import { LP_FILE, MATCHES_FILE, STATE_FILE } from "./files";
import { clearArchive } from "./front";
import { appendLpSamples, readLpSamples } from "./lpLedger";
import {
  adoptOrphanMatches,
  appendMatchRecords,
  archiveRevision,
  compactMatches,
  exportArchive,
  loadArchiveBundle,
  loadArchiveSnapshot,
  moveOwnerMatches,
  purgeDemoMatches,
  writeSyncState,
} from "./matchStore";
import type { AdviceRecord, MatchRecord } from "./recordTypes";
import { defaultSyncState } from "./syncState";

let window_: ArchiveWindow | null = null;
const open = (kind: ArchiveKind = "indexeddb") => (window_ = openArchiveWindow(kind));
afterEach(() => {
  window_?.close();
  window_ = null;
});

const rec = (matchId: string, owner: string, ts = 1, extra: Partial<MatchRecord> = {}) =>
  ({ v: 6, matchId, owner, ts, champion: "Jinx", win: true, ...extra }) as MatchRecord;
const fileText = () => archiveBackend().read(MATCHES_FILE);
const linesOf = async () => (await fileText()).split("\n").filter((line) => line !== "");
const keysOf = async () =>
  (await linesOf()).map((line) => {
    const record = JSON.parse(line) as MatchRecord;
    return `${record.owner}:${record.matchId}`;
  });

describe("loading", () => {
  it("keeps the last line of a match, newest first, and counts owners and demo records", async () => {
    open();
    await appendMatchRecords([
      rec("TR1_1", "me", 10, { win: false }),
      rec("TR1_2", "me", 20),
      rec("TR1_3", "other", 5),
    ]);
    await appendMatchRecords([rec("TR1_1", "me", 10, { win: true })]);
    const snapshot = await loadArchiveSnapshot("me");
    await archiveBackend().append(MATCHES_FILE, `${JSON.stringify(rec("TR1_MOCK_1", "me"))}\n`, null);
    expect(snapshot?.matches.map((record) => [record.matchId, record.win])).toEqual([
      ["TR1_2", true],
      ["TR1_1", true],
    ]);
    expect(snapshot?.rawLines).toBe(4);
    const bundle = await loadArchiveBundle("me");
    expect(bundle.allMatches.map((record) => record.matchId)).toEqual(["TR1_2", "TR1_1", "TR1_3"]);
    expect([bundle.ownerCounts, bundle.syntheticCount, bundle.info.matches]).toEqual([
      { me: 3, other: 1 },
      1,
      2,
    ]);
    expect(archiveRevision(bundle.allMatches)).toBe("3:20");
    expect(archiveRevision([{ ts: 5 }, { ts: 9 }, {}, null])).toBe("4:9");
  });

  it("never writes demo records", async () => {
    open();
    await appendMatchRecords([rec("euw1_mock_5", "me"), rec("EUW1_Mock_6", "me")]);
    expect(await fileText()).toBe("");
  });
});

describe("compaction", () => {
  const fill = async (lines: number, records: number) => {
    const list = Array.from({ length: lines }, (_, index) => rec(`TR1_${index % records}`, "me", index));
    await appendMatchRecords(list);
    return list;
  };

  it.each([
    [199, 90, false],
    [200, 90, true],
    [200, 100, false],
  ])("%i lines of %i records: rewritten %s", async (lines, records, rewritten) => {
    open();
    await fill(lines, records);
    const distinct = Array.from({ length: records }, (_, index) => rec(`TR1_${index}`, "me"));
    expect(await compactMatches(distinct, lines)).toBe(rewritten);
    expect((await linesOf()).length).toBe(rewritten ? records : lines);
  });
});

describe("two accounts with the same match keep their own line", () => {
  const shared = async () => {
    await appendMatchRecords([rec("TR1_9", "a", 5), rec("TR1_9", "b", 5), rec("EUW1_MOCK_1", "a")]);
  };

  it("through compaction", async () => {
    open();
    await shared();
    await appendMatchRecords(Array.from({ length: 200 }, () => rec("TR1_9", "a", 5)));
    expect(await compactMatches([rec("TR1_9", "a")], 202)).toBe(true);
    expect(await keysOf()).toEqual(["a:TR1_9", "b:TR1_9"]);
  });

  it("through the demo purge", async () => {
    open();
    await shared();
    await archiveBackend().append(MATCHES_FILE, `${JSON.stringify(rec("EUW1_MOCK_1", "a"))}\n`, null);
    expect(await purgeDemoMatches()).toBe(1);
    expect(await keysOf()).toEqual(["a:TR1_9", "b:TR1_9"]);
  });

  it("through a move to a third account, and a move onto an account that has the match", async () => {
    open();
    await shared();
    await appendMatchRecords([rec("TR1_10", "a", 6)]);
    await writeSyncState({ ...defaultSyncState("a"), deepOffset: 7 });
    await writeSyncState({ ...defaultSyncState("b"), deepOffset: 3 });
    expect(await moveOwnerMatches("a", "b")).toBe(2);
    expect(await keysOf()).toEqual(["b:TR1_9", "b:TR1_10"]);
    expect(Object.keys(JSON.parse(await archiveBackend().read(STATE_FILE)).byOwner)).toEqual(["b"]);
    expect(await moveOwnerMatches("b", "c")).toBe(2);
    expect(await keysOf()).toEqual(["c:TR1_9", "c:TR1_10"]);
  });
});

describe("orphan adoption", () => {
  it.each([
    ["a raw client account", "lcu_1234", 2],
    ["a linked placeholder", "linked_x", 2],
    ["another real account", "real-second", 0],
  ])("from %s moves %i records", async (_name, owner, moved) => {
    open();
    await appendMatchRecords([rec("TR1_1", owner, 1), rec("TR1_2", "", 2), rec("TR1_1", owner, 3)]);
    expect(await adoptOrphanMatches("me", 99)).toBe(moved);
    const snapshot = await loadArchiveSnapshot("me");
    if (moved > 0) {
      expect(snapshot?.matches.map((record) => [record.matchId, record.owner, record.ts])).toEqual([
        ["TR1_1", "me", 3],
        ["TR1_2", "me", 2],
      ]);
      expect(snapshot?.state.lastSyncAt).toBe(99);
    }
  });
});

describe("sync state", () => {
  it("keeps other accounts' checkpoints and reads the older single-state form", async () => {
    open();
    await archiveBackend().write(
      STATE_FILE,
      JSON.stringify({ v: 6, owner: "old", deepOffset: 40, exhausted: true }),
      null,
    );
    expect((await loadArchiveSnapshot("old"))?.state.deepOffset).toBe(40);
    await writeSyncState({ ...defaultSyncState("me"), deepOffset: 100 });
    const stored = JSON.parse(await archiveBackend().read(STATE_FILE));
    expect(Object.keys(stored.byOwner)).toEqual(["old", "me"]);
    expect((await loadArchiveSnapshot("old"))?.state).toMatchObject({ deepOffset: 40, exhausted: true });
  });

  it("never overwrites a state file that does not parse", async () => {
    open("native");
    window_?.native.setText(STATE_FILE, "{broken");
    await expect(writeSyncState(defaultSyncState("me"))).rejects.toThrow(
      "state dosyası bozuk; diğer hesapların checkpoint'i silinmez",
    );
    expect(window_?.native.text(STATE_FILE)).toBe("{broken");
  });
});

describe("export", () => {
  it("holds the owner's records newest first with the state, and writes the file on request", async () => {
    open("native");
    await appendMatchRecords([rec("TR1_1", "me", 1), rec("TR1_2", "other", 2), rec("TR1_3", "me", 3)]);
    const result = await exportArchive("me", { toFile: true, now: 77 });
    expect(result.status).toBe("exported");
    const document = JSON.parse(result.json);
    expect([
      document.format,
      document.exportedAt,
      document.matches.map((r: MatchRecord) => r.matchId),
    ]).toEqual(["lumenvault-archive", 77, ["TR1_3", "TR1_1"]]);
    expect(window_?.native.text("export-v1.json")).toBe(result.json);
  });
});

describe("LP ledger", () => {
  const entry = (wins: number) => ({
    queueType: "RANKED_SOLO_5x5",
    tier: "gold",
    division: "ii",
    lp: 40,
    wins,
    losses: 8,
  });

  it("appends a sample only when the standing changed, and reads per queue oldest first", async () => {
    open();
    expect(await appendLpSamples("me", [entry(10), entry(10)], 1)).toBe(1);
    expect(await appendLpSamples("me", [entry(10)], 2)).toBe(0);
    expect(await appendLpSamples("me", [entry(11)], 3)).toBe(1);
    const samples = await readLpSamples("me", "ranked_solo_5x5");
    expect(samples.map((sample) => [sample.ts, sample.tier, sample.division, sample.wins])).toEqual([
      [1, "GOLD", "II", 10],
      [3, "GOLD", "II", 11],
    ]);
  });

  it("forgets its cache on a clear, so the same standing is written again", async () => {
    open();
    await appendLpSamples("me", [entry(10)], 1);
    await clearArchive();
    expect(await appendLpSamples("me", [entry(10)], 2)).toBe(1);
    expect((await archiveBackend().read(LP_FILE)).split("\n").filter(Boolean)).toHaveLength(1);
  });
});

describe("advice ledger", () => {
  const advice = (lobbySessionId: string, recordedAt: number, chosen = "Jinx"): AdviceRecord => ({
    v: 1,
    decisionContract: "scoped-evidence-residual-v1",
    lobbySessionId,
    owner: "me",
    recordedAt,
    role: "ADC",
    roleSource: "default",
    gameMode: "sr",
    patch: "16.16",
    recommendedPicks: [{ champion: "jinx", score: 0.7 }],
    recommendedBans: [],
    chosenChampion: "jinx",
    chosenChampionName: chosen,
    loadoutId: null,
    keystone: null,
    firstItem: null,
    evidence: {
      cloudRows: null,
      localCommunityRows: null,
      personalGames: null,
      metaTrustedRows: null,
      personalFit: null,
      cohortRevision: null,
    },
    outcome: "pending",
  });

  it("records a lobby session once", async () => {
    open();
    expect(await recordAdvice(advice("lobby-1", 1000))).toBe(true);
    expect(await recordAdvice(advice("lobby-1", 2000))).toBe(false);
    expect(await recordAdvice({ ...advice("", 1) })).toBe(false);
    expect((await readAdvice("me")).map((record) => record.recordedAt)).toEqual([1000]);
  });

  it("retries a busy lease twice, then gives up", async () => {
    const { bridge } = open("native");
    bridge?.setAnswer("archive_begin", { error: "archive-busy" });
    const waits: number[] = [];
    const sleep = async (ms: number) => {
      waits.push(ms);
    };
    await expect(recordAdvice(advice("lobby-1", 1), { sleep })).rejects.toBe("archive-busy");
    expect(waits).toEqual([750, 750]);
  });

  it("settles against the closest match inside the window and closes old unmatched advice", async () => {
    open();
    const at = 10_000_000;
    await recordAdvice(advice("inside", at));
    await recordAdvice(advice("too-early", at + 5_000_000, "Lux"));
    await recordAdvice(advice("stale", 1000, "Ahri"));
    const matches = [
      rec("TR1_far", "me", at + 1_700_000),
      rec("TR1_near", "me", at + 100_000),
      rec("TR1_lux", "me", at + 5_000_000 - 130_000, { champion: "Lux" }),
      rec("TR1_other", "other", at + 1),
    ];
    expect(await settleAdvice(matches, "me", at + 90_000_000)).toBe(2);
    const settled = Object.fromEntries(
      (await readAdvice("me")).map((record) => [record.lobbySessionId, record]),
    );
    expect(settled.inside).toMatchObject({
      outcome: "matched",
      matchId: "TR1_near",
      win: true,
      playedTopPick: true,
    });
    expect(settled["too-early"]?.outcome).toBe("pending");
    expect(settled.stale?.outcome).toBe("unmatched");
  });
});
