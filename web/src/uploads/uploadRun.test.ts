// @vitest-environment node
// Upload runs against the loopback statistics service, with shared in-memory storage, the lock
// stand-in and a clock that the round pauses advance.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { archiveRecord } from "../../test/uploads/archiveRecords";
import { sharedPlace, testWindow, type TestWindow } from "../../test/uploads/uploadEnv";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { AckedIdBloom } from "./ackedIdBloom";
import { readPendingList } from "./pendingBatches";
import { RETRY_LIMIT } from "./rowChannel";
import {
  ATTEMPTS_KEY,
  DECISION_PENDING_KEY,
  META_ACKED_PREFIX,
  META_PENDING_KEY,
  META_QUARANTINE_PREFIX,
  SYNERGY_ACKED_PREFIX,
  SYNERGY_QUARANTINE_PREFIX,
} from "./uploadKeys";
import type { PostFn } from "./uploadResults";
import { runAnonymousUpload } from "./uploadRun";

const TOKEN = "0123456789abcdef".repeat(4);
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
  client = new RiotDataProvider(fake.base, TOKEN);
  place = sharedPlace();
});

const records = (count: number, from = 1) =>
  Array.from({ length: count }, (_, index) =>
    archiveRecord({ matchId: `TR1_${from + index}`, ts: 1_760_000_000_000 - index * 1000 }),
  );
const postMeta: PostFn = (rows, token) => client.postAnonMeta(rows, token);
const postSynergy: PostFn = (rows, token) => client.postAnonSynergy(rows, token);
const postDecisions: PostFn = (bundles) => client.postAnonMatchDecisions(bundles);
const metaCalls = () => fake.calls().filter((call) => call.path === "/anon/meta");

function run(
  window: TestWindow,
  input: unknown[],
  posts: Array<PostFn | null> = [postMeta, postSynergy, null],
) {
  return runAnonymousUpload(input, true, posts[0] ?? null, posts[1] ?? null, posts[2] ?? null, {
    env: window.env,
  });
}

