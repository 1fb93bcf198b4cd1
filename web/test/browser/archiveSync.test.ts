// The frame's archive sync in Chromium against the fake statistics service: every saved account of
// the book is filled at the paced rate, the player's first, the other with its own region.
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { DUO_PLAYERS, matchDocument } from "../archive/matchDocuments";
import { installFakeBridge } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const PLAYER = "a".repeat(78);
const SECOND = "b".repeat(78);
// The sync starts 6 s after the frame settles and keeps 1.3 s between requests.
const SYNC_WAIT = { timeout: 45_000, interval: 250 };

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

    // The sync's own requests: history pages, matches and timelines. The home page's coach card
    // asks for the five most recent matches and their timelines on its own, unpaced, before the
    // sync starts: the sync's requests begin with its first history page of another size.
    const historyPath = /^\/riot\/(matches|match|timeline)\//;
    const calls = service.calls().filter((call) => historyPath.test(call.path));
    const countOf = (url: string) => new URL(url, service.base).searchParams.get("count");
    const firstOfSync = calls.findIndex(
      (call) => call.path.startsWith("/riot/matches/") && countOf(call.url) !== "5",
    );
    expect(firstOfSync).toBeGreaterThanOrEqual(0);
    const requests = calls.slice(firstOfSync);
    const platformOf = (url: string) => new URL(url, service.base).searchParams.get("platform");
    const second = requests.filter((call) => call.url.includes(SECOND) || call.path === "/riot/match/KR_9");
    expect(second.length).toBeGreaterThan(0);
    expect(second.every((call) => platformOf(call.url) === "kr")).toBe(true);
    // Paced: exact gaps are checked with a test clock elsewhere; here arrivals on a loaded machine
    // jitter, so the mean gap of each account's run stands for the pace.
    for (const platform of ["kr", platformOf(requests[0]!.url)]) {
      const arrivals = requests.filter((call) => platformOf(call.url) === platform).map((call) => call.at);
      expect(arrivals.length).toBeGreaterThan(1);
      const meanGap = (arrivals.at(-1)! - arrivals[0]!) / (arrivals.length - 1);
      expect(meanGap).toBeGreaterThanOrEqual(1000);
    }
    expect(errors).toEqual([]);
    await page.close();
  });
});
