// The match sync with the real statistics client against the fake service on loopback; the clock
// and its sleeps are the test's own, so waits cost nothing.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { DUO_PLAYERS, matchDocument, purchase, timelineDocument } from "../../test/archive/matchDocuments";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { backfillMatches, type BackfillOptions, type BackfillProvider } from "./backfill";
import { archiveBackend } from "./backends";
import { MATCHES_FILE, STATE_FILE } from "./files";
import { clearArchive } from "./front";
import { loadArchiveSnapshot } from "./matchStore";
import { realClock, type SyncClock } from "./requestPacer";

let fake: FakeStatsService;
let window_: ArchiveWindow;
let provider: RiotDataProvider;
/** `advance` moves the clock without a sleep: work of the provider's own before it sends. */
let clock: SyncClock & { sleeps: number[]; advance(ms: number): void };

beforeAll(async () => {
  // Arrival times on the test's clock, so the pacing between requests can be read off the service.
  fake = await startFakeStatsService({ now: () => clock.now() });
});
afterAll(async () => {
  await fake.close();
});
beforeEach(() => {
  fake.reset();
  window_ = openArchiveWindow("indexeddb");
  provider = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
  let now = 1_000_000;
  const sleeps: number[] = [];
  clock = {
    sleeps,
    now: () => now,
    sleep: async (ms: number) => {
      sleeps.push(ms);
      now += ms;
    },
    advance: (ms: number) => {
      now += ms;
    },
  };
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  window_.close();
  vi.restoreAllMocks();
});

const ids = (count: number, prefix = "TR1_") =>
  Array.from({ length: count }, (_, index) => `${prefix}${count - index}`);

/** Match documents of the player for every id, two minutes apart, newest first. */
function serveMatches(matchIds: readonly string[], withTimelines = false): void {
  matchIds.forEach((matchId, index) => {
    fake.setMatch(matchId, matchDocument(matchId, { creation: 1_760_000_000_000 - index * 120_000 }));
    if (withTimelines) fake.setTimeline(matchId, timelineDocument(matchId, [purchase(1, 3153, 12)]));
  });
}

const run = (options: Partial<BackfillOptions> = {}) =>
  backfillMatches({
    provider,
    puuid: "me",
    minIntervalMs: 0,
    timelineBudget: 0,
    upgradeBudget: 0,
    clock,
    ...options,
  });
const matchRequests = () => fake.calls().filter((call) => call.path.startsWith("/riot/match/"));
const pageRequests = () => fake.calls().filter((call) => call.path === "/riot/matches/me");
const storedState = async () => JSON.parse((await archiveBackend().read(STATE_FILE)) || "{}").byOwner?.me;

