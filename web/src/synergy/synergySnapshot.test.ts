// The shared synergy snapshot: its encoding round trip and which of two writers' snapshots stays.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { SYNERGY_SNAPSHOT_KEY } from "../archive/files";
import type { Role } from "../stats/queryRules";
import type { LockManagerLike } from "../storage/storageLike";
import { pairKey, rolePairKey } from "./synergyMath";
import {
  SNAPSHOT_LIFE_MS,
  accountsKeyOf,
  readSynergySnapshot,
  writeSynergySnapshot,
  type SnapshotDeps,
  type SnapshotIdentity,
} from "./synergySnapshot";
import { emptyRecord, type PairTally, type RolePairTally, type SynergyAggregate } from "./synergyTypes";

let window_: ArchiveWindow;
let deps: SnapshotDeps;
beforeEach(() => {
  window_ = openArchiveWindow("memory");
  deps = { storage: localStorage, locks: window_.locks as unknown as LockManagerLike };
});
afterEach(() => window_.close());

const NOW = 1_760_000_000_000;
const tally = (a: string, b: string, games: number) => ({
  a,
  b,
  games,
  wins: Math.floor(games / 2),
  weight: games,
  weightedWins: games / 2,
  source: "archive" as const,
  sourcePatch: "16.16",
});

function aggregate(duos: Array<[Role, string, Role, string, number]>): SynergyAggregate {
  const rolePairs = emptyRecord<RolePairTally>();
  const pairs = emptyRecord<PairTally>();
  for (const [ra, a, rb, b, games] of duos) {
    rolePairs[rolePairKey(ra, a, rb, b) as string] = { ...tally(a, b, games), ra, rb };
    const [x, y] = a < b ? [a, b] : [b, a];
    pairs[pairKey(a, b)] = tally(x, y, games + 5);
  }
  return {
    pairs,
    rolePairs,
    laneDuos: emptyRecord(),
    rolePairScales: { "ADC|Support": { mean: 0.01, std: 0.2 } },
    laneDuoScale: { mean: 0.01, std: 0.2 },
    laneDuoPatch: "16.16",
    championTotals: emptyRecord(),
    poolWinRate: 0.5,
    matches: 80,
    scannedMatches: 80,
  };
}

const identity = (extra: Partial<SnapshotIdentity> = {}): SnapshotIdentity => ({
  patch: "16.16",
  mode: "sr",
  accountsKey: accountsKeyOf(["p2", "p1", "p1"]),
  archiveRevision: "80:1760000000000",
  epoch: 0,
  clearToken: 0,
  writtenAt: NOW,
  ...extra,
});
const want = { patch: "16.16", mode: "sr", accountsKey: accountsKeyOf(["p1", "p2"]) };
const JINX_THRESH: [Role, string, Role, string, number] = ["ADC", "Jinx", "Support", "Thresh", 40];
const CAIT_LUX: [Role, string, Role, string, number] = ["ADC", "Caitlyn", "Support", "Lux", 30];
const AHRI_VI: [Role, string, Role, string, number] = ["Jungle", "Vi", "Mid", "Ahri", 25];

