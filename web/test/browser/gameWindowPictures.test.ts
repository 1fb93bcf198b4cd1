import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { openChromium, type ChromiumSession } from "./chromium";
import { GAME_WINDOW_VIEWS, openGameWindowView } from "./gameWindows/views";
import { matchGoldenPicture } from "./goldens";
import { runPageAudit } from "./pageAudit";

describe("game-window views at their window sizes", () => {
  let session: ChromiumSession;
  let comparer: Page;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
    comparer = await session.context.newPage();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(GAME_WINDOW_VIEWS.map((view) => [view.name, view] as const))(
    "%s reads cleanly and matches its golden",
    async (name, view) => {
      const { page, errors } = await openGameWindowView(session.context, base, view);
      const shown = view.element ?? "body";
      expect(await runPageAudit(page, { root: shown })).toEqual([]);
      const picture = await page.locator(shown).first().screenshot({
        animations: "disabled",
        caret: "hide",
        scale: "css",
        omitBackground: view.transparent,
      });
      expect(await matchGoldenPicture(picture, comparer, `game-${name}`)).toBe("");
      expect(errors).toEqual([]);
      await page.close();
    },
  );

  // Longer German and Turkish texts must fit the same windows.
  it.each(
    GAME_WINDOW_VIEWS.flatMap((view) => ["de", "tr"].map((language) => [view.name, language, view] as const)),
  )("%s reads cleanly in %s", async (_name, language, view) => {
    const { page, errors } = await openGameWindowView(session.context, base, view, language);
    expect(await runPageAudit(page, { root: view.element ?? "body" })).toEqual([]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
