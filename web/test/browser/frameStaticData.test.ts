// The whole frame in Chromium against the loopback static-data CDN: the sync starts with the
// frame, the data patch follows it, a later window reuses what the first one stored, and a CDN
// that fails leaves the built-in data in use.
import type { Page } from "playwright-core";
import { afterEach, beforeAll, afterAll, describe, expect, inject, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { waitForStartUpSync } from "./appPages";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { runPageAudit } from "./pageAudit";

const VERSION_LIST = "/api/versions.json";
const CHAMPIONS_NEWEST = "/cdn/16.17.1/data/en_US/champion.json";
const CHAMPIONS_BUILT_IN = "/cdn/16.16.1/data/en_US/champion.json";

describe("static-data sync of the frame", () => {
  let cdn: FakeCdn;
  let session: ChromiumSession | null = null;
  const base = inject("pageBase");

  beforeAll(async () => {
    cdn = await startFakeCdn();
  });
  afterEach(async () => {
    await session?.close();
    session = null;
    cdn.failAll(0);
    cdn.requests.length = 0;
  });
  afterAll(async () => {
    await cdn?.close();
  });

  // Each case gets a fresh profile, so the browser database that caches the data starts empty.
  async function openFrame(before?: (page: Page) => Promise<void>) {
    session ??= await openChromium({ cdnBase: cdn.base });
    const page = await session.context.newPage();
    await before?.(page);
    const errors: string[] = [];
    const warnings: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "warning") warnings.push(message.text());
    });
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.goto(base);
    await page.waitForSelector(".lv-rail", POLL);
    return { page, errors, warnings };
  }

  const patchLabel = (page: Page) => page.getAttribute(".home-dashboard[data-page=home]", "data-patch");
  const requestsOf = (path: string) => cdn.requests.filter((request) => request === path).length;
  // Downloads of data documents; a window may still ask for the version list once the shared
  // check is older than 30 s.
  const downloads = () => cdn.requests.filter((request) => /\/data\/en_US\/\w+\.json$/.test(request));

  it("downloads the newest champions once, shows their patch, and a second window downloads nothing", async () => {
    const first = await openFrame();
    // The updated notice shows for 4 s, the patch label stays.
    await expect
      .poll(() => first.page.locator("[data-testid=data-sync]").allTextContents(), POLL)
      .toEqual([expect.stringContaining("Game data updated")]);
    await expect.poll(() => patchLabel(first.page), POLL).toBe("26.17");
    expect(requestsOf(VERSION_LIST)).toBe(1);
    expect(requestsOf(CHAMPIONS_NEWEST)).toBe(1);
    expect(cdn.requests.filter((request) => request.endsWith("champion.json"))).toEqual([CHAMPIONS_NEWEST]);

    await first.page.click(".lv-rail-item[data-page=draft]");
    await expect
      .poll(() => first.page.getAttribute("[data-testid=draft-room][data-page=draft]", "data-patch"), POLL)
      .toBe("26.17");

    const seen = downloads();
    const second = await openFrame();
    await expect.poll(() => patchLabel(second.page), POLL).toBe("26.17");
    // The second window's check ends on the stored manifest: once its sync has ended, no download
    // of its own can still come.
    await waitForStartUpSync(second.page);
    expect(downloads()).toEqual(seen);
    expect([...first.errors, ...second.errors]).toEqual([]);
  });

  // The notice comes and goes on its own time: whatever a player was about to click must stay put.
  it("shows the data notice in the page header's free middle without moving the page, in German at 1100x720", async () => {
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    const { page, errors } = await openFrame(async (page) => {
      await page.setViewportSize({ width: 1100, height: 720 });
      await page.addInitScript(() => localStorage.setItem("morvale-locale", "de"));
      await page.route("**/data/en_US/*.json", async (route) => {
        await held;
        await route.continue();
      });
    });
    const boxOf = async (selector: string) => {
      const box = await page.locator(selector).first().boundingBox();
      if (!box) throw new Error(`${selector} is not shown`);
      return box;
    };
    const workspaceTop = async () => (await boxOf(".lv-workspace")).y;
    const noticeFits = async () => {
      const [notice, header, search] = await Promise.all([
        boxOf(".data-sync-notice"),
        boxOf(".lv-page-header"),
        boxOf(".lv-page-search"),
      ]);
      // One row: mark, text, version and bar side by side.
      expect(notice.height).toBeLessThanOrEqual(32);
      expect(notice.y).toBeGreaterThanOrEqual(header.y);
      expect(notice.y + notice.height).toBeLessThanOrEqual(header.y + header.height);
      expect(notice.x).toBeGreaterThanOrEqual(header.x + 8);
      expect(notice.x + notice.width).toBeLessThanOrEqual(search.x - 8);
      expect(await runPageAudit(page, { root: ".lv-sync-strip" })).toEqual([]);
    };

    await page.waitForSelector(".data-sync-notice .data-sync-progress", POLL);
    const busyTop = await workspaceTop();
    await noticeFits();
    release();
    await expect
      .poll(() => page.locator("[data-testid=data-sync]").allTextContents(), POLL)
      .toEqual([expect.stringContaining("Spieldaten aktualisiert")]);
    expect(await workspaceTop()).toBe(busyTop);
    await noticeFits();
    await page.waitForSelector("[data-testid=data-sync]", { ...POLL, state: "detached" });
    expect(await workspaceTop()).toBe(busyTop);
    expect(errors).toEqual([]);
  });

  it("keeps the built-in data when the CDN answers 503", async () => {
    cdn.failAll(503);
    const { page, errors, warnings } = await openFrame();
    await expect
      .poll(() => warnings.includes("[ddragon] champion.json request failed (503)"), POLL)
      .toBe(true);
    expect(warnings).toContain("[ddragon] versions.json request failed (503)");
    await expect.poll(() => patchLabel(page), POLL).toBe("26.16");
    expect(requestsOf(VERSION_LIST)).toBe(1);
    expect(cdn.requests.filter((request) => request.endsWith("champion.json"))).toEqual([CHAMPIONS_BUILT_IN]);
    // A failed background refresh is not critical: the page goes on with the built-in data and the
    // indicator stays quiet once the sync has ended.
    await waitForStartUpSync(page);
    expect(await page.locator("[data-testid=data-sync]").count()).toBe(0);
    expect(errors).toEqual([]);
  });
});