describe("snapshot encoding", () => {
  it("round-trips the role pairs, pairs and scales it keeps, under a fixed fingerprint", async () => {
    const written = await writeSynergySnapshot(
      aggregate([JINX_THRESH, CAIT_LUX]),
      identity(),
      { now: NOW },
      deps,
    );
    expect(written.status).toBe("written");
    if (written.status === "rejected") return;
    expect(written.snapshot.fingerprint).toBe("a3d06cef");
    expect(written.snapshot.rolePairs).toEqual([
      [3, "Caitlyn", 4, "Lux", 30, 15, 30, 15],
      [3, "Jinx", 4, "Thresh", 40, 20, 40, 20],
    ]);
    expect(written.snapshot.provenance).toEqual(["archive", "16.16", null, null, null]);
    const read = readSynergySnapshot(want, NOW + 1, deps);
    expect(read?.meta.laneDuos["Jinx|Thresh"]?.games).toBe(40);
    expect(read?.meta.pairs[pairKey("Jinx", "Thresh")]?.games).toBe(45);
  });

  it("treats an altered fingerprint as damage and a version 4 record as absent", async () => {
    await writeSynergySnapshot(aggregate([JINX_THRESH]), identity(), { now: NOW }, deps);
    const stored = JSON.parse(localStorage.getItem(SYNERGY_SNAPSHOT_KEY) ?? "{}");
    localStorage.setItem(SYNERGY_SNAPSHOT_KEY, JSON.stringify({ ...stored, fingerprint: "00000000" }));
    expect(readSynergySnapshot(want, NOW, deps)).toBeNull();
    const again = await writeSynergySnapshot(
      aggregate([JINX_THRESH, CAIT_LUX]),
      identity(),
      { now: NOW },
      deps,
    );
    expect(again).toEqual({ status: "rejected", reason: "unreadable-record" });
    localStorage.setItem(SYNERGY_SNAPSHOT_KEY, JSON.stringify({ v: 4 }));
    expect(
      (await writeSynergySnapshot(aggregate([JINX_THRESH]), identity(), { now: NOW }, deps)).status,
    ).toBe("written");
  });
});

describe("which snapshot stays", () => {
  it.each([
    ["no role pair reaches 20 games", [[["ADC", "Jinx", "Support", "Thresh", 19]]], "no-evidence"],
    ["more role pairs win", [[JINX_THRESH], [JINX_THRESH, CAIT_LUX]], "written"],
    ["fewer role pairs lose", [[JINX_THRESH, CAIT_LUX], [AHRI_VI]], "weaker-candidate"],
    ["the same content is a no-op", [[JINX_THRESH], [JINX_THRESH]], "noop"],
  ] as Array<[string, Array<Array<[Role, string, Role, string, number]>>, string]>)(
    "%s",
    async (_name, writers, expected) => {
      let last = null;
      for (const duos of writers)
        last = await writeSynergySnapshot(aggregate(duos), identity(), { now: NOW }, deps);
      expect(last?.status === "rejected" ? last.reason : last?.status).toBe(expected);
    },
  );

  it("keeps the greater fingerprint between equally large snapshots, whatever the order", async () => {
    const results = [];
    for (const order of [
      [[JINX_THRESH], [CAIT_LUX]],
      [[CAIT_LUX], [JINX_THRESH]],
    ]) {
      localStorage.removeItem(SYNERGY_SNAPSHOT_KEY);
      for (const duos of order)
        await writeSynergySnapshot(aggregate(duos as never), identity(), { now: NOW }, deps);
      results.push(JSON.parse(localStorage.getItem(SYNERGY_SNAPSHOT_KEY) ?? "{}").fingerprint);
    }
    expect(results[0]).toBe(results[1]);
  });

  it("neither reads nor prefers a snapshot 12 hours and 1 ms old", async () => {
    await writeSynergySnapshot(aggregate([JINX_THRESH, CAIT_LUX]), identity(), { now: NOW }, deps);
    const later = NOW + SNAPSHOT_LIFE_MS + 1;
    expect(readSynergySnapshot(want, later, deps)).toBeNull();
    const weaker = await writeSynergySnapshot(
      aggregate([AHRI_VI]),
      identity({ writtenAt: later }),
      { now: later },
      deps,
    );
    expect(weaker.status).toBe("written");
  });

  it("answers no-lock-primitive without web locks and stale-epoch for another lifecycle", async () => {
    const meta = aggregate([JINX_THRESH]);
    expect(await writeSynergySnapshot(meta, identity(), { now: NOW }, { ...deps, locks: null })).toEqual({
      status: "rejected",
      reason: "no-lock-primitive",
    });
    expect(await writeSynergySnapshot(meta, identity({ epoch: 3 }), { now: NOW }, deps)).toEqual({
      status: "rejected",
      reason: "stale-epoch",
    });
  });
});
