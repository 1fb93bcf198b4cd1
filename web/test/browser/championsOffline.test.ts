// The champions page of the real bundle in Chromium with no static-data CDN at all: the CDN's name
// leads to a closed loopback port, as for a player offline, and the page clock stands still as in
// the shell's picture runs. The grid shows the built-in catalogue, and a champion's detail ends
// its abilities' loading in their empty state instead of waiting on.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

// The discard port: nothing listens there on a test machine, so every connection is refused.
const CLOSED_CDN = "http://127.0.0.1:9";
const STILL_NOW = Date.UTC(2026, 5, 1, 12);

describe("champions page without a static-data CDN", () => {
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium({ cdnBase: CLOSED_CDN });
  });
  afterEach(async () => {
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
  });

  async function openChampions(asShell: boolean) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    if (asShell) await page.addInitScript(installFakeBridge, { answers: {} });
    await page.addInitScript((now) => {
      Date.now = () => now;
    }, STILL_NOW);
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=champions]", POLL);
    return { page, errors };
  }

  it.each([
    ["in a browser", false],
    ["in the shell", true],
  ])("%s: shows the built-in catalogue and a detail without abilities", async (_where, asShell) => {
    const { page, errors } = await openChampions(asShell);
    await page.waitForSelector("[data-testid=champions-page]", POLL);
    expect(await page.textContent(".champions-count")).toBe("173 champions");
    await page.fill(".champions-search", "jinx");
    await page.click(".champions-card[data-champion=jinx]");
    await page.waitForSelector("[data-testid=champion-detail][data-champion=jinx]", POLL);
    await expect
      .poll(() => page.locator("[data-testid=champion-detail]").textContent(), POLL)
      .toContain("Abilities are not available right now.");
    expect(await page.locator("[data-testid=ability-showcase]").count()).toBe(0);
    await page.click("text=Back to champions");
    await page.waitForSelector(".champions-card[data-champion=jinx]", POLL);
    expect(errors).toEqual([]);
  });
});
