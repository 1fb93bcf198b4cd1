import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { finalSession, status } from "../draftSessions";
import { installFakeBridge } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const KEY = "lumenvault-final-build-path-v1";
const PANEL = "[data-testid=draft-room][data-stage=final] [data-testid=loadout-panel]";

declare global {
  interface Window {
    storageKeys?: Array<string | null>;
  }
}

// Two draft windows in the final stage share the chosen final build path through web storage.
describe("final build path between two windows", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  async function openDraftWindow(): Promise<{ page: Page; errors: string[] }> {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(installFakeBridge, {
      windowLabel: "draft",
      answers: { get_champ_select_status: { value: status(finalSession(), 222) } },
    });
    await page.addInitScript(() => {
      window.storageKeys = [];
      window.addEventListener("storage", (event) => window.storageKeys?.push(event.key));
    });
    await page.goto(`${base}?view=draft`);
    await page.waitForSelector(PANEL, POLL);
    return { page, errors };
  }

  const selected = (page: Page) => page.getAttribute(PANEL, "data-path-id");
  const keysSeen = (page: Page) => page.evaluate(() => window.storageKeys ?? []);

  it("shows a changed choice in the other window and raises no event for an unchanged one", async () => {
    const first = await openDraftWindow();
    const second = await openDraftWindow();
    // One chooser on the page: the draft room's own.
    expect(await first.page.locator("[role=group] [data-path-id=draft_best]").count()).toBe(1);
    const champion = await first.page.getAttribute("[data-testid=draft-room]", "data-selected");
    expect(champion).toBe("jinx");
    expect(await selected(second.page)).toBe("draft_best");

    await first.page.click(`${PANEL} [data-path-id=durable]`);
    await expect.poll(() => selected(second.page), POLL).toBe("durable");
    expect(await selected(first.page)).toBe("durable");
    expect(await keysSeen(second.page)).toContain(KEY);
    expect(
      JSON.parse((await first.page.evaluate((key) => localStorage.getItem(key), KEY)) ?? "null"),
    ).toEqual({ champion, pathId: "durable" });

    // The same choice again: nothing is written, so the other window sees no event. A marker
    // written afterwards shows the other window has caught up with everything before it.
    await second.page.evaluate(() => (window.storageKeys = []));
    await first.page.click(`${PANEL} [data-path-id=durable]`);
    await first.page.evaluate(() => localStorage.setItem("lumenvault-test-marker", String(Date.now())));
    await expect.poll(() => keysSeen(second.page), POLL).toContain("lumenvault-test-marker");
    expect(await keysSeen(second.page)).not.toContain(KEY);

    expect(first.errors).toEqual([]);
    expect(second.errors).toEqual([]);
    await first.page.evaluate(() => localStorage.clear());
    await first.page.close();
    await second.page.close();
  });
});
