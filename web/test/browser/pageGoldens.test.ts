// Pictures of the pictured pages, English and filled, at 1440x900 and 1100x720, against the goldens;
// and the comparison itself on two small pages.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { PICTURED_PAGES, openAppPage, openPageSession, type PageCase, type PageSession } from "./appPages";
import { POLL } from "./chromium";
import { comparePngs, matchGolden } from "./goldens";

const SIZES = [
  { width: 1440, height: 900 },
  { width: 1100, height: 720 },
];
const cases: Array<PageCase & { name: string }> = PICTURED_PAGES.flatMap((page) =>
  SIZES.map((size) => ({
    page,
    locale: "en" as const,
    account: "filled" as const,
    ...size,
    name: `${page}-${size.width}x${size.height}`,
  })),
);

describe("page pictures", () => {
  let session: PageSession;
  let comparer: Page;

  beforeAll(async () => {
    session = await openPageSession();
    comparer = await session.context.newPage();
  });
  afterAll(async () => {
    await session?.close();
  });

  const picture = async (html: string) => {
    await comparer.setViewportSize({ width: 200, height: 100 });
    await comparer.setContent(`<body style="margin:0;background:#10141c">${html}</body>`);
    return comparer.screenshot();
  };

  it("counts the pixels a change touches and nothing for the same picture", async () => {
    const square = (left: number) =>
      `<div style="position:absolute;left:${left}px;top:10px;width:20px;height:20px;background:#c8a24a"></div>`;
    const before = await picture(square(10));
    expect(await comparePngs(comparer, before, await picture(square(10)))).toEqual({
      width: 200,
      height: 100,
      changed: 0,
    });
    // Moved 30px: the square's old and new places, 400 pixels each.
    expect((await comparePngs(comparer, before, await picture(square(40)))).changed).toBe(800);
    await comparer.setViewportSize({ width: 100, height: 100 });
    expect((await comparePngs(comparer, before, await comparer.screenshot())).changed).toBe(-1);
  });

  it.runIf(cases.length > 0).each(cases)(
    "$name matches its golden",
    async (pageCase) => {
      const page = await openAppPage(session, pageCase);
      try {
        // A picture is of the page at rest. The start-up data notice comes and goes on its own time,
        // so it is left out; the home page's archive chip says "syncing" until the first sync ends,
        // and then shows its count.
        await page.addStyleTag({ content: "[data-testid=data-sync] { display: none !important; }" });
        if (pageCase.page === "home")
          await page.waitForFunction(
            () => /\d/.test(document.querySelector(".home-chip-archive .home-chip-value")?.textContent ?? ""),
            undefined,
            { ...POLL, timeout: 120_000 },
          );
        expect(await matchGolden(page, comparer, pageCase.name)).toBe("");
      } finally {
        await page.close();
      }
    },
    180_000,
  );
});
