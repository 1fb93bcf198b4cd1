// The champions page of the real bundle in Chromium: the browser's search and lane filter, and a
// detail page with abilities from the fake CDN, a playing webm clip from the fake media CDN and
// community statistics from the fake statistics service.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { CLIP_PATH } from "../cdn/championDocuments";
import { installFakeBridge } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

describe("champions page in Chromium", () => {
  let cdn: FakeCdn;
  let service: FakeStatsService;
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [cdn, service] = await Promise.all([startFakeCdn(), startFakeStatsService()]);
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

  async function openChampions() {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, { statsServiceUrl: service.base, answers: {} });
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=champions]", POLL);
    await page.waitForSelector("[data-testid=champions-page]", POLL);
    return { page, errors };
  }

  it("filters by search and lane and opens a detail with abilities and a playing clip", async () => {
    // The frame's live tier rows reach the detail's hero.
    service.setChampionRows([{ championName: "Jinx", winRate: 0.534, sampleSize: 1250, pickRate: 0.12 }]);
    const { page, errors } = await openChampions();
    await page.fill(".champions-search", "Kai'Sa");
    await expect.poll(() => page.locator(".champions-card").count(), POLL).toBe(1);
    expect(await page.getAttribute(".champions-card", "data-champion")).toBe("kaisa");

    await page.fill(".champions-search", "");
    await page.click(".champions-lanes [data-tab=Top]");
    const topCount = await page.locator(".champions-card").count();
    expect(topCount).toBeGreaterThan(5);
    expect(await page.locator(".champions-card[data-champion=jinx]").count()).toBe(0);
    // Pressing the active lane again clears it.
    await page.click(".champions-lanes [data-tab=Top]");
    await expect.poll(() => page.locator(".champions-card").count(), POLL).toBeGreaterThan(topCount);

    await page.fill(".champions-search", "jinx");
    await page.click(".champions-card[data-champion=jinx]");
    await page.waitForSelector("[data-testid=champion-detail][data-champion=jinx]", POLL);
    await page.waitForSelector("[data-testid=ability-showcase]", POLL);
    expect(await page.textContent(".champion-title")).toBe("the Loose Cannon");
    expect(await page.textContent("[data-testid=hero-win-rate]")).toContain("53.4%");
    expect(await page.locator(".ability-button").count()).toBe(5);
    // Markup in the document is shown as plain text; an equal cooldown list as one value.
    await page.hover(".ability-button[data-slot=Q]");
    expect(await page.textContent(".ability-description")).toBe(
      "Jinx fires a shock blast. It slows the first enemy hit.",
    );
    expect(await page.textContent(".ability-stat:first-child dd")).toBe("0.9");

    await page.click(".ability-play");
    await expect
      .poll(
        () =>
          page.evaluate(() => {
            const video = document.querySelector<HTMLVideoElement>(".ability-clip video");
            return video ? !video.paused && video.currentSrc : null;
          }),
        POLL,
      )
      .toMatch(/ability_0222_Q1\.webm$/);
    expect(cdn.requests).toContain(CLIP_PATH);

    // Another ability has no clip: the clip area says so.
    await page.click(".ability-button[data-slot=W]");
    await page.waitForSelector(".ability-clip[data-clip-state=failed]", POLL);

    // Community statistics and trends of the fake service.
    await page.waitForSelector("[data-testid=champion-trends]", POLL);
    expect(await page.locator(".trend-chart polyline").count()).toBe(3);
    expect(await page.textContent(".champion-role-strip")).toContain("96.8%");
    expect(cdn.requests).toContain("/cdn/16.17.1/data/en_US/champion/Jinx.json");
    expect(errors).toEqual([]);
  });
});
