// @vitest-environment node
// One upload run across windows, the lease fallback, the archive binding and the clean-up after a
// clear, with shared in-memory storage and the lock stand-in.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { archiveRecord } from "../../test/uploads/archiveRecords";
import { sharedPlace, testWindow } from "../../test/uploads/uploadEnv";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { AckedIdBloom } from "./ackedIdBloom";
import { onArchiveCleared } from "./archiveCleanup";
import { readPendingList } from "./pendingBatches";
import { LEASE_TTL_MS, acquireUploadLease, bindingSnapshot, withUploadExclusion } from "./uploadExclusion";
import {
  BINDING_KEY,
  DECISION_PENDING_KEY,
  LEASE_PREFIX,
  META_ACKED_PREFIX,
  META_PENDING_KEY,
  META_QUARANTINE_KEY,
  SYNERGY_ACKED_PREFIX,
} from "./uploadKeys";
import type { PostFn } from "./uploadResults";
import { runAnonymousUpload } from "./uploadRun";

let fake: FakeStatsService;
let client: RiotDataProvider;
let place: ReturnType<typeof sharedPlace>;

beforeAll(async () => {
  fake = await startFakeStatsService();
});
afterAll(async () => {
  await fake.close();
});
beforeEach(() => {
  fake.reset();
  client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
  place = sharedPlace();
});

const ids = (count: number) => Array.from({ length: count }, (_, index) => `TR1_${index + 1}`);
const records = (count: number) =>
  ids(count).map((matchId, index) => archiveRecord({ matchId, ts: 1_760_000_000_000 - index }));
const acked = (prefix: string) => new AckedIdBloom(prefix, [], prefix, place.storage);

describe("exclusion", () => {
  it("binds the first generation, and a second window gets the fallback at once", async () => {
    const first = testWindow(place);
    const second = testWindow(place);
    let release = () => {};
    const holding = withUploadExclusion(
      "fallback",
      () => new Promise<string>((done) => (release = () => done("ran"))),
      first.env,
    );
    await Promise.resolve();
    expect(await withUploadExclusion("fallback", async () => "ran", second.env)).toBe("fallback");
    release();
    expect(await holding).toBe("ran");
    expect(place.storage.getItem(BINDING_KEY)).toBe("0.0");
  });

  it.each([
    ["a clean-up left unfinished", "clearing:lv1_0123456789abcdef"],
    ["another generation", "5.7"],
    ["anything else", "junk"],
  ])("runs nothing while the binding holds %s", async (_name, value) => {
    place.storage.setItem(BINDING_KEY, value);
    expect(await withUploadExclusion("fallback", async () => "ran", testWindow(place).env)).toBe("fallback");
  });

  it("decides leases written at the same moment by their owner text", async () => {
    place = sharedPlace(false);
    const windows = [testWindow(place), testWindow(place), testWindow(place)];
    for (const window of windows) window.env.sleep = () => new Promise((resolve) => setTimeout(resolve, 5));
    const leases = await Promise.all(
      windows.map((window) => acquireUploadLease(bindingSnapshot(window.env, "0.0"), "0.0", window.env)),
    );
    expect(leases.filter(Boolean)).toHaveLength(1);
    const written = [...new Set(place.storage.writes.filter((key) => key.startsWith(LEASE_PREFIX)))];
    const [first] = written.map((key) => key.slice(LEASE_PREFIX.length)).sort((a, b) => a.localeCompare(b));
    expect([...place.storage.entries.keys()]).toEqual([LEASE_PREFIX + first]);
    leases.forEach((lease) => lease?.release());
  });

  it("lets an earlier lease win over a later one", async () => {
    place = sharedPlace(false);
    const early = testWindow(place, 1000);
    const late = testWindow(place, 2000);
    early.env.sleep = late.env.sleep = () => new Promise((resolve) => setTimeout(resolve, 5));
    const [a, b] = await Promise.all([
      acquireUploadLease(bindingSnapshot(early.env, "0.0"), "0.0", early.env),
      acquireUploadLease(bindingSnapshot(late.env, "0.0"), "0.0", late.env),
    ]);
    expect(a).not.toBeNull();
    expect(b).toBeNull();
    a?.release();
  });

  it("takes over a frozen lease, and the frozen run then finds its lease gone", async () => {
    place = sharedPlace(false);
    const frozen = testWindow(place, 1000);
    const lease = await acquireUploadLease(bindingSnapshot(frozen.env, "0.0"), "0.0", frozen.env);
    expect(lease?.isCurrent()).toBe(true);
    const other = testWindow(place, 1000 + LEASE_TTL_MS + 1);
    const taken = await acquireUploadLease(bindingSnapshot(other.env, "0.0"), "0.0", other.env);
    expect(taken).not.toBeNull();
    expect(lease?.isCurrent()).toBe(false);
    lease?.release();
    taken?.release();
  });
});

