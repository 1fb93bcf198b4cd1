// The picture comparison behind every golden, on small pictures whose difference is known.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { openChromium, type ChromiumSession } from "./chromium";
import { comparePngs } from "./goldens";

describe("golden comparison", () => {
  let chromium: ChromiumSession;
  let comparer: Page;

  beforeAll(async () => {
    chromium = await openChromium();
    comparer = await chromium.context.newPage();
  });
  afterAll(async () => {
    await chromium?.close();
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
});
