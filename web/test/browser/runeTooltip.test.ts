// The rune page of the draft window's loadout and of the rune editor, hovered in Chromium at the
// smallest and largest window in English, German and Turkish: the rune's card has no texts running
// into each other, stays inside the window and leaves the hovered rune in sight, and the rune page
// itself has no finding of the page audit. RUNE_SHOTS=<folder> keeps a picture of each case there.
import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { gameRuneTreesDocument } from "../cdn/gameRuneTrees";
import { finalSession, status } from "../draftSessions";
import { AUDIT_LOCALES } from "./appPages";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { openDraftWindowPage } from "./draftWindowPage";
import { runPageAudit } from "./pageAudit";
import { suiteSharedWindow } from "./sharedWindow";

const SIZES = [
  { width: 1100, height: 720 },
  { width: 1920, height: 1080 },
];
// The first keystone (top left of the page), the chosen one and the last shard (the right-hand
// column's end), in the order the page draws them.
const HOVERED = [
  { name: "keystone", rune: "button[data-rune] >> nth=0" },
  { name: "chosen", rune: "button[data-rune][aria-pressed=true] >> nth=0" },
  { name: "shard", rune: "button[data-rune] >> nth=-1" },
];
const PLACES = ["loadout", "editor"] as const;
const LOADOUT = "[data-testid=loadout-runes]";
const EDITOR = ".draft-rune-editor";

// The editor opens from the loadout, so a window shows the loadout's case and then the editor's.
const cases = AUDIT_LOCALES.flatMap((locale) =>
  SIZES.flatMap((size) =>
    PLACES.map((place) => ({
      place,
      locale,
      ...size,
      label: `${place} ${size.width}x${size.height} ${locale}`,
    })),
  ),
);

async function box(locator: Locator) {
  const found = await locator.boundingBox();
  if (!found) throw new Error("not laid out");
  return found;
}

describe("rune page and its rune cards in the draft window", () => {
  let cdn: FakeCdn;
  let session: ChromiumSession;

  beforeAll(async () => {
    cdn = await startFakeCdn({ runes: gameRuneTreesDocument() });
    session = await openChromium({ cdnBase: cdn.base });
  });
  afterAll(async () => {
    await session?.close();
    await cdn?.close();
  });

  async function openLoadout(locale: string, width: number, height: number) {
    const page = await openDraftWindowPage(session.context, {
      size: { width, height },
      locale,
      champSelect: status(finalSession(), 222),
    });
    await page.locator(`${LOADOUT} [data-testid=rune-tree-view]`).waitFor(POLL);
    return page;
  }

  async function openEditor(page: Page) {
    await page.locator(`${LOADOUT} header > button:not(.draft-import-button)`).click();
    await page.locator(`${EDITOR} [data-testid=rune-tree-view]`).waitFor(POLL);
  }

  async function settle(page: Page) {
    await page.waitForLoadState("networkidle");
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
  }

  const onWindow = suiteSharedWindow();

  it.each(cases)("$label", ({ place, locale, width, height, label }) =>
    onWindow({
      look: `${locale} ${width}x${height}`,
      open: async () => {
        const page = await openLoadout(locale, width, height);
        if (place === "editor") await openEditor(page);
        return page;
      },
      // Only an editor's case follows a case of its window, the loadout's.
      move: (page) => openEditor(page),
      check: (page) => checkRunePage(page, place, { width, height, label }),
    }),
  );

  async function checkRunePage(
    page: Page,
    place: (typeof PLACES)[number],
    { width, height, label }: { width: number; height: number; label: string },
  ) {
    const root = place === "loadout" ? LOADOUT : EDITOR;
    const view = page.locator(`${root} [data-testid=rune-tree-view]`);
    await settle(page);
    expect(await runPageAudit(page, { root })).toEqual([]);
    for (const hovered of HOVERED) {
      const rune = view.locator(hovered.rune);
      await rune.scrollIntoViewIfNeeded();
      await rune.hover();
      const tooltip = page.getByRole("tooltip");
      await tooltip.waitFor(POLL);
      await settle(page);
      if (process.env.RUNE_SHOTS)
        await page.screenshot({
          path: `${process.env.RUNE_SHOTS}/${label.replaceAll(" ", "-")}-${hovered.name}.png`,
        });
      expect(
        await runPageAudit(page, { root: "[role=tooltip]", kinds: ["touching", "raw-key", "cut-text"] }),
      ).toEqual([]);
      const [card, target] = [await box(tooltip), await box(rune)];
      expect(card.x).toBeGreaterThanOrEqual(0);
      expect(card.y).toBeGreaterThanOrEqual(0);
      expect(card.x + card.width).toBeLessThanOrEqual(width);
      expect(card.y + card.height).toBeLessThanOrEqual(height);
      const covers =
        card.x < target.x + target.width &&
        card.x + card.width > target.x &&
        card.y < target.y + target.height &&
        card.y + card.height > target.y;
      expect(covers, `${hovered.name} covered`).toBe(false);
      await page.mouse.move(0, 0);
      await tooltip.waitFor({ state: "detached", ...POLL });
    }
  }
});