describe("meta and synergy batches", () => {
  it("stores the batch before sending and resends it after a restart with the same key and body", async () => {
    const first = testWindow(place);
    let storedAtSend: unknown = null;
    fake.scriptOnce("/anon/meta", { drop: true });
    const watching: PostFn = (rows, token) => {
      storedAtSend = readPendingList(first.storage, META_PENDING_KEY);
      return postMeta(rows, token);
    };
    const failed = await run(first, records(3), [watching, postSynergy, null]);
    expect(failed.meta.skipped).toBe("transport-failed");
    expect(storedAtSend).toMatchObject([{ version: 1, matchIds: ["TR1_1", "TR1_2", "TR1_3"], rowCount: 30 }]);

    const restarted = testWindow(place, first.clock.now + 1);
    const result = await run(restarted, records(3));
    expect(result.meta).toMatchObject({ matches: 3, sent: 30, skipped: null });
    const [dropped, resent] = metaCalls();
    expect(resent?.headers["idempotency-key"]).toBe(dropped?.headers["idempotency-key"]);
    expect(resent?.body).toBe(dropped?.body);
    expect(readPendingList(place.storage, META_PENDING_KEY)).toEqual([]);
    expect(JSON.stringify(resent?.body)).not.toContain("TR1_");
  });

  it("rewrites a partly rejected batch hash-only and rebuilds it from the archive next time", async () => {
    fake.scriptOnce("/anon/meta", { status: 200, body: { stored: 199, rejected: 1, reasons: { bad: 1 } } });
    const window = testWindow(place);
    const first = await run(window, records(20));
    expect(first.meta).toMatchObject({ rejectedBatches: 1, reasons: { bad: 1 }, skipped: "rows-rejected" });
    const [pending] = readPendingList(place.storage, META_PENDING_KEY) ?? [];
    expect(pending?.rowsJson).toBeUndefined();
    expect(pending?.rowsHash).toMatch(/^[0-9a-f]{64}$/);

    const later = testWindow(place, window.clock.now + 1);
    const second = await run(later, records(20));
    expect(second.meta).toMatchObject({ matches: 20, sent: 200, skipped: null });
    const [one, two] = metaCalls();
    expect(two?.headers["idempotency-key"]).toBe(one?.headers["idempotency-key"]);
    expect(two?.body).toBe(one?.body);
  });

  it("stops after two answers in a row that reject every row", async () => {
    fake.script("/anon/meta", { status: 200, body: { stored: 0, rejected: 200, reasons: {} } });
    const result = await run(testWindow(place), records(40), [postMeta, null, null]);
    expect(result.meta.skipped).toBe("transport-failed");
    expect(metaCalls()).toHaveLength(2);
  });

  it("retires a batch to quarantine after five runs without an exact answer", async () => {
    fake.script("/anon/meta", { status: 200, body: { stored: 29, rejected: 1, reasons: {} } });
    let clock = 1_760_000_000_000;
    let result = null;
    for (let attempt = 1; attempt <= RETRY_LIMIT; attempt += 1) {
      const window = testWindow(place, clock);
      result = await run(window, records(3), [postMeta, null, null]);
      clock = window.clock.now + 1;
      expect(readPendingList(place.storage, META_PENDING_KEY)).toHaveLength(attempt < RETRY_LIMIT ? 1 : 0);
    }
    expect(result?.meta.reasons).toMatchObject({ "local-retry-limit": 1 });
    expect(new AckedIdBloom(META_QUARANTINE_PREFIX, [], META_ACKED_PREFIX, place.storage).has("TR1_2")).toBe(
      true,
    );
    expect(place.storage.getItem(ATTEMPTS_KEY)).toBe("{}");
    // Runs without any answer do not count.
    fake.script("/anon/meta", { drop: true });
    const down = await run(testWindow(place, clock), records(1, 50), [postMeta, null, null]);
    expect(down.meta.skipped).toBe("transport-failed");
  });

  it("fails each channel closed alone: a damaged meta ledger sends no meta and no decisions", async () => {
    place.storage.setItem(`${META_ACKED_PREFIX}:manifest-v1`, "{broken");
    const result = await run(testWindow(place), records(2), [postMeta, postSynergy, postDecisions]);
    expect(result.meta).toMatchObject({
      skipped: "transport-failed",
      reasons: { "local-ledger-fail-closed": 1 },
    });
    expect(result.synergy).toMatchObject({ matches: 2, skipped: null });
    expect(fake.calls().map((call) => call.path)).toEqual(["/anon/synergy"]);
  });

  it("answers already-sent for a second run in the same session", async () => {
    const window = testWindow(place);
    expect((await run(window, records(1))).skipped).toBeNull();
    expect((await run(window, records(2))).skipped).toBe("already-sent");
  });
});

describe("match decisions", () => {
  it("splits a refused batch of five and quarantines the one refused again on both channels", async () => {
    let calls = 0;
    const refusing: PostFn = (bundles) => {
      calls += 1;
      return calls === 1 || calls === 5
        ? Promise.resolve({ ok: false, status: 400 })
        : postDecisions(bundles);
    };
    const result = await run(testWindow(place), records(5), [postMeta, postSynergy, refusing]);
    expect(calls).toBe(6);
    expect(result.meta).toMatchObject({ matches: 4, rejectedBatches: 2, quarantinedBatches: 1 });
    const quarantined = (prefix: string, owner: string) =>
      new AckedIdBloom(prefix, [], owner, place.storage).has("TR1_4");
    expect(quarantined(META_QUARANTINE_PREFIX, META_ACKED_PREFIX)).toBe(true);
    expect(quarantined(SYNERGY_QUARANTINE_PREFIX, SYNERGY_ACKED_PREFIX)).toBe(true);
    expect(metaCalls()).toHaveLength(0);
  });

  it("stops on an answer that replays more bundles than were sent", async () => {
    fake.scriptOnce("/anon/match-decisions", {
      status: 200,
      body: { ok: true, rejected: 0, matches: 2, compositions: 2, metaRows: 20, replays: 3 },
    });
    const result = await run(testWindow(place), records(2), [postMeta, postSynergy, postDecisions]);
    expect(result.skipped).toBe("transport-failed");
    expect(result.meta.reasons).toMatchObject({ "invalid-match-decision-ack": 1 });
    expect(place.storage.getItem(`${DECISION_PENDING_KEY}:0.0`)).toContain("lv1_");
  });
});
