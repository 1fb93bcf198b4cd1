import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeBridgeOptions, type FakeCall } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const slot = (lane: string, champion: string, playerLabel: string) => ({ lane, champion, playerLabel });

const SNAPSHOT = () =>
  JSON.stringify({
    schemaVersion: 2,
    finalized: true,
    sessionId: "browser-1",
    createdAt: Date.now() - 60_000,
    draft: {
      patchVersion: "16.1",
      dataSource: "computed",
      mode: "Live Champ Select",
      playerRole: "Mid",
      playerRoleSource: "riot-position",
      localIntentChampion: null,
      championPool: [],
      allyTeam: [slot("Top", "garen", "A#1"), slot("Mid", "ahri", "Me#1")],
      enemyTeam: [slot("Mid", "lux", "nohash")],
      unassignedAllyChampions: [],
      unassignedEnemyChampions: [],
      allyTags: [],
      enemyTags: [],
      benchChampions: [],
      bans: [],
      isAram: false,
      modeKey: "aram",
    },
  });

const relicContext = (champion: string, mode: string) =>
  JSON.stringify({ champion, mode, planItems: [], planIsAp: false, ts: 1 });

describe("companion window views in Chromium", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");
  const pages: Page[] = [];

  beforeAll(async () => {
    session = await openChromium();
  });
  afterEach(async () => {
    await pages[0]?.evaluate(() => localStorage.clear());
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
  });

  async function open(path: string, storage: Record<string, string> = {}, bridge?: FakeBridgeOptions) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript((entries) => {
      if (sessionStorage.getItem("lv-test-seeded")) return;
      sessionStorage.setItem("lv-test-seeded", "1");
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, storage);
    if (bridge) await page.addInitScript(installFakeBridge, bridge);
    await page.goto(base + path);
    return { page, errors };
  }

  it("shows the loading board from the stored snapshot", async () => {
    const { page, errors } = await open("index.html?view=loading", {
      "lumenvault-loading-screen-snapshot": SNAPSHOT(),
    });
    await page.waitForSelector(".lv-loading[data-mode=aram]", POLL);
    expect(await page.textContent(".lv-load-card[data-local=true] .lv-load-champion")).toBe("AHRI");
    expect(await page.locator("[data-side=ally] .lv-load-card").count()).toBe(5);
    expect(await page.locator(".lv-load-plan").count()).toBe(0);
    expect(errors).toEqual([]);
  });

  it("follows the relic context another window writes", async () => {
    const { page, errors } = await open("index.html?view=relics", {
      "lumenvault-relic-context-v1": relicContext("Jinx", "mayhemClassic"),
    });
    await page.waitForSelector(".anvil-strip", POLL);
    expect(await page.textContent(".relic-window-context")).toContain("Jinx");
    const writer = await open("index.html?view=meta");
    await writer.page.evaluate(
      (text) => localStorage.setItem("lumenvault-relic-context-v1", text),
      relicContext("Ashe", "sr"),
    );
    await page.waitForSelector(".relic-window-empty", POLL);
    expect(errors).toEqual([]);
  });

  it("shows the stored skins and follows a new read another window stores", async () => {
    const skins = (names: string[]) =>
      JSON.stringify({
        v: 2,
        owner: "anon",
        ids: names.map((_, index) => 103001 + index),
        at: Date.now(),
        records: names.map((name, index) => ({
          id: 103001 + index,
          championId: 103,
          name,
          isBase: false,
          rarity: "kEpic",
        })),
      });
    const { page, errors } = await open("index.html?view=skins", {
      "lumenvault-skins-v1": skins(["Dynasty Ahri"]),
    });
    await page.waitForSelector(".lv-skins-window .lv-skin-tile", POLL);
    expect(await page.locator(".lv-skin-tile").count()).toBe(1);
    const writer = await open("index.html?view=meta");
    await writer.page.evaluate(
      (text) => localStorage.setItem("lumenvault-skins-v1", text),
      skins(["Dynasty Ahri", "Arcade Ahri"]),
    );
    await expect.poll(() => page.locator(".lv-skin-tile").count(), POLL).toBe(2);
    expect(errors).toEqual([]);
  });

  it("paints the colour-key overlay root #010203", async () => {
    const { page } = await open("index.html?view=overlay&colorkey=1");
    await page.waitForSelector(".lv-overlay", { ...POLL, state: "attached" });
    const colours = await page.evaluate(() =>
      [document.documentElement, document.body, document.getElementById("root")!].map(
        (element) => getComputedStyle(element).backgroundColor,
      ),
    );
    expect(colours).toEqual(["rgb(1, 2, 3)", "rgb(1, 2, 3)", "rgb(1, 2, 3)"]);
  });

  it("shows and places the ward overlay while the fake match has the trinket ready", async () => {
    const live = {
      overlay: {
        in_game: true,
        game_time: 200,
        champion: "Ahri",
        level: 5,
        trinket_item_id: 3340,
        trinket_ready: true,
        trinket_count: 1,
      },
      roster: { in_game: true, game_mode: "CLASSIC", game_time: 200, players: [] },
      objectives: [],
    };
    const { page, errors } = await open(
      "index.html?view=overlay&zone=ward",
      { "lumenvault-overlay-prefs": JSON.stringify({ wardReminder: true }) },
      {
        windowLabel: "overlay-ward",
        answers: {
          get_live_hud_data: { value: live },
          get_hud_settings: { error: "no client" },
          set_overlay_shown: { value: null },
          position_overlay: { value: null },
          log_hud_metrics: { value: null },
        },
      },
    );
    const calls = () =>
      page.evaluate(
        () => (window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }).__LUMENVAULT_FAKE__.calls,
      );
    await expect
      .poll(
        async () =>
          (await calls()).filter((call) => call.cmd === "position_overlay").map((call) => call.args.corner),
        POLL,
      )
      .toEqual(["trinket"]);
    const shown = (await calls())
      .filter((call) => call.cmd === "set_overlay_shown")
      .map((call) => call.args.shown);
    // The test build runs React's development checks, which mount the view twice; each mount
    // starts hidden, and only the live view asks to be shown.
    expect(shown[0]).toBe(false);
    expect(shown.filter((value) => value === true)).toHaveLength(1);
    expect(shown.at(-1)).toBe(true);
    expect(errors).toEqual([]);
  });
});
