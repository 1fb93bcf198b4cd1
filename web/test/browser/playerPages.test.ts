// The profile, match history and collection pages of the real bundle in Chromium, fed by the fake
// bridge, the page's archive files and the loopback statistics service.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../fakeBridge";
import { matchDetail, matchTimeline, OWN_PUUID } from "../history/matchFixtures";
import { INSTALL_ID_KEY } from "../../src/stats/installId";
import { record } from "../personal/records";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const MARKUP = "<img src=x onerror=window.__skinMarkupRan=1>";
const NOW = Date.now();
const LINES = [0, 1, 2]
  .map((at) =>
    JSON.stringify(
      record(900 + at, {
        owner: OWN_PUUID,
        ts: NOW - (at + 1) * 3_600_000,
        deaths: 3,
        ownPid: 1,
        champion: "Ahri",
      }),
    ),
  )
  .join("\n");

const skinEntry = (id: number, name: string, owned: boolean) => ({
  id,
  championId: 103,
  name,
  owned,
  rarity: "kEpic",
});

describe("player pages in Chromium", () => {
  let service: FakeStatsService;
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [service, session] = await Promise.all([startFakeStatsService(), openChromium()]);
    service.setHistory(OWN_PUUID, []);
    service.setMatch("TR1_900", matchDetail("TR1_900"));
    service.setTimeline("TR1_900", matchTimeline("TR1_900"));
  });
  afterEach(async () => {
    await pages[0]?.evaluate(() => localStorage.clear());
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
    await service?.close();
  });

  async function open() {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: service.base,
      answers: {
        get_gameflow_phase: { value: "Lobby" },
        get_current_summoner: {
          value: { game_name: "Pages", tag_line: "TR1", puuid: OWN_PUUID, summoner_id: 1 },
        },
        get_own_match_history: { value: null },
        get_owned_skins_detailed: {
          value: [{ id: 103001, championId: 103, name: MARKUP, isBase: false, rarity: "kLegendary" }],
        },
        get_current_ranked_stats: {
          value: {
            queues: [
              {
                queueType: "RANKED_SOLO_5x5",
                tier: "GOLD",
                division: "I",
                leaguePoints: 20,
                wins: 3,
                losses: 2,
              },
            ],
          },
        },
        get_skin_collection: {
          value: [skinEntry(103001, MARKUP, true), skinEntry(103002, "Midnight Ahri", false)],
        },
        get_ward_skin_collection: { value: [{ id: 3, name: "Bee Ward", owned: true }] },
        marks_read: { value: null },
        marks_write: { value: null },
      },
    });
    await page.addInitScript(installPageArchive, { "matches-v1.ndjson": `${LINES}\n` });
    await page.goto(base);
    await page.waitForSelector(".lv-rail", POLL);
    return { page, errors };
  }

  const show = async (page: Page, id: string) => {
    await page.click(`.lv-rail-item[data-page=${id}]`);
    await page.waitForSelector(`.lv-workspace-body [data-page=${id}]`, POLL);
  };

  it("shows the profile's standing and skins, with markup in a skin name as text", async () => {
    const { page, errors } = await open();
    await show(page, "profile");
    await page.waitForSelector(".lv-profile-ranked[data-ranked=solo]", POLL);
    expect(await page.textContent(".lv-ranked-record")).toBe("3W 2L · 60% WR");
    await page.waitForSelector(".lv-skin-tile", POLL);
    expect(await page.textContent(".lv-skin-tile-name")).toBe(MARKUP);
    expect(
      await page.evaluate(() => (window as { __skinMarkupRan?: number }).__skinMarkupRan),
    ).toBeUndefined();
    expect(await page.getAttribute(".lv-skin-summary", "data-estimated-rp")).toBe("1820");
    expect(errors).toEqual([]);
  });

  it("opens a history row into its detail with the death map", async () => {
    const { page, errors } = await open();
    await show(page, "history");
    await page.waitForSelector(".lv-history-row[data-match-id=TR1_900]", POLL);
    await page.click(".lv-history-row[data-match-id=TR1_900]");
    await page.waitForSelector(".lv-history-opened[data-detail-state=loaded]", POLL);
    expect(await page.locator(".lv-team-board").count()).toBe(2);
    await page.waitForSelector(".lv-death-map[data-death-points='3']", POLL);
    await page.click(".lv-death-pin >> nth=0");
    expect(await page.textContent(".lv-death-map-side")).toContain("Killed by Zed");
    // The file's pages share the service and each page's own match sync may ask for the match too:
    // only this page's requests count, told apart by the install id it sends.
    const installId = await page.evaluate((key) => localStorage.getItem(key), INSTALL_ID_KEY);
    const ownRequests = service
      .calls()
      .filter((call) => call.path === "/riot/match/TR1_900" && call.headers["x-lv-install-id"] === installId);
    expect(ownRequests).toHaveLength(1);
    expect(errors).toEqual([]);
  });

  it("refreshes the collection and replaces the list", async () => {
    const { page, errors } = await open();
    await show(page, "collection");
    await page.waitForSelector(".lv-collection[data-loading=false] .lv-collection-skin", POLL);
    const names = () => page.locator(".lv-collection-name").allTextContents();
    expect(await names()).toEqual([MARKUP, "Midnight Ahri"]);
    expect(
      await page.evaluate(() => (window as { __skinMarkupRan?: number }).__skinMarkupRan),
    ).toBeUndefined();
    await page.evaluate(() =>
      (window as unknown as { __LUMENVAULT_FAKE__: FakeBridgeHandle }).__LUMENVAULT_FAKE__.setAnswer(
        "get_skin_collection",
        { value: [{ id: 103005, championId: 103, name: "Arcade Ahri", owned: true, rarity: "kLegendary" }] },
      ),
    );
    await page.click(".lv-collection-refresh");
    await expect.poll(names, POLL).toEqual(["Arcade Ahri"]);
    expect(errors).toEqual([]);
  });
});
