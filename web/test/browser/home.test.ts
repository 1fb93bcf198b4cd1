// The home dashboard through the whole frame in Chromium: a seeded archive and LP ledger behind
// the fake native bridge, the fake statistics service for the alert, Clash and meta card.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, inject, it } from "vitest";
import type { MatchRecord } from "../../src/archive/recordTypes";
import { installFakeBridge } from "../fakeBridge";
import { matchDetail, matchTimeline, OWN_PUUID } from "../history/matchFixtures";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { INSTALL_ID_KEY } from "../../src/stats/installId";
import { archiveRecord } from "../uploads/archiveRecords";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const PUUID = "p".repeat(78);
const HOUR = 3_600_000;
const NEWEST = 1_760_000_000_000;

// Newest first: the promoted match is the newest one.
const RECORDS: MatchRecord[] = Array.from({ length: 12 }, (_, index) =>
  archiveRecord({
    matchId: `TR1_${900 - index}`,
    owner: PUUID,
    ts: NEWEST - index * HOUR,
    win: index < 6 ? index !== 1 : index % 3 === 0,
    champion: index % 2 === 0 ? "Jinx" : "Caitlyn",
    championId: index % 2 === 0 ? 222 : 51,
    allies: index < 6 ? ["Thresh", "Ahri"] : ["Lux", "Ahri"],
    damage: { physical: 20_000, magic: 3_000, true: 1_000 },
  }),
);
const matchEnd = NEWEST + 1800 * 1000;
const LP_LINES = [
  { ts: matchEnd - HOUR / 2, tier: "GOLD", division: "II", lp: 90, wins: 10, losses: 8 },
  { ts: matchEnd + 60_000, tier: "GOLD", division: "I", lp: 5, wins: 11, losses: 8 },
].map((sample) => JSON.stringify({ v: 1, owner: PUUID, queueType: "RANKED_SOLO_5x5", ...sample }));

const STATUS = {
  id: "TR1",
  maintenances: [],
  incidents: [
    {
      incident_severity: "warning",
      titles: [
        { locale: "tr_TR", content: "mesajın çevrilmesi bekleniyor" },
        { locale: "en_US", content: "Ranked queue delays" },
      ],
    },
  ],
};

