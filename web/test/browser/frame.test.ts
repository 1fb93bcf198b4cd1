import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeBridgeOptions } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const PAGES = [
  ["home", "Home"],
  ["draft", "Draft"],
  ["champions", "Champions"],
  ["meta", "Meta"],
  ["synergy", "Synergy"],
  ["arena", "Arena"],
  ["aram", "ARAM"],
  ["guide", "Guide"],
  ["history", "History"],
  ["collection", "Collection"],
  ["profile", "Profile"],
  ["overlay", "Overlay"],
  ["settings", "Settings"],
] as const;

// A small champion-select session as the built-in one looks: the local player on bottom, one
// pick locked, the timer in the pick phase.
const SESSION = {
  gameId: 0,
  localPlayerCellId: 3,
  myTeam: [
    { cellId: 0, assignedPosition: "top", championId: 86 },
    { cellId: 3, assignedPosition: "bottom", championId: 222 },
  ],
  theirTeam: [{ cellId: 5, assignedPosition: "", championId: 412 }],
  actions: [[{ type: "pick", actorCellId: 3, championId: 222, completed: true, isInProgress: false }]],
  timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 30_000 },
};

describe("app frame in Chromium", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  async function open(path = "", options?: { bridge?: FakeBridgeOptions; storage?: Record<string, string> }) {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    if (options?.storage) {
      await page.addInitScript((entries) => {
        if (sessionStorage.getItem("lv-test-seeded")) return;
        sessionStorage.setItem("lv-test-seeded", "1");
        for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
      }, options.storage);
    }
    if (options?.bridge) await page.addInitScript(installFakeBridge, options.bridge);
    await page.goto(base + path);
    return { page, errors };
  }

  const clearStorage = async (page: Page) => page.evaluate(() => localStorage.clear());

  it("shows the rail, the header and each page slot, switching pages from the rail", async () => {
    const { page, errors } = await open("", { storage: { "lumenvault-last-seen-version": "0.1.160" } });
    await page.waitForSelector(".lv-rail", POLL);
    expect(await page.locator(".lv-rail-item").count()).toBe(13);
    expect(await page.textContent(".lv-rail-account-name")).toBe("Demo mode");
    expect(await page.textContent(".lv-rail-version")).toBe("APP V.0.1.160");
    expect(await page.getAttribute(".lv-shell", "data-client-state")).toBe("browser-preview");
    for (const [id, title] of PAGES) {
      await page.click(`.lv-rail-item[data-page=${id}]`);
      await page.waitForSelector(`.lv-workspace-body [data-page=${id}]`, POLL);
      expect(await page.getAttribute(".lv-shell", "data-section")).toBe(id);
      expect(await page.textContent("h1")).toBe(title);
      expect(await page.locator("h1").count()).toBe(1);
      expect(await page.getAttribute(`.lv-rail-item[data-page=${id}]`, "aria-current")).toBe("page");
    }
    await page.click(".lv-rail-item[data-page=draft]");
    const draft = page.locator("[data-testid=draft-room][data-page=draft]");
    await draft.waitFor(POLL);
    expect(await draft.getAttribute("data-draft-mode")).toBe("Demo Draft Simulation");
    expect(errors).toEqual([]);
    await clearStorage(page);
    await page.close();
  });

  // From the smallest window the main window allows up to a full-HD screen, on the narrow and on
  // the wide rail.
  it.each([
    [1100, 720],
    [1440, 900],
    [1920, 1080],
  ])("fits the header and the rail into a %i×%i window without overlaps", async (width, height) => {
    const { page, errors } = await open("", { storage: { "lumenvault-last-seen-version": "0.1.160" } });
    await page.setViewportSize({ width, height });
    await page.waitForSelector(".lv-rail-account", POLL);
    const controls = await page.$$eval(
      [
        ".lv-rail-logo",
        ".lv-rail-brand-text",
        ".lv-rail-heading",
        ".lv-rail-item",
        ".lv-rail-account",
        ".lv-page-search",
        ".lv-page-header button",
      ].join(", "),
      (elements) =>
        elements
          .filter((element) => getComputedStyle(element).display !== "none")
          .map((element) => {
            const box = element.getBoundingClientRect();
            const name = `${element.className} ${element.getAttribute("data-page") ?? ""}`.trim();
            return { name, left: box.left, top: box.top, right: box.right, bottom: box.bottom };
          }),
    );
    expect(controls.length).toBeGreaterThanOrEqual(16);
    const outside = controls.filter(
      (box) => box.left < 0 || box.top < 0 || box.right > width || box.bottom > height,
    );
    expect(outside).toEqual([]);
    const overlaps: string[] = [];
    controls.forEach((a, index) => {
      for (const b of controls.slice(index + 1)) {
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (across > 0.5 && down > 0.5) overlaps.push(`${a.name} / ${b.name}`);
      }
    });
    expect(overlaps).toEqual([]);
    expect(errors).toEqual([]);
    await clearStorage(page);
    await page.close();
  });

  it.each(["overlay", "loading", "draft", "meta", "skins", "relics"])(
    "shows the %s view by its address",
    async (view) => {
      const { page, errors } = await open(`index.html?view=${view}`);
      await page.waitForSelector(`.lv-view[data-view=${view}]`, { ...POLL, state: "attached" });
      expect(await page.locator(".lv-rail").count()).toBe(0);
      const classes = await page.evaluate(() => [
        document.documentElement.className,
        document.body.className,
      ]);
      const mode = view === "overlay" ? "overlay-mode" : view === "loading" ? "loading-mode" : "";
      expect(classes).toEqual([mode, mode]);
      if (mode !== "") {
        const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        expect(background).toBe("rgba(0, 0, 0, 0)");
      }
      expect(errors).toEqual([]);
      await page.close();
    },
  );

  it("filters pages with Ctrl+K and opens the chosen one", async () => {
    const { page } = await open("", { storage: { "lumenvault-last-seen-version": "0.1.160" } });
    await page.waitForSelector(".lv-rail", POLL);
    await page.keyboard.press("Control+k");
    const dialog = page.getByRole("dialog", { name: "Go to page" });
    await dialog.waitFor(POLL);
    const shown = () =>
      page.$$eval(".lv-command-item", (items) => items.map((item) => item.getAttribute("data-page")));
    expect((await shown()).length).toBe(13);
    await page.keyboard.type("  TIER ");
    expect(await shown()).toEqual(["meta", "arena", "aram"]);
    await page.fill(".lv-command-search input", "ar");
    expect(await shown()).toEqual(["home", "arena", "aram", "history", "collection"]);
    await page.fill(".lv-command-search input", "zzz");
    expect(await page.textContent(".lv-command-empty")).toBe("No page matches your search");
    await page.keyboard.press("Enter");
    expect(await dialog.isVisible()).toBe(true);
    await page.fill(".lv-command-search input", "tier");
    await page.keyboard.press("Enter");
    await page.waitForSelector(".lv-workspace-body [data-page=meta]", POLL);
    expect(await dialog.count()).toBe(0);

    // Ctrl+K while typing in the header's field opens the palette without inserting the "k".
    await page.focus(".lv-page-search");
    await page.keyboard.press("Control+k");
    await dialog.waitFor(POLL);
    expect(await page.inputValue(".lv-page-search")).toBe("");
    await page.keyboard.press("Control+k");
    expect(await dialog.count()).toBe(0);

    // Typing into the header's field opens the palette and leaves the text in the header.
    await page.focus(".lv-page-search");
    await page.keyboard.type("g");
    await dialog.waitFor(POLL);
    expect(await page.inputValue(".lv-command-search input")).toBe("");
    expect(await page.inputValue(".lv-page-search")).toBe("g");
    await page.keyboard.press("Escape");
    expect(await dialog.count()).toBe(0);

    // Closing gives the focus back to the trigger that opened it.
    await page.click(".lv-command-trigger");
    await dialog.waitFor(POLL);
    await page.click("[role=dialog] button[aria-label=Close]");
    expect(await page.evaluate(() => document.activeElement?.classList.contains("lv-command-trigger"))).toBe(
      true,
    );
    await clearStorage(page);
    await page.close();
  });

  it("offers an update, installs it with progress and relaunches", async () => {
    const { page, errors } = await open("", {
      storage: { "lumenvault-last-seen-version": "0.1.160" },
      bridge: {
        answers: {
          "plugin:updater|check": {
            value: { version: "0.2.0", currentVersion: "0.1.160", body: "  <b>Faster</b> pages  " },
          },
          "plugin:process|restart": { value: null },
          get_gameflow_phase: { value: null },
        },
      },
    });
    const banner = page.locator(".lv-update-banner");
    await banner.waitFor(POLL);
    expect(await banner.locator(".lv-update-title").textContent()).toBe("Lumenvault 0.2.0 is available");
    expect(await banner.locator(".lv-update-notes").textContent()).toBe("<b>Faster</b> pages");
    expect(await banner.locator("b").count()).toBe(0);

    await page.evaluate(() => {
      const fake = (
        window as unknown as { __LUMENVAULT_FAKE__: { setAnswer: (cmd: string, answer: unknown) => void } }
      ).__LUMENVAULT_FAKE__;
      fake.setAnswer(
        "plugin:updater|download_and_install",
        () =>
          new Promise(
            (resolve) => ((window as unknown as { finishDownload: unknown }).finishDownload = resolve),
          ),
      );
    });
    await banner.getByRole("button", { name: "Install and restart" }).click();
    const dispatch = (payload: unknown) =>
      page.evaluate((event) => {
        (
          window as unknown as { __LUMENVAULT_FAKE__: { dispatch: (n: string, p: unknown) => void } }
        ).__LUMENVAULT_FAKE__.dispatch("lumenvault://updater-progress", event);
      }, payload);
    await expect.poll(() => page.evaluate(() => "finishDownload" in window), POLL).toBe(true);
    await dispatch({ event: "Started", data: { contentLength: 200 } });
    await dispatch({ event: "Progress", data: { chunkLength: 50 } });
    await expect
      .poll(() => banner.locator(".lv-update-progress").textContent(), POLL)
      .toBe("Installing update… 25%");
    await dispatch({ event: "Finished", data: {} });
    await expect
      .poll(() => banner.locator(".lv-update-progress").textContent(), POLL)
      .toBe("Installing update… 100%");
    expect(await banner.getByRole("button", { name: "Install and restart" }).isDisabled()).toBe(true);
    await page.evaluate(() =>
      (window as unknown as { finishDownload: (v: null) => void }).finishDownload(null),
    );
    const commands = () =>
      page.evaluate(() =>
        (
          window as unknown as { __LUMENVAULT_FAKE__: { calls: Array<{ cmd: string }> } }
        ).__LUMENVAULT_FAKE__.calls.map((call) => call.cmd),
      );
    await expect.poll(async () => (await commands()).includes("plugin:process|restart"), POLL).toBe(true);
    expect(errors).toEqual([]);
    await clearStorage(page);
    await page.close();
  });

  it("blocks installing in champion select and routes to the draft page from the session", async () => {
    const { page } = await open("", {
      storage: { "lumenvault-last-seen-version": "0.1.160" },
      bridge: {
        answers: {
          "plugin:updater|check": { value: { version: "0.2.0", currentVersion: "0.1.160", body: null } },
          get_champ_select_status: {
            value: { connected: true, locked_champion_id: 222, cell_id: 3, queue_id: 420, raw: SESSION },
          },
          get_gameflow_phase: { value: "ChampSelect" },
          resolve_summoner_names: { value: {} },
        },
      },
    });
    await page.waitForSelector("[data-testid=draft-room][data-page=draft]", POLL);
    expect(await page.getAttribute(".lv-shell", "data-client-state")).toBe("champ-select");
    const slot = page.locator("[data-testid=draft-room][data-page=draft]");
    expect(await slot.getAttribute("data-snapshot-draft")).toBe("live");
    expect(await slot.getAttribute("data-draft-mode")).toBe("Live Champ Select");
    const banner = page.locator(".lv-update-banner");
    await banner.waitFor(POLL);
    expect(await banner.locator(".lv-update-blocked").textContent()).toBe(
      "Updating waits until champion select and the match are over.",
    );
    expect(await banner.getByRole("button", { name: "Install and restart" }).isDisabled()).toBe(true);
    await banner.getByRole("button", { name: "Later" }).click();
    expect(await banner.count()).toBe(0);
    expect(await page.evaluate(() => sessionStorage.getItem("lumenvault-update-dismissed"))).toBe("0.2.0");
    await clearStorage(page);
    await page.close();
  });

  it("shows what's new once after an update and stamps the version on a first start", async () => {
    const updated = await open("", { storage: { "lumenvault-last-seen-version": "0.1.99" } });
    const dialog = updated.page.getByRole("dialog", { name: "New in Lumenvault 0.1.160" });
    await dialog.waitFor(POLL);
    expect(await dialog.locator("li strong").allTextContents()).toEqual([
      "Meta on the home page",
      "Final build anatomy",
      "Custom item sets",
      "Champion page polish",
    ]);
    await dialog.getByRole("button", { name: "Got it" }).click();
    expect(await dialog.count()).toBe(0);
    expect(await updated.page.evaluate(() => localStorage.getItem("lumenvault-last-seen-version"))).toBe(
      "0.1.160",
    );
    await clearStorage(updated.page);
    await updated.page.close();

    const fresh = await open("");
    await fresh.page.waitForSelector(".lv-rail", POLL);
    expect(await fresh.page.locator(".lv-whatsnew").count()).toBe(0);
    expect(await fresh.page.evaluate(() => localStorage.getItem("lumenvault-last-seen-version"))).toBe(
      "0.1.160",
    );
    await clearStorage(fresh.page);
    await fresh.page.close();
  });

  it("switches themes and effects in every window when the preferences change", async () => {
    const first = await open("", { storage: { "lumenvault-last-seen-version": "0.1.160" } });
    await first.page.waitForSelector(".lv-rail", POLL);
    const theme = (page: Page) =>
      page.evaluate(() => [
        document.documentElement.dataset.theme,
        document.documentElement.dataset.effects,
        getComputedStyle(document.body).backgroundColor,
        getComputedStyle(document.documentElement).getPropertyValue("--shell-blur").trim(),
      ]);
    expect(await theme(first.page)).toEqual(["oled", "full", "rgb(0, 0, 0)", "14px"]);
    const overlay = await open("index.html?view=overlay");
    await overlay.page.waitForSelector(".lv-view", { ...POLL, state: "attached" });
    // A third window saves; the storage event reaches the other two.
    const writer = await open("index.html?view=meta");
    await writer.page.evaluate(() =>
      localStorage.setItem(
        "lumenvault-user-prefs",
        JSON.stringify({ theme: "ember", themeOledMigrated: true, uiEffects: "reduced" }),
      ),
    );
    await expect.poll(() => theme(first.page), POLL).toEqual(["ember", "reduced", "rgb(18, 9, 6)", "0px"]);
    await expect
      .poll(async () => (await theme(overlay.page)).slice(0, 2), POLL)
      .toEqual(["ember", "reduced"]);
    expect((await theme(overlay.page))[2]).toBe("rgba(0, 0, 0, 0)");
    await writer.page.close();
    await clearStorage(first.page);
    await overlay.page.close();
    await first.page.close();
  });
  it("archives the client's recent games through the frame's archive hook", async () => {
    const clientGame = {
      gameId: 77,
      platformId: "TR1",
      gameCreation: 1_760_000_000_000,
      participantIdentities: [{ participantId: 1, player: { puuid: "frame-player" } }],
      participants: [{ participantId: 1, teamId: 100, championId: 222, stats: { win: true } }],
    };
    const { page, errors } = await open("", {
      storage: { "lumenvault-last-seen-version": "0.1.160" },
      bridge: {
        answers: {
          get_gameflow_phase: { value: "Lobby" },
          get_current_summoner: {
            value: { game_name: "Frame", tag_line: "TR1", puuid: "frame-player", summoner_id: 1 },
          },
          get_own_match_history: { value: { games: { games: [clientGame] } } },
          archive_begin: { value: { id: 1, generation: 1 } },
          archive_release: { value: null },
          archive_stat: { value: { exists: false, bytes: 0, path: "/archive/x" } },
          archive_read: { value: "" },
          archive_read_chunk: { value: { text: "", nextOffset: 0, eof: true } },
          archive_append: { value: null },
          archive_write: { value: null },
        },
      },
    });
    const appended = () =>
      page.evaluate(() =>
        (
          window as unknown as {
            __LUMENVAULT_FAKE__: { calls: Array<{ cmd: string; args: { text?: string } }> };
          }
        ).__LUMENVAULT_FAKE__.calls
          .filter((call) => call.cmd === "archive_append")
          .map((call) => JSON.parse(call.args.text ?? "{}").matchId),
      );
    await expect.poll(appended, POLL).toEqual(["TR1_77"]);
    expect(errors).toEqual([]);
    await clearStorage(page);
    await page.close();
  });

  it("adopts the native marks on the profile page and asks for the self-test mode once", async () => {
    const native = {
      v: 2,
      unlockedAt: { first_spark: 1000, untouched: 2000 },
      showcaseIds: ["untouched", null, null, null, null],
      vaulted: {},
      counters: { runeImports: 1, itemImports: 0 },
    };
    const { page, errors } = await open("", {
      storage: { "lumenvault-last-seen-version": "0.1.160" },
      bridge: {
        answers: {
          marks_read: { value: JSON.stringify(native) },
          marks_write: { value: null },
          release_smoke_enabled: { value: true },
          release_smoke_report: { value: null },
        },
      },
    });
    await page.click(".lv-rail-item[data-page=profile]");
    const slot = page.locator(".lv-profile[data-page=profile][data-marks-total]");
    await slot.waitFor(POLL);
    expect(await slot.getAttribute("data-marks-total")).toBe("26");
    // With an empty archive only the import mark holds (one rune import counted natively); its new
    // unlock time joins the two adopted ones.
    expect(await slot.getAttribute("data-marks-unlocked")).toBe("1");
    expect(await slot.getAttribute("data-marks-unlock-times")).toBe("3");
    expect(await slot.getAttribute("data-marks-showcased")).toBe("1");
    const stored = await page.evaluate(() =>
      JSON.parse(localStorage.getItem("lumenvault-marks-v1") ?? "null"),
    );
    expect(stored.unlockedAt).toMatchObject({ first_spark: 1000, untouched: 2000 });
    expect(Object.keys(stored.unlockedAt).sort()).toEqual(["first_spark", "name_on_the_blade", "untouched"]);
    const calls = await page.evaluate(() =>
      (
        window as unknown as { __LUMENVAULT_FAKE__: { calls: Array<{ cmd: string }> } }
      ).__LUMENVAULT_FAKE__.calls.map((call) => call.cmd),
    );
    expect(calls.filter((cmd) => cmd === "release_smoke_enabled")).toHaveLength(1);
    // The frame has no synergy or pool feed yet: its report is incomplete and never sent.
    expect(calls).not.toContain("release_smoke_report");
    expect(errors).toEqual([]);
    await clearStorage(page);
    await page.close();
  });
});
