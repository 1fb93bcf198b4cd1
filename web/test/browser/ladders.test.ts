// The ladder pages of the real bundle in Chromium, inside a fake shell whose settings point the
// statistics client at a loopback fake service, with the static data and the community mirror
// served by the loopback CDN and a seeded archive behind the fake archive commands.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { INJECTED_NAME } from "../cdn/mirrorDocuments";
import { installFakeBridge, type FakeAnswer, type FakeCall } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { TEST_MIRROR_BASE } from "./testCdn";

const PUUID = "ladder-player";

interface ArenaFinish {
  champion: string;
  placement: number;
}

const arenaRecord = ({ champion, placement }: ArenaFinish, index: number) => ({
  v: 6,
  matchId: `TR1_${7000 + index}`,
  owner: PUUID,
  ts: 1_760_000_000_000 + index * 60_000,
  queueId: 1700,
  duration: 1200,
  champion,
  win: placement <= 4,
  placement,
  teams: 8,
});

// Eight scored finishes make a card; seven do not.
const ARENA_ARCHIVE = [
  ...Array.from({ length: 8 }, (_, i) => ({ champion: "Jinx", placement: 1 + (i % 4) })),
  ...Array.from({ length: 7 }, () => ({ champion: "Lux", placement: 1 })),
]
  .map((finish, index) => `${JSON.stringify(arenaRecord(finish, index))}\n`)
  .join("");

function archiveAnswers(text: string): Record<string, FakeAnswer> {
  const bytes = new TextEncoder().encode(text).length;
  return {
    get_gameflow_phase: { value: "Lobby" },
    get_current_summoner: { value: { game_name: "Ladder", tag_line: "TR1", puuid: PUUID, summoner_id: 1 } },
    archive_stat: { value: { exists: true, bytes, path: "/fake/archive/matches-v1.ndjson" } },
    archive_read: { value: "" },
    archive_read_chunk: { value: { text, nextOffset: bytes, eof: true } },
    archive_begin: { value: { id: 1, generation: 1 } },
    archive_release: { value: null },
    archive_append: { value: null },
    archive_write: { value: null },
  };
}