describe("runs that lose their exclusion", () => {
  function stalledPost(onSend: () => void): PostFn {
    return (rows, token) => {
      onSend();
      return client.postAnonMeta(rows, token);
    };
  }

  it("stops without folding when only the lease was lost", async () => {
    place = sharedPlace(false);
    const window = testWindow(place);
    const loseLease = () => {
      for (const key of [...place.storage.entries.keys()])
        if (key.startsWith(LEASE_PREFIX)) place.storage.removeItem(key);
    };
    const result = await runAnonymousUpload(records(2), true, stalledPost(loseLease), null, null, {
      env: window.env,
    });
    expect(result.meta.skipped).toBe("already-sent");
    expect(readPendingList(place.storage, META_PENDING_KEY)).toHaveLength(1);
    expect(acked(META_ACKED_PREFIX).has("TR1_1")).toBe(false);
  });

  it("folds the pending batch into the ledger when the archive was cleared meanwhile", async () => {
    const window = testWindow(place);
    const clear = () => {
      place.lifecycle.epoch = 5;
    };
    const result = await runAnonymousUpload(records(2), true, stalledPost(clear), null, null, {
      env: window.env,
    });
    expect(result.meta.skipped).toBe("no-rows");
    expect(place.storage.getItem(META_PENDING_KEY)).toBeNull();
    expect(acked(META_ACKED_PREFIX).has("TR1_1")).toBe(true);
  });
});

describe("clean-up after an archive clear", () => {
  const batch = (marker: string, id: string) =>
    JSON.stringify([
      {
        version: 1,
        archiveMarker: marker,
        localToken: `lv1_token-${id.toLowerCase()}-0123`,
        matchIds: [id],
        bundleCount: 1,
        metaRowCount: 10,
        bundlesJson: JSON.stringify([decisionBundle()]),
      },
    ]);

  it("acknowledges the pending work of every generation and binds the new one", async () => {
    place.storage.setItem(BINDING_KEY, "0.0");
    place.storage.setItem(`${DECISION_PENDING_KEY}:0.0`, batch("0.0", "TR1_7"));
    place.storage.setItem(`${DECISION_PENDING_KEY}:3.1`, batch("3.1", "TR1_8"));
    place.storage.setItem(
      META_PENDING_KEY,
      JSON.stringify([
        { version: 1, token: "lv1_pending-token-1", matchIds: ["TR1_9"], rowCount: 1, rowsJson: "[]" },
      ]),
    );
    place.storage.setItem(META_QUARANTINE_KEY, "[]");
    place.storage.setItem(`${LEASE_PREFIX}lv1_someone-else-01`, "{}");
    place.lifecycle.epoch = 9;
    place.lifecycle.clearToken = 4;
    onArchiveCleared(testWindow(place).env);
    for (const id of ["TR1_7", "TR1_8"]) {
      expect(acked(META_ACKED_PREFIX).has(id)).toBe(true);
      expect(acked(SYNERGY_ACKED_PREFIX).has(id)).toBe(true);
    }
    expect(acked(META_ACKED_PREFIX).has("TR1_9")).toBe(true);
    expect(
      [...place.storage.entries.keys()].filter((key) => key.includes("pending") || key.includes("lease")),
    ).toEqual([]);
    expect(place.storage.getItem(META_QUARANTINE_KEY)).toBeNull();
    expect(place.storage.getItem(BINDING_KEY)).toBe("9.4");
    expect(acked(META_ACKED_PREFIX).isFailClosed()).toBe(false);
  });

  it("fails both ledgers closed when the lifecycle is unreadable after the clear", () => {
    place.lifecycle.readable = false;
    onArchiveCleared(testWindow(place).env);
    expect(place.storage.getItem(BINDING_KEY)).toMatch(/^clearing:lv1_/);
    expect(acked(META_ACKED_PREFIX).isFailClosed()).toBe(true);
    expect(acked(SYNERGY_ACKED_PREFIX).isFailClosed()).toBe(true);
  });
});

function decisionBundle() {
  const record = archiveRecord();
  const roster = record.roster ?? [];
  const seat = (won: boolean) =>
    roster.filter((entry) => entry.w === won).map((entry) => ({ c: entry.c, r: entry.r }));
  return {
    v: 1,
    composition: {
      v: 2,
      winners: seat(true),
      losers: seat(false),
      patch: record.patch,
      queueId: record.queueId,
    },
    metaRows: roster.map((entry) => ({
      v: 4,
      champion: entry.c,
      role: entry.r,
      patch: record.patch,
      queueId: record.queueId,
      keystone: entry.k,
      primaryTree: entry.pt,
      secondaryTree: entry.st,
      win: entry.w,
    })),
  };
}