describe("home dashboard in Chromium", () => {
  let fake: FakeStatsService;
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [fake, session] = await Promise.all([startFakeStatsService(), openChromium()]);
  });
  // A page left open goes on syncing and asking the shared service; a cleared store gives the next
  // page an install id of its own.
  afterEach(async () => {
    await pages[0]?.evaluate(() => localStorage.clear());
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
    await fake?.close();
  });
  beforeEach(() => {
    fake.reset();
    fake.setHistory(PUUID, []);
    fake.script("/riot/status", { status: 200, body: STATUS });
    fake.script(`/riot/clash/${PUUID}`, {
      status: 200,
      body: [
        { position: "BOTTOM", team: { name: "<b>x</b>", abbreviation: "BX", players: [1, 2, 3, 4, 5] } },
      ],
    });
  });

  async function openHome(): Promise<{ page: Page; errors: string[] }> {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: fake.base,
      answers: {
        get_gameflow_phase: { value: "Lobby" },
        get_current_summoner: { value: { game_name: "Ada", tag_line: "TR1", puuid: PUUID, summoner_id: 1 } },
        get_own_match_history: { value: null },
      },
    });
    await page.addInitScript(installPageArchive, {
      "matches-v1.ndjson": `${RECORDS.map((record) => JSON.stringify(record)).join("\n")}\n`,
      "lp-v1.ndjson": `${LP_LINES.join("\n")}\n`,
    });
    await page.goto(base);
    await page.waitForSelector(".home-dashboard[data-page=home]", POLL);
    return { page, errors };
  }

  it("shows every section from the seeded archive, the LP change, the alert and the Clash team as text", async () => {
    const { page, errors } = await openHome();
    await page.waitForSelector(".dash-matches li[data-match-id=TR1_900] .dash-match-lp", POLL);
    expect(await page.textContent(".dash-matches li[data-match-id=TR1_900] .dash-match-lp")).toBe("+15 LP");
    expect(await page.locator(".dash-matches li").count()).toBe(8);
    await page.waitForSelector(".home-chip-server", POLL);
    expect(await page.textContent(".home-chip-server .home-chip-value")).toBe("Ranked queue delays");
    await page.waitForSelector("[data-testid=home-clash]", POLL);
    expect(await page.textContent(".home-clash-team")).toBe("<b>x</b> · BX");
    expect(await page.locator(".home-clash-team b").count()).toBe(0);
    await page.waitForSelector("[data-testid=dash-meta] .dash-meta-rows li", POLL);
    for (const section of [
      "home-profile",
      "dash-lanes",
      "dash-damage",
      "dash-champions",
      "dash-rank",
      "champion-memory",
      "duo-synergy",
    ]) {
      expect(await page.locator(`[data-testid=${section}]`).count(), section).toBe(1);
    }
    expect(await page.locator("[data-testid=patch-pulse], [data-testid=patch-notes-card]").count()).toBe(1);
    expect(await page.textContent(".home-chip-account .home-chip-value")).toBe("Ada#TR1");
    // The chip reads "Syncing…" while the archive sync runs, then the count.
    await expect.poll(() => page.textContent(".home-chip-archive .home-chip-value"), POLL).toBe("12 matches");
    expect(await page.locator(".home-trend-tile").count()).toBe(4);
    expect(errors).toEqual([]);
  });

  it("opens the account panel from the account chip and a match in the history page", async () => {
    const { page } = await openHome();
    expect(await page.locator(".lv-account-card").count()).toBe(0);
    await page.click(".home-chip-account");
    await page.waitForSelector(".lv-account-card", POLL);
    expect(await page.textContent(".home-chip-account .home-chip-action")).toBe("Kapat");
    await page.waitForSelector(".dash-matches li[data-match-id=TR1_899] button", POLL);
    await page.click(".dash-matches li[data-match-id=TR1_899] button");
    await expect.poll(() => page.getAttribute(".lv-shell", "data-section"), POLL).toBe("history");
    expect(await page.getAttribute(".lv-shell", "data-history-focus")).toBe("TR1_899");
  });

  it("asks for each of its first loads once, and the coach card's once more for the history page", async () => {
    const { page, errors } = await openHome();
    await page.waitForSelector("[data-testid=home-clash]", POLL);
    // Requests of an earlier case's page can still arrive: only this page's count.
    const installId = await page.evaluate((key) => localStorage.getItem(key), INSTALL_ID_KEY);
    const asked = (prefix: string) =>
      fake
        .calls()
        .filter((call) => call.url.startsWith(prefix) && call.headers["x-lv-install-id"] === installId)
        .length;
    const recent = `/riot/matches/${PUUID}?count=5&`;
    // The home page starts its coach load after it has shown; a page left before that never asks.
    await expect.poll(() => asked(recent), POLL).toBe(1);
    await page.click(".lv-rail-item[data-page=history]");
    await page.waitForSelector("[data-testid=coach-card]:not([data-status=loading])", POLL);
    expect(asked("/riot/status?")).toBe(1);
    expect(asked(`/riot/clash/${PUUID}?`)).toBe(1);
    expect(asked(`/riot/league/${PUUID}?`)).toBe(1);
    // The coach's recent matches are keyed by the page: home once, history once.
    await expect.poll(() => asked(recent), POLL).toBe(2);
    expect(errors).toEqual([]);
  });

  it("puts the coach card above the history list and reviews the expanded match with a two-axis chart", async () => {
    const own = (value: unknown) => JSON.parse(JSON.stringify(value).replaceAll(OWN_PUUID, PUUID)) as unknown;
    fake.setHistory(PUUID, ["TR1_900"]);
    fake.setMatch("TR1_900", own(matchDetail("TR1_900")));
    fake.setTimeline("TR1_900", own(matchTimeline("TR1_900")));
    const { page, errors } = await openHome();
    await page.click(".lv-rail-item[data-page=history]");
    await page.waitForSelector(".history-aggregate-header [data-testid=coach-card][data-status=ready]", POLL);
    expect(await page.locator(".history-aggregate-header .progress-strip").count()).toBe(1);
    await page.click(".lv-history-row[data-match-id=TR1_900]");
    await page.waitForSelector("[data-testid=match-review] [data-testid=review-chart]", POLL);
    expect(await page.locator("[data-testid=match-review] svg .review-axis-cs").count()).toBe(1);
    expect(await page.locator("[data-testid=match-review] svg .review-axis-gold").count()).toBe(1);
    expect(await page.textContent("[data-testid=match-review] .review-axis-minutes")).toContain("10'");
    expect(await page.getAttribute("[data-testid=match-review]", "data-source")).toBe("live-match");
    expect(fake.calls().some((call) => call.path === `/stats/timeline/TR1_900/${PUUID}`)).toBe(true);
    expect(errors).toEqual([]);
  });
});