describe("ladder pages in Chromium", () => {
  let cdn: FakeCdn;
  let service: FakeStatsService;
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [cdn, service] = await Promise.all([startFakeCdn(), startFakeStatsService()]);
    // The data patch the pages ask for is 16.16 (shown as 26.16).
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

  // `clock` installs the page's fake clock first: time flows as usual until a test jumps it forward.
  async function open(path: string, answers: Record<string, FakeAnswer> = {}, clock = false) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    if (clock) await page.clock.install();
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, { statsServiceUrl: service.base, answers });
    await page.goto(base + path);
    return { page, errors };
  }

  async function openPage(pageId: string, answers: Record<string, FakeAnswer> = {}, clock = false) {
    const opened = await open("", answers, clock);
    await opened.page.click(`.lv-rail-item[data-page=${pageId}]`, POLL);
    return opened;
  }

  const tierListRequests = () =>
    service
      .calls()
      .filter((call) => call.path.startsWith("/stats/tier-list/"))
      .map((call) => new URL(call.url, service.base));

  const bridgeCalls = (page: Page, cmd: string) =>
    page.evaluate(
      (name) =>
        (
          window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }
        ).__LUMENVAULT_FAKE__.calls.filter((call) => call.cmd === name),
      cmd,
    );

  const telemetryBatches = () =>
    service
      .calls()
      .filter((call) => call.path === "/anon/telemetry")
      .map((call) => (JSON.parse(call.body) as { events: Array<{ view: string; seconds: number }> }).events);

  // Another window of the app saving preferences, as the settings page does.
  async function otherWindow() {
    const other = await session.context.newPage();
    pages.push(other);
    await other.goto(`${base}index.html?view=meta`);
    return (change: Record<string, unknown>) =>
      other.evaluate((patch) => {
        const key = "lumenvault-user-prefs";
        const stored = JSON.parse(localStorage.getItem(key) ?? "{}") as Record<string, unknown>;
        localStorage.setItem(key, JSON.stringify({ ...stored, ...patch }));
      }, change);
  }

  it("opens the meta page on BOTTOM with the data patch and a proven patch change", async () => {
    const { page, errors } = await openPage("meta");
    await page.waitForSelector(".meta-page[data-status=ready]", POLL);
    expect(await page.getAttribute(".meta-page", "data-role")).toBe("BOTTOM");
    expect(await page.textContent(".meta-patch-chip")).toBe("Patch 26.16");
    // The tier list writes "ADC" and "Miss Fortune", the community statistics BOTTOM and MissFortune.
    await expect
      .poll(() => page.textContent("[data-champion='Miss Fortune'] .meta-delta"), POLL)
      .toBe("+3.0%");
    expect(await page.textContent("[data-champion='Jinx'] .meta-delta")).toBe("—");
    const [request] = tierListRequests();
    expect(request?.pathname).toBe("/stats/tier-list/BOTTOM");
    expect(request?.searchParams.get("patch")).toBe("16.16");
    expect(request?.searchParams.get("platform")).toBe("tr1");
    expect(errors).toEqual([]);
  });

  it("reloads the meta window's list when another page saves a new region", async () => {
    const { page, errors } = await open("index.html?view=meta", {});
    await page.waitForSelector(".meta-page[data-status=ready]", POLL);
    expect(await page.textContent(".meta-region-chip")).toBe("TR");

    const settings = await session.context.newPage();
    pages.push(settings);
    await settings.goto(`${base}index.html?view=meta`);
    await settings.evaluate(() => {
      const key = "lumenvault-user-prefs";
      const stored = JSON.parse(localStorage.getItem(key) ?? "{}") as Record<string, unknown>;
      localStorage.setItem(key, JSON.stringify({ ...stored, region: "euw1" }));
    });

    await expect.poll(() => page.textContent(".meta-region-chip"), POLL).toBe("EUW");
    await page.waitForSelector(".meta-page[data-status=ready]", POLL);
    expect(tierListRequests().map((url) => url.searchParams.get("platform"))).toContain("euw1");
    expect(errors).toEqual([]);
  });

  it("numbers the ARAM list after a search from #1", async () => {
    const { page, errors } = await openPage("aram");
    await page.waitForSelector(".ladder-table [data-champion=lux]", POLL);
    expect(await page.textContent("[data-champion=lux] .ladder-rank")).toBe("#3");
    await page.fill(".ladder-search", "Lux");
    await expect.poll(() => page.locator(".ladder-table tbody tr").count(), POLL).toBe(1);
    expect(await page.textContent("[data-champion=lux] .ladder-rank")).toBe("#1");
    // The main window's evidence feed asks for the Summoner's Rift meta as well.
    const modes = service
      .calls()
      .filter((call) => call.path === "/stats/global-meta")
      .map((call) => new URL(call.url, service.base).searchParams.get("mode"));
    expect(modes).toContain("aram");
    expect(errors).toEqual([]);
  });

  it("gives an Arena champion a card only from eight scored finishes", async () => {
    service.setHistory(PUUID, []);
    const { page, errors } = await openPage("arena", archiveAnswers(ARENA_ARCHIVE));
    await page.waitForSelector(".arena-card[data-champion=jinx]", POLL);
    expect(await page.locator(".arena-card").count()).toBe(1);
    expect(await page.locator(".arena-card[data-champion=lux]").count()).toBe(0);
    expect(await page.textContent(".arena-scanned")).toContain("15");
    expect(errors).toEqual([]);
  });

  it("shows mirror markup in augment names as text and keeps icons on the mirror", async () => {
    const { page, errors } = await openPage("arena");
    await page.click("[role=tab] >> text=Augments", POLL);
    await page.click(".augment-toggle", POLL);
    await expect.poll(() => page.locator(".augment-name").allTextContents(), POLL).toContain(INJECTED_NAME);
    expect(await page.locator(".augment-reference img[src='x']").count()).toBe(0);
    expect(await page.evaluate(() => "__augmentMarkupRan" in window)).toBe(false);
    const icons = await page
      .locator(".augment-row img")
      .evaluateAll((images) => images.map((image) => (image as HTMLImageElement).src));
    // The "//" and ".." paths give no icon; the others are files on the mirror.
    expect(icons.sort()).toEqual([
      `${TEST_MIRROR_BASE}/latest/game/assets/ux/cherry/augments/icons/bulwark_small.png`,
      `${TEST_MIRROR_BASE}/latest/game/assets/ux/cherry/augments/icons/marked_small.png`,
    ]);
    expect(errors).toEqual([]);
  });

  it("sends page time to the service only while sharing is on", async () => {
    const { page, errors } = await openPage("meta", {}, true);
    const save = await otherWindow();
    const stay = () => page.clock.fastForward(3_000);
    const go = (pageId: string) => page.click(`.lv-rail-item[data-page=${pageId}]`, POLL);
    const waitFlushPeriod = () => page.clock.fastForward(300_000);
    // The rail shows the region, so a region saved with the switch tells when the switch arrived.
    const share = async (on: boolean) => {
      const region = on ? "euw1" : "tr1";
      await save({ shareTelemetry: on, region });
      await expect.poll(() => page.textContent(".lv-rail-account-region"), POLL).toBe(region.toUpperCase());
    };

    // Off by default: the visit to the meta page is not counted.
    await stay();
    await go("aram");
    await waitFlushPeriod();
    await share(true);
    await stay();
    await go("arena");
    await waitFlushPeriod();
    await expect.poll(() => telemetryBatches().length, POLL).toBe(1);
    expect(telemetryBatches()[0]?.map((event) => event.view)).toEqual(["aram"]);
    expect(telemetryBatches()[0]?.[0]?.seconds).toBeGreaterThanOrEqual(3);

    // The Arena visit waits in the buffer when sharing goes off: it is dropped, nothing leaves while
    // off, and on again only the new visit does.
    await stay();
    await go("meta");
    await share(false);
    await waitFlushPeriod();
    await share(true);
    await stay();
    await go("aram");
    await waitFlushPeriod();
    await expect.poll(() => telemetryBatches().length, POLL).toBe(2);
    expect(telemetryBatches()[1]?.map((event) => event.view)).toEqual(["meta"]);
    expect(errors).toEqual([]);
  });

  it("sends fitting augments in an Arena match, and again after the next 10 s", async () => {
    const { page, errors } = await open(
      "",
      {
        get_gameflow_phase: { value: "InProgress" },
        get_live_overlay_data: { value: { in_game: true, champion: "Jinx", own_items: [3031] } },
        get_gameflow_session: { value: { gameData: { queue: { id: 1700 } } } },
        set_native_hud_relics: { value: null },
      },
      true,
    );
    // Before the client's phase is read the loop says once that there are no rows.
    const sent = async () =>
      (await bridgeCalls(page, "set_native_hud_relics"))
        .map((call) => call.args.rows as Array<{ label: string; augment: boolean }>)
        .filter((rows) => rows.length > 0);
    await expect.poll(async () => (await sent()).length, POLL).toBeGreaterThan(0);
    const before = (await sent()).length;
    await page.clock.fastForward(10_000);
    await expect.poll(async () => (await sent()).length, POLL).toBeGreaterThan(before);
    // Arena has augments and no anvils; the attack augments fit an AD marksman, names as written.
    for (const rows of await sent()) {
      expect(rows.every((row) => row.augment)).toBe(true);
      expect(rows.map((row) => row.label).sort()).toEqual([INJECTED_NAME, "Blade Waltz"].sort());
    }
    expect(errors).toEqual([]);
  });

  it("sends stat anvil rows to the HUD in a Mayhem match and none outside one", async () => {
    const overlay = { in_game: true, champion: "Jinx", own_items: [3031, 3340] };
    const { page } = await open("", {
      get_gameflow_phase: { value: "InProgress" },
      get_live_overlay_data: { value: overlay },
      get_gameflow_session: { value: { gameData: { queue: { id: 2400 } } } },
      set_native_hud_relics: { value: null },
    });
    // Before the client's phase is read the loop says once that there are no rows.
    const filled = async () =>
      (await bridgeCalls(page, "set_native_hud_relics")).filter(
        (call) => (call.args.rows as unknown[]).length > 0,
      );
    await expect.poll(async () => (await filled()).length, POLL).toBe(1);
    const [call] = await filled();
    const rows = call?.args.rows as Array<{ label: string; augment: boolean }>;
    expect(rows.length).toBeGreaterThan(0);
    expect(rows.every((row) => !row.augment && row.label !== "")).toBe(true);

    const outside = await open("", {
      get_gameflow_phase: { value: "InProgress" },
      get_gameflow_session: { value: { gameData: { queue: { id: 420 } } } },
      set_native_hud_relics: { value: null },
    });
    // Whether the loop started before or after the phase was read, it says only "no rows".
    await expect
      .poll(async () => (await bridgeCalls(outside.page, "get_gameflow_session")).length, POLL)
      .toBeGreaterThan(0);
    const outsideRows = async () =>
      (await bridgeCalls(outside.page, "set_native_hud_relics")).map((c) => c.args.rows as unknown[]);
    await expect.poll(async () => (await outsideRows()).length, POLL).toBeGreaterThan(0);
    expect((await outsideRows()).every((rows) => rows.length === 0)).toBe(true);
  });
});
