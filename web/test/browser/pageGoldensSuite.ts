// Pictures of the pictured pages of one rail group, English and filled, at 1440x900 and 1100x720,
// against the goldens. One window moves from page to page through the rail, and is resized once.
import type { Page } from "playwright-core";
import { beforeAll, describe, expect, it } from "vitest";
import type { NavGroupId } from "../../src/components/navGroups";
import { PICTURED_PAGES, groupPages, suiteAppWindow, suitePageSession, type PageCase } from "./appPages";
import { POLL } from "./chromium";
import { matchGolden } from "./goldens";

const SIZES = [
  { width: 1440, height: 900 },
  { width: 1100, height: 720 },
];

export function describePageGoldens(group: NavGroupId): void {
  const cases: Array<PageCase & { name: string }> = SIZES.flatMap((size) =>
    groupPages(group, PICTURED_PAGES).map((page) => ({
      page,
      locale: "en" as const,
      account: "filled" as const,
      ...size,
      name: `${page}-${size.width}x${size.height}`,
    })),
  );

  describe.runIf(cases.length > 0)(`${group} page pictures`, () => {
    const session = suitePageSession();
    const inWindow = suiteAppWindow(session, { resize: true });
    let comparer: Page;

    beforeAll(async () => {
      comparer = await session().context.newPage();
    });

    it.each(cases)(
      "$name matches its golden",
      (pageCase) =>
        inWindow(pageCase, async (page) => {
          // A picture is of the page at rest. The start-up data notice comes and goes on its own
          // time, so it is left out; the home page's archive chip says "syncing" until the first
          // sync ends, and then shows its count. The settings page's upload receipt appears once
          // the first anonymous upload round after the archive loads has ended, also on its own time.
          await page.addStyleTag({
            content: "[data-testid=data-sync], .settings-receipt { display: none !important; }",
          });
          if (pageCase.page === "home")
            await page.waitForFunction(
              () =>
                /\d/.test(document.querySelector(".home-chip-archive .home-chip-value")?.textContent ?? ""),
              undefined,
              { ...POLL, timeout: 120_000 },
            );
          expect(await matchGolden(page, comparer, pageCase.name)).toBe("");
        }),
      180_000,
    );
  });
}
