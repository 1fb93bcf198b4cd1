// How each game-window view is opened for its picture: the address, the window's own size, the
// stored records and the shell's answers it starts from, and the element the picture shows.
import { installFakeBridge, type FakeBridgeOptions } from "../../fakeBridge";
import type { BrowserContext, Page } from "playwright-core";
import { POLL } from "../chromium";
import { startMatchOnDraftPage } from "../matchStart";
import { MATCH_TIME, champSelect, liveMatch, loadingSnapshot, relicContext, storedSkins } from "./fakeMatch";

export interface GameWindowView {
  name: string;
  path: string;
  size: { width: number; height: number };
  storage?: Record<string, string>;
  bridge?: FakeBridgeOptions;
  /** What the picture shows; the whole window when absent. */
  element?: string;
  /** Present once the view has drawn its content; the pictured element when absent. */
  ready?: string;
  /** Brings the page to the state pictured, once it has loaded. */
  reach?: (page: Page) => Promise<void>;
  /** Transparent windows are pictured without a background. */
  transparent?: boolean;
}

const overlayAnswers = (label: string): FakeBridgeOptions => ({
  windowLabel: label,
  answers: {
    get_live_hud_data: { value: liveMatch() },
    get_hud_settings: { error: "no client" },
    get_gameflow_phase: { value: "InProgress" },
    is_scoreboard_key_held: { value: true },
    set_overlay_shown: { value: null },
    position_overlay: { value: null },
    log_hud_metrics: { value: null },
    "plugin:window|set_position": { value: null },
    "plugin:window|set_size": { value: null },
    "plugin:window|scale_factor": { value: 1 },
    "plugin:event|listen": { value: 1 },
  },
});

const overlay = (
  zone: string,
  label: string,
  size: GameWindowView["size"],
  prefs: object,
  ready?: string,
): GameWindowView => ({
  name: `overlay-${zone}`,
  path: `index.html?view=overlay&zone=${zone}`,
  size,
  storage: { "lumenvault-overlay-prefs": JSON.stringify(prefs) },
  bridge: overlayAnswers(label),
  element: ".lv-overlay-content",
  ready,
  transparent: true,
});

// The match starts on the draft page: champion select ends and the game is in progress.
async function startMatch(page: Page) {
  await page.waitForSelector(".lv-shell[data-client-state=champ-select]", POLL);
  await startMatchOnDraftPage(page);
  await page.waitForSelector(".lv-ingame-loadout[data-selected-path=draft_best]", POLL);
}

export const GAME_WINDOW_VIEWS: readonly GameWindowView[] = [
  {
    name: "loading",
    path: "index.html?view=loading",
    size: { width: 1480, height: 648 },
    storage: { "lumenvault-loading-screen-snapshot": loadingSnapshot() },
    ready: ".lv-loading[data-mode=sr] .lv-load-notes",
  },
  {
    name: "relics",
    path: "index.html?view=relics",
    size: { width: 460, height: 720 },
    storage: { "lumenvault-relic-context-v1": relicContext() },
    ready: ".relic-window .anvil-strip",
  },
  {
    name: "skins",
    path: "index.html?view=skins",
    size: { width: 1080, height: 760 },
    storage: { "lumenvault-skins-v1": storedSkins() },
    ready: ".lv-skins-window .lv-skin-tile",
  },
  {
    name: "companion",
    path: "",
    size: { width: 1440, height: 900 },
    element: ".lv-ingame",
    bridge: {
      answers: {
        get_champ_select_status: {
          value: { connected: true, locked_champion_id: 222, cell_id: 3, queue_id: 420, raw: champSelect() },
        },
        get_gameflow_phase: { value: "ChampSelect" },
        resolve_summoner_names: { value: {} },
        set_native_hud_modules: { value: null },
        set_native_hud_route: { value: null },
        set_native_hud_build: { value: null },
      },
    },
    reach: startMatch,
  },
  {
    name: "hud-settings",
    path: "",
    size: { width: 1440, height: 900 },
    element: ".lv-hud-page",
    bridge: {
      answers: {
        get_gameflow_phase: { value: null },
        native_hud_enabled: { value: true },
        get_native_hud_compatibility: {
          value: { presentMode: "borderless", exclusiveFullscreen: false, modeDetectionFailed: false },
        },
        get_native_hud_layout: { value: {} },
        set_native_hud_modules: { value: null },
        set_native_hud_layout: { value: null },
        set_native_hud_fixed: { value: null },
      },
    },
    reach: async (page) => {
      await page.click(".lv-rail-item[data-page=overlay]");
      await page.waitForSelector(".lv-hud-status [data-tone=good]", POLL);
    },
  },
  // The card's gold lines count once the item prices have loaded.
  overlay(
    "card",
    "overlay",
    { width: 232, height: 300 },
    { cs: true, kda: true, itemValue: true, objectives: true },
    ".lv-ov-card [data-row=team] em[data-sign=up]",
  ),
  overlay("skill", "overlay-skill", { width: 60, height: 60 }, { skill: true, skillStyle: "static" }),
  overlay("ward", "overlay-ward", { width: 60, height: 60 }, { wardReminder: true }),
  overlay("map", "overlay-map", { width: 285, height: 285 }, { minimapTimers: true }),
  overlay("tab", "overlay-tab", { width: 300, height: 460 }, { itemValue: true }),
];

/** Opens the view as its window shows it, settled: fonts, images and entrance animations done. */
export async function openGameWindowView(
  context: BrowserContext,
  base: string,
  view: GameWindowView,
  language = "en",
): Promise<{ page: Page; errors: string[] }> {
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewportSize(view.size);
  // Entrance animations end where they rest; the picture shows that rest.
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.clock.setFixedTime(new Date(MATCH_TIME));
  await page.addInitScript(
    ({ entries, language }) => {
      if (sessionStorage.getItem("lv-test-seeded")) return;
      sessionStorage.setItem("lv-test-seeded", "1");
      localStorage.setItem("lumenvault-last-seen-version", "0.1.160");
      localStorage.setItem("morvale-locale", language);
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    },
    { entries: view.storage ?? {}, language },
  );
  if (view.bridge) await page.addInitScript(installFakeBridge, view.bridge);
  await page.goto(base + view.path);
  await view.reach?.(page);
  await page.waitForSelector(view.ready ?? view.element ?? "body", POLL);
  // A page longer than its window is pictured whole, at the window's width, without scrolling
  // under the frame's sticky bar.
  const height = await page.evaluate(() => document.documentElement.scrollHeight);
  if (height > view.size.height) await page.setViewportSize({ width: view.size.width, height });
  // Pictures below the window's fold load once the grown window shows them.
  await page.waitForFunction(
    () =>
      document.fonts.status === "loaded" &&
      [...document.images].every((image) => image.complete) &&
      document.querySelector("[data-testid=image-shimmer]") === null,
    undefined,
    POLL,
  );
  return { page, errors };
}