describe("match sync", () => {
  it("fills the archive from the client and the service, with timelines and enriched rosters", async () => {
    fake.setHistory("me", ids(3));
    serveMatches(ids(3), true);
    const clientGame = {
      gameId: 77,
      platformId: "TR1",
      participantIdentities: [{ participantId: 1, player: { puuid: "me" } }],
      participants: [{ participantId: 1, teamId: 100, championId: 222, stats: { win: true } }],
    };
    const phases: string[] = [];
    const result = await run({
      timelineBudget: undefined,
      fetchLcuHistory: async () => ({ games: { games: [clientGame] } }),
      onProgress: (progress) => phases.push(progress.phase),
    });
    expect(result).toMatchObject({ stop: "complete", added: 4, exhausted: true, withTimeline: 3 });
    expect([...new Set(phases)]).toEqual(["idle", "lcu", "forward", "deep", "timeline", "upgrade", "done"]);
    const snapshot = await loadArchiveSnapshot("me");
    expect(snapshot?.matches.map((record) => record.matchId)).toEqual(["TR1_3", "TR1_2", "TR1_1", "TR1_77"]);
    expect(snapshot?.matches[0]?.tl?.purchases).toEqual([[3153, 12]]);
    expect(snapshot?.matches[0]?.roster?.[0]).toMatchObject({ c: "Jinx", i: 3153 });
    expect(snapshot?.state).toMatchObject({ deepOffset: 3, exhausted: true, lastSyncAt: clock.now() });
  });

  it("upgrades a client record with the service's roster and timeline", async () => {
    fake.setHistory("me", []);
    serveMatches(["TR1_77"], true);
    const clientGame = {
      gameId: 77,
      platformId: "TR1",
      participantIdentities: [{ participantId: 1, player: { puuid: "me" } }],
      participants: [{ participantId: 1, teamId: 100, championId: 222, stats: { win: true } }],
    };
    const result = await run({ upgradeBudget: undefined, fetchLcuHistory: async () => [clientGame] });
    expect(result).toMatchObject({ stop: "complete", added: 1, withRoster: 1, withTimeline: 1 });
    const [upgraded] = (await loadArchiveSnapshot("me"))?.matches ?? [];
    expect(upgraded?.roster?.[0]).toMatchObject({ c: "Jinx", i: 3153, pk: [8008, 9111, 8139] });
    expect(Object.keys(upgraded ?? {}).slice(-2)).toEqual(["roster", "tl"]);
  });

  it("keeps 1,300 ms between requests, waits out a 429 with Retry-After 12 once; a second 429 stops", async () => {
    fake.setHistory("me", ids(3));
    serveMatches(ids(3));
    const limited = { status: 429, headers: { "Retry-After": "12" } };
    fake.scriptOnce("/riot/match/TR1_3", limited);
    fake.scriptOnce("/riot/match/TR1_2", limited);
    const result = await run({ minIntervalMs: undefined });
    expect(result.stop).toBe("rate-limit");
    expect(result.message).toBe("Riot istek limiti — 12 sn sonra devam edilecek.");
    expect(clock.sleeps.filter((ms) => ms === 12_000)).toHaveLength(1);
    const arrivals = fake.calls().map((call) => call.at);
    expect(arrivals.slice(1).map((at, index) => at - arrivals[index]!)).toEqual([1300, 12_000, 1300]);
    expect(matchRequests().map((call) => call.path)).toEqual([
      "/riot/match/TR1_3",
      "/riot/match/TR1_3",
      "/riot/match/TR1_2",
    ]);
    const snapshot = await loadArchiveSnapshot("me");
    expect(snapshot?.matches.map((record) => record.matchId)).toEqual(["TR1_3"]);
    expect(snapshot?.state.skipped).toEqual([]);
  });

  it("keeps 1,300 ms between the requests' arrivals when the provider works before it sends", async () => {
    fake.setHistory("me", ids(4));
    serveMatches(ids(4));
    const work = [90, 7, 120, 14, 60];
    let calls = 0;
    const busy = () => clock.advance(work[calls++ % work.length]!);
    const slow: BackfillProvider = {
      getRecentMatchIds(puuid, count, start, sent) {
        busy();
        return provider.getRecentMatchIds(puuid, count, start, sent);
      },
      getMatch(matchId, sent) {
        busy();
        return provider.getMatch(matchId, sent);
      },
      getMatchTimeline(matchId, sent) {
        busy();
        return provider.getMatchTimeline(matchId, sent);
      },
    };
    expect(await run({ provider: slow, minIntervalMs: undefined })).toMatchObject({
      stop: "complete",
      added: 4,
    });
    const arrivals = fake.calls().map((call) => call.at);
    expect(arrivals.length).toBeGreaterThan(5);
    const gaps = arrivals.slice(1).map((at, index) => at - arrivals[index]!);
    expect(gaps.filter((gap) => gap < 1300)).toEqual([]);
  });

  /** The provider, with each request `transit[n]` ms on its way after it was sent. */
  const onTheWay = (
    transit: readonly number[],
    pass: (ms: number) => Promise<void> | void,
  ): BackfillProvider => {
    let calls = 0;
    const travel = async <T>(sent: (() => void) | undefined, request: () => Promise<T>) => {
      sent?.();
      await pass(transit[calls++ % transit.length]!);
      return request();
    };
    return {
      getRecentMatchIds: (puuid, count, start, sent) =>
        travel(sent, () => provider.getRecentMatchIds(puuid, count, start)),
      getMatch: (matchId, sent) => travel(sent, () => provider.getMatch(matchId)),
      getMatchTimeline: (matchId, sent) => travel(sent, () => provider.getMatchTimeline(matchId)),
    };
  };

  it("keeps 1,300 ms between the requests' arrivals however long each takes on the way", async () => {
    fake.setHistory("me", ids(5));
    serveMatches(ids(5));
    const provider = onTheWay([90, 0, 250, 3, 40], (ms) => clock.advance(ms));
    expect(await run({ provider, minIntervalMs: undefined })).toMatchObject({ stop: "complete", added: 5 });
    const arrivals = fake.calls().map((call) => call.at);
    expect(arrivals.length).toBeGreaterThan(5);
    const gaps = arrivals.slice(1).map((at, index) => at - arrivals[index]!);
    expect(gaps.filter((gap) => gap < 1300)).toEqual([]);
  });

  // The real clock and real timers: only the lower bound is asserted, which no load can break.
  it("keeps 1,300 ms between the arrivals on the real clock", { timeout: 60_000 }, async () => {
    const real = { ...realClock, sleeps: [] as number[], advance: () => undefined };
    clock = real;
    fake.setHistory("me", ids(3));
    serveMatches(ids(3));
    const provider = onTheWay([200, 0], (ms) => new Promise((done) => setTimeout(done, ms)));
    expect(await run({ provider, clock: real, minIntervalMs: undefined })).toMatchObject({ added: 3 });
    const arrivals = fake.calls().map((call) => call.at);
    expect(arrivals.length).toBeGreaterThan(3);
    const gaps = arrivals.slice(1).map((at, index) => at - arrivals[index]!);
    expect(gaps.filter((gap) => gap < 1300)).toEqual([]);
  });

  // Timers on a loaded machine end late, and a coarse clock can see them end early.
  it.each([
    ["late", [700, 40, 2_500]],
    ["early", [-400, -1, -1_300]],
    ["early and late", [-650, 900, -5, 0]],
  ])("keeps 1,300 ms between sends when the waits end %s on the clock", async (_, skews) => {
    fake.setHistory("me", ids(5));
    serveMatches(ids(5));
    let ticks = 0;
    const skewed = {
      ...clock,
      sleep: async (ms: number) => clock.advance(Math.max(1, ms + skews[ticks++ % skews.length]!)),
    };
    expect(await run({ clock: skewed, minIntervalMs: undefined })).toMatchObject({ added: 5 });
    const arrivals = fake.calls().map((call) => call.at);
    expect(arrivals.length).toBeGreaterThan(5);
    const gaps = arrivals.slice(1).map((at, index) => at - arrivals[index]!);
    expect(gaps.filter((gap) => gap < 1300)).toEqual([]);
  });

  it("still sends, one wait apart, when the clock stands still", async () => {
    fake.setHistory("me", ids(3));
    serveMatches(ids(3));
    const frozenAt = clock.now();
    const sleeps: number[] = [];
    const frozen = {
      now: () => frozenAt,
      sleep: async (ms: number) => {
        sleeps.push(ms);
      },
    };
    expect(await run({ clock: frozen, minIntervalMs: undefined })).toMatchObject({
      stop: "complete",
      added: 3,
    });
    expect(sleeps.length).toBe(fake.calls().length - 1);
    expect(new Set(sleeps)).toEqual(new Set([1300]));
  });

  it("stops at once on a 429 that asks for more than 30 s", async () => {
    fake.setHistory("me", ids(1));
    fake.scriptOnce("/riot/matches/me", { status: 429, headers: { "Retry-After": "45" } });
    const result = await run();
    expect([result.stop, result.message]).toEqual([
      "rate-limit",
      "Riot istek limiti — 45 sn sonra devam edilecek.",
    ]);
    expect(clock.sleeps).toEqual([]);
  });

  it("probes once after three auth failures; the next three stop the run", async () => {
    fake.setHistory("me", ids(7));
    serveMatches(ids(7));
    for (const matchId of ["TR1_7", "TR1_6", "TR1_5", "TR1_3", "TR1_2", "TR1_1"]) {
      fake.scriptOnce(`/riot/match/${matchId}`, { status: 403 });
    }
    const result = await run();
    expect([result.stop, result.message]).toEqual([
      "auth",
      "Riot anahtarı geçersiz/süresi dolmuş — sonra devam edilecek.",
    ]);
    const probes = pageRequests().filter((call) => call.url.includes("count=1&"));
    expect(probes).toHaveLength(1);
    expect((await loadArchiveSnapshot("me"))?.matches.map((record) => record.matchId)).toEqual(["TR1_4"]);
  });

  it("a page shorter than 100 ends the deep walk; the next run walks only the newest page", async () => {
    // The archive outside the shell without IndexedDB: page memory.
    window_.close();
    window_ = openArchiveWindow("memory");
    await clearArchive();
    fake.setHistory("me", ids(37));
    serveMatches(ids(37));
    expect(await run()).toMatchObject({ stop: "complete", exhausted: true, added: 37 });
    expect(await storedState()).toMatchObject({ deepOffset: 37, exhausted: true });
    fake.reset();
    fake.setHistory("me", ids(38));
    serveMatches(ids(38));
    expect(await run()).toMatchObject({ stop: "complete", added: 1 });
    expect(pageRequests().map((call) => new URL(call.url, fake.base).searchParams.get("start"))).toEqual([
      "0",
    ]);
  });

  it("walks a deep page again when one of its matches failed in passing", async () => {
    const history = Array.from({ length: 150 }, (_, index) => `EUW1_${1000 - index}`);
    fake.setHistory("me", history);
    serveMatches(history);
    fake.scriptOnce("/riot/match/EUW1_880", { status: 503 });
    expect(await run()).toMatchObject({ stop: "complete", added: 149, exhausted: false });
    expect(await storedState()).toMatchObject({ deepOffset: 100, exhausted: false, skipped: [] });

    expect(await run()).toMatchObject({ stop: "complete", added: 1, exhausted: true });
    const snapshot = await loadArchiveSnapshot("me");
    expect(snapshot?.matches.map((record) => record.matchId)).toContain("EUW1_880");
    expect(snapshot?.matches).toHaveLength(150);
    expect(snapshot?.state).toMatchObject({ deepOffset: 150, exhausted: true, skipped: [] });
  });

  it("skips a match for good only when the service does not have it or no record can be built", async () => {
    fake.setHistory("me", ["TR1_5", "TR1_4", "TR1_3", "TR1_2"]);
    serveMatches(["TR1_5"]);
    fake.setMatch("TR1_2", matchDocument("TR1_2", { players: DUO_PLAYERS.slice(1) }));
    fake.scriptOnce("/riot/match/TR1_4", { status: 503 });
    fake.scriptOnce("/riot/match/TR1_3", { status: 404 });
    fake.scriptOnce("/riot/match/TR1_5", { drop: true });
    expect(await run()).toMatchObject({ stop: "complete", added: 0 });
    expect((await storedState()).skipped).toEqual(["TR1_3", "TR1_2"]);

    fake.reset();
    fake.setHistory("me", ["TR1_5", "TR1_4", "TR1_3", "TR1_2"]);
    serveMatches(["TR1_5", "TR1_4"]);
    expect(await run()).toMatchObject({ added: 2 });
    expect(matchRequests().map((call) => call.path)).toEqual(["/riot/match/TR1_5", "/riot/match/TR1_4"]);
  });

  it("drops its buffer and writes no checkpoint when the archive is cleared during the run", async () => {
    fake.setHistory("me", ids(2));
    serveMatches(ids(2));
    let cleared = false;
    const clearing: BackfillProvider = {
      getRecentMatchIds: (puuid, count, start) => provider.getRecentMatchIds(puuid, count, start),
      getMatchTimeline: (matchId) => provider.getMatchTimeline(matchId),
      async getMatch(matchId) {
        const answer = await provider.getMatch(matchId);
        if (!cleared) {
          cleared = true;
          await clearArchive();
        }
        return answer;
      },
    };
    const result = await run({ provider: clearing });
    expect(result.added).toBe(2);
    expect(await archiveBackend().read(MATCHES_FILE)).toBe("");
    expect(await archiveBackend().read(STATE_FILE)).toBe("");
  });
});
