import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { installFakeBridge, type FakeAnswer, type FakeCall } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const SESSION = {
  gameId: 9001,
  localPlayerCellId: 3,
  myTeam: [
    { cellId: 0, assignedPosition: "top", championId: 86 },
    { cellId: 3, assignedPosition: "bottom", championId: 222 },
  ],
  theirTeam: [{ cellId: 5, assignedPosition: "", championId: 412 }],
  actions: [[{ type: "pick", actorCellId: 3, championId: 222, completed: true, isInProgress: false }]],
  timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 30_000 },
};
const PUUID = "q".repeat(78);

describe("main-window feeds in Chromium", () => {
  let session: ChromiumSession;
  let cdn: FakeCdn;
  let service: FakeStatsService;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [cdn, service] = await Promise.all([startFakeCdn(), startFakeStatsService()]);
    cdn.setVersions(["16.16.1", "16.15.1"]);
    session = await openChromium({ cdnBase: cdn.base });
  });
  afterEach(async () => {
    await pages[0]?.evaluate(() => localStorage.clear());
    await Promise.all(pages.splice(0).map((page) => page.close()));
    service.reset();
  });
  afterAll(async () => {
    await session?.close();
    await Promise.all([cdn?.close(), service?.close()]);
  });

  async function open(answers: Record<string, FakeAnswer> | null) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    if (answers) await page.addInitScript(installFakeBridge, { statsServiceUrl: service.base, answers });
    await page.goto(base);
    return { page, errors };
  }

  const bridgeCalls = (page: Page, cmd: string) =>
    page.evaluate(
      (name) =>
        (
          window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }
        ).__LUMENVAULT_FAKE__.calls.filter((call) => call.cmd === name),
      cmd,
    );

  it("follows champion select in the shell: draft page, presence, HUD pushes, account and statistics", async () => {
    const { page, errors } = await open({
      get_champ_select_status: {
        value: { connected: true, locked_champion_id: 222, cell_id: 3, queue_id: 420, raw: SESSION },
      },
      get_gameflow_phase: { value: "ChampSelect" },
      resolve_summoner_names: { value: {} },
      get_current_summoner: { value: { game_name: "Feeder", tag_line: "EUW", puuid: PUUID, summoner_id: 7 } },
      get_region_locale: { value: { region: "EUW", locale: "en_GB" } },
      update_discord_presence: { value: null },
      clear_discord_presence: { value: null },
      set_native_hud_modules: { value: null },
      set_native_hud_route: { value: null },
      set_native_hud_build: { value: null },
      set_autostart: { value: null },
    });
    await page.waitForSelector("[data-testid=draft-room][data-page=draft]", POLL);
    expect(await page.getAttribute(".lv-shell", "data-client-state")).toBe("champ-select");
    await expect
      .poll(async () => (await bridgeCalls(page, "update_discord_presence")).at(-1)?.args, POLL)
      .toMatchObject({
        state: "Champion Select · In Game",
        details: "Jinx · ADC",
        smallIcon: "lv_champselect",
      });
    const modules = await bridgeCalls(page, "set_native_hud_modules");
    expect(modules[0]?.args).toMatchObject({
      modules: { cs: true, jungleRoute: true, benchCorner: "top-right" },
    });
    const route = (await bridgeCalls(page, "set_native_hud_route"))[0]?.args as {
      steps: Array<{ label: string }>;
    };
    expect(route.steps.map((step) => step.label)).toEqual([
      "Red Buff",
      "Krugs",
      "Raptors",
      "Wolves",
      "Blue Buff",
      "Gromp",
      "Scuttle Crab",
    ]);
    expect((await bridgeCalls(page, "set_autostart"))[0]?.args).toEqual({ enabled: true });
    // The client's account becomes the linked account with its verified region.
    await page.waitForSelector(".lv-rail-account-name:text-is('Feeder')", POLL);
    expect(await page.textContent(".lv-rail-account-region")).toMatch(/^#EUW · /);
    const book = JSON.parse(
      (await page.evaluate(() => localStorage.getItem("lumenvault-accounts-v1"))) ?? "null",
    );
    expect(book.accounts[0]).toMatchObject({
      puuid: PUUID,
      region: "euw1",
      regionVerified: true,
      source: "lcu",
    });
    await expect
      .poll(
        () => service.calls().map((call) => call.url.split("&platform=")[0]?.split("?platform=")[0]),
        POLL,
      )
      .toEqual(
        expect.arrayContaining(["/stats/champions/BOTTOM?patch=16.16", `/stats/player/${PUUID}/BOTTOM`]),
      );
    await expect.poll(() => page.getAttribute(".lv-shell", "data-live-stats"), POLL).toBe("insufficient");
    expect(errors).toEqual([]);
  });

  it("links an account by Riot ID in the browser and shows the failure text when the service refuses", async () => {
    const { page, errors } = await open(null);
    await page.click(".home-chip-account", POLL);
    await page.waitForSelector(".lv-account-card", POLL);
    // Outside the shell no statistics service is configured: the link fails without a request.
    await page.click(".lv-account-welcome button");
    await page.fill(".lv-account-form input[name=riotId]", "Some One # TR1");
    await page.click(".lv-account-form button[type=submit]");
    await page.waitForSelector(".lv-account-error", POLL);
    expect(await page.textContent(".lv-account-error")).toBe(
      "Riot ID was not found or the service did not respond. Try again.",
    );
    expect(await page.evaluate(() => localStorage.getItem("lumenvault-accounts-v1"))).toBeNull();
    expect(service.calls()).toEqual([]);
    expect(errors).toEqual([]);
  });

  it("links an account by Riot ID through the statistics service inside the shell", async () => {
    // A failed champion-statistics fetch keeps the feed loading.
    service.script("/stats/champions/BOTTOM", { status: 500, body: { error: "down" } });
    const { page } = await open({ get_gameflow_phase: { value: null } });
    await page.click(".home-chip-account", POLL);
    await page.waitForSelector(".lv-account-card", POLL);
    await expect
      .poll(() => service.calls().filter((call) => call.path === "/stats/champions/BOTTOM").length, POLL)
      .toBeGreaterThan(0);
    expect(await page.getAttribute(".lv-shell", "data-live-stats")).toBe("loading");
    await page.click(".lv-account-welcome button");
    service.scriptOnce("/riot/account/Nobody/TR1", { status: 404, body: { error: "not found" } });
    await page.fill(".lv-account-form input[name=riotId]", "Nobody#TR1");
    await page.click(".lv-account-form button[type=submit]");
    await page.waitForSelector(".lv-account-error", POLL);
    await page.fill(".lv-account-form input[name=riotId]", "Some One#TR1");
    await page.click(".lv-account-form button[type=submit]");
    await page.waitForSelector(".lv-rail-account-name:text-is('Some One')", POLL);
    expect(await page.textContent(".lv-rail-account-region")).toMatch(/^#TR1 · /);
    expect(service.calls().map((call) => call.path)).toEqual(
      expect.arrayContaining(["/riot/account/Nobody/TR1", "/riot/account/Some%20One/TR1"]),
    );
    expect(await page.getAttribute(".lv-account-card", "data-account-status")).toBe("linked");
  });
});
