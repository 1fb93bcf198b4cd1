// The guide page of the real bundle in Chromium: the role quiz, its result, the learning path
// with its stage locks kept across a reload, and keyboard focus returning to the module card.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

describe("guide page in Chromium", () => {
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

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

  async function openGuide(page: Page) {
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=guide]", POLL);
    await page.waitForSelector("[data-testid=guide-page]", POLL);
  }

  it("runs the quiz to a dashboard with locks that survives a reload, and returns focus to the card", async () => {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, { answers: {} });
    await openGuide(page);

    await page.waitForSelector(".academy[data-state=quiz]", POLL);
    for (const option of ["front", "organize", "setup"])
      await page.click(`.academy-options [data-option=${option}]`);
    await page.waitForSelector(".academy[data-state=result][data-role=Support]", POLL);
    expect(await page.textContent(".academy")).toContain("Also a good fit: Jungle");
    await page.click(".academy-start");
    await page.waitForSelector(".academy[data-state=dashboard]", POLL);
    const openStages = () =>
      page.$$eval(".academy-stage", (stages) => stages.map((stage) => stage.getAttribute("data-open")));
    expect(await openStages()).toEqual(["true", "false", "false"]);
    await page.click("[data-lesson='foundation:setup'] .academy-done");
    await page.click("[data-lesson='foundation:farm'] .academy-done");
    expect(await openStages()).toEqual(["true", "true", "false"]);

    await page.reload();
    await page.click(".lv-rail-item[data-page=guide]", POLL);
    await page.waitForSelector(".academy[data-state=dashboard][data-role=Support]", POLL);
    expect(await openStages()).toEqual(["true", "true", "false"]);
    expect(await page.textContent(".academy")).toContain("2 of 6 lessons done");

    await page.click(".guide-card[data-module=map]");
    await page.waitForSelector(".guide-module[data-module=map]", POLL);
    expect(await page.evaluate(() => document.activeElement?.tagName)).toBe("H2");
    expect(await page.locator(".guide-tactic").count()).toBe(4);
    // The first map page has no pro tactic, so no pro chip.
    expect(await page.locator(".guide-level-chips [data-level=pro]").count()).toBe(0);
    await page.click(".guide-level-chips [data-level=intermediate]");
    expect(await page.locator(".guide-tactic").count()).toBe(1);
    await page.click(".guide-back");
    await page.waitForSelector("[data-testid=guide-page]", POLL);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("data-module"))).toBe("map");
    expect(errors).toEqual([]);
  });
});
