// The frame's archive sync in Chromium against the fake statistics service: every saved account of
// the book is filled at the paced rate, the player's first, the other with its own region.
// Arrivals at the service carry each request's own delay on a loaded machine, so the pace is read
// from the instants the page sends them.
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { PACE_MS } from "../../src/archive/requestPacer";
import { DUO_PLAYERS, matchDocument } from "../archive/matchDocuments";
import { installFakeBridge } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const PLAYER = "a".repeat(78);
const SECOND = "b".repeat(78);
// The sync starts 6 s after the frame settles and keeps 1.3 s between requests.
const SYNC_WAIT = { timeout: 45_000, interval: 250 };
// The page reads the time when fetch is called, just after the pacer read it for the same request:
// only a stall between those two readings could show a gap below the pace.
const STALL_ALLOWANCE_MS = 300;
const SYNC_PATH = /\/riot\/(matches|match|timeline)\//;

/** Runs in the page: keeps the page clock's instant and the address of every history request. */
function recordHistorySends(pattern: string): void {
  const sends: Array<{ at: number; url: string }> = [];
  (window as unknown as { __HISTORY_SENDS__: typeof sends }).__HISTORY_SENDS__ = sends;
  const historyPath = new RegExp(pattern);
  const pageFetch = window.fetch.bind(window);
  window.fetch = (input, init) => {
    const url = input instanceof Request ? input.url : String(input);
    if (historyPath.test(url)) sends.push({ at: Date.now(), url });
    return pageFetch(input, init);
  };
}

describe("archive sync of the frame in Chromium", () => {
  let session: ChromiumSession;
  let service: FakeStatsService;

  beforeAll(async () => {
    [session, service] = await Promise.all([openChromium(), startFakeStatsService()]);
  });
  afterAll(async () => {
    await session?.close();
    await service?.close();
  });

  function serveHistory(owner: string, matchIds: string[]): void {
    service.setHistory(owner, matchIds);
    const players = DUO_PLAYERS.map((player, index) => (index === 0 ? { ...player, puuid: owner } : player));
    for (const matchId of matchIds) service.setMatch(matchId, matchDocument(matchId, { players }));
  }

  it("fills the archive for both saved accounts with a checkpoint each", async () => {
    serveHistory(PLAYER, ["EUW1_2", "EUW1_1"]);
    serveHistory(SECOND, ["KR_9"]);
    // The home page's coach card asks for the player's five newest matches on its own, unpaced; an
    // empty answer keeps its match and timeline requests out of the sync's.
    service.script(`/riot/matches/${PLAYER}?count=5`, { status: 200, body: [] });
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const book = {
      v: 1,
      activePuuid: PLAYER,
      accounts: [
        { puuid: PLAYER, gameName: "Player", tagLine: "EUW", region: "euw1", lastActiveAt: 2, source: "lcu" },
        {
          puuid: SECOND,
          gameName: "Second",
          tagLine: "KR1",
          region: "kr",
          lastActiveAt: 1,
          source: "manual",
        },
      ],
    };
    await page.addInitScript((text) => {
      localStorage.setItem("lumenvault-last-seen-version", "0.1.160");
      localStorage.setItem("lumenvault-accounts-v1", text);
    }, JSON.stringify(book));
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: service.base,
      answers: {
        get_gameflow_phase: { value: "Lobby" },
        get_current_summoner: {
          value: { game_name: "Player", tag_line: "EUW", puuid: PLAYER, summoner_id: 1 },
        },
        get_own_match_history: { value: [] },
      },
    });
    await page.addInitScript(installPageArchive, {});
    await page.addInitScript(recordHistorySends, SYNC_PATH.source);
    await page.goto(inject("pageBase"));

    const checkpoints = () =>
      page.evaluate(async () => {
        const bridge = (
          window as unknown as { __LUMENVAULT__: { invoke(cmd: string, args: unknown): Promise<string> } }
        ).__LUMENVAULT__;
        const text = await bridge.invoke("archive_read", { name: "state-v1.json" });
        const byOwner = (text ? JSON.parse(text).byOwner : null) ?? {};
        return Object.fromEntries(
          Object.entries(byOwner as Record<string, { deepOffset: number; exhausted: boolean }>).map(
            ([owner, state]) => [owner.slice(0, 1), [state.deepOffset, state.exhausted]],
          ),
        );
      });
    await expect.poll(checkpoints, SYNC_WAIT).toEqual({ a: [2, true], b: [1, true] });

    const address = (url: string) => new URL(url, service.base);
    const syncOnly = (url: string) => address(url).searchParams.get("count") !== "5";
    const sends = await page.evaluate(
      () =>
        (window as unknown as { __HISTORY_SENDS__: Array<{ at: number; url: string }> }).__HISTORY_SENDS__,
    );
    const sent = sends.filter((send) => syncOnly(send.url));
    const arrived = service.calls().filter((call) => SYNC_PATH.test(call.path) && syncOnly(call.url));
    expect(arrived.map((call) => call.url)).toEqual(
      sent.map((send) => address(send.url).pathname + address(send.url).search),
    );
    // The player's run first, then the other account's against its own region.
    const platforms = sent.map((send) => address(send.url).searchParams.get("platform"));
    const switchAt = platforms.indexOf("kr");
    expect(switchAt).toBeGreaterThan(1);
    expect(new Set(platforms.slice(0, switchAt)).size).toBe(1);
    expect(platforms.slice(switchAt).every((platform) => platform === "kr")).toBe(true);
    expect(sent.slice(switchAt).map((send) => address(send.url).pathname)).toContain("/riot/match/KR_9");
    // Paced, the switch between the accounts included.
    const gaps = sent.slice(1).map((send, index) => send.at - sent[index]!.at);
    expect(gaps.filter((gap) => gap < PACE_MS - STALL_ALLOWANCE_MS)).toEqual([]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
