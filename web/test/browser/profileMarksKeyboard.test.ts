// The profile's relic set cards from the keyboard: every clickable part of the marks tab is a
// control Tab reaches, a set card filters the marks with Space, its inspect button opens the set's
// dialog with Enter or Space, and closing the dialog gives the focus back to that button. The tab
// itself has no finding of the page audit at the smallest and largest window in English, German
// and Turkish (one window per language, opened small and then resized); MARKS_SHOTS=<folder> keeps a
// picture of each there.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { graveViolations } from "./accessScan";
import { AUDIT_LOCALES, openAppPage, openPageSession, resizeWindow, type PageSession } from "./appPages";
import { POLL } from "./chromium";
import { runPageAudit } from "./pageAudit";
import { suiteSharedWindow } from "./sharedWindow";

const INSPECT = "Inspect set";

async function focused(page: Page) {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    const style = element ? getComputedStyle(element) : null;
    return {
      className: element?.className ?? "",
      set: element?.closest<HTMLElement>("[data-set]")?.dataset.set ?? null,
      ringed: style !== null && style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0,
    };
  });
}

async function tabTo(page: Page, className: string, limit = 30) {
  for (let press = 0; press < limit; press += 1) {
    await page.keyboard.press("Tab");
    if ((await focused(page)).className.includes(className)) return focused(page);
  }
  throw new Error(`Tab never reached .${className}`);
}

describe("profile relic sets from the keyboard", () => {
  let session: PageSession;
  let page: Page;

  beforeAll(async () => {
    session = await openPageSession();
    page = await openAppPage(session, {
      page: "profile",
      account: "filled",
      locale: "en",
      width: 1440,
      height: 900,
    });
    await page.click("[data-tab=marks]");
    await page.waitForSelector(".lv-marks-set", POLL);
  });
  afterAll(async () => {
    await session?.close();
  });

  it("has nothing clickable in the marks tab that the keyboard cannot reach", async () => {
    const mouseOnly = await page.evaluate(() =>
      [...document.querySelectorAll<HTMLElement>(".lv-marks-tab *")]
        .filter((element) => getComputedStyle(element).cursor === "pointer")
        .filter((element) => !element.closest("button, a[href], input, select, textarea, [tabindex]"))
        .map((element) => `${element.tagName.toLowerCase()}.${[...element.classList].join(".")}`),
    );
    expect(mouseOnly).toEqual([]);
    expect(await graveViolations(page, ".lv-marks-tab")).toEqual([]);
  });

  it("filters with Space on a set card and inspects with Enter or Space, giving the focus back", async () => {
    await page.focus("[data-tab=marks]");
    const card = await tabTo(page, "lv-marks-set-filter");
    expect(card.ringed).toBe(true);
    const set = `[data-set=${card.set}]`;
    const total = await page.locator(".lv-mark-card").count();
    await page.keyboard.press("Space");
    await expect
      .poll(() => page.getAttribute(`${set} .lv-marks-set-filter`, "aria-pressed"), POLL)
      .toBe("true");
    expect(await page.locator(".lv-mark-card").count()).toBeLessThan(total);
    await page.keyboard.press("Enter");
    await expect.poll(() => page.locator(".lv-mark-card").count(), POLL).toBe(total);

    // The first set whose button inspects (a complete set's vaults instead).
    const inspect = page.locator(".lv-marks-set-action", { hasText: INSPECT }).first();
    const inspectedSet = await inspect.evaluate(
      (button) => button.closest<HTMLElement>("[data-set]")!.dataset.set,
    );
    for (const key of ["Enter", "Space"]) {
      await inspect.focus();
      expect((await focused(page)).ringed).toBe(true);
      await page.keyboard.press(key);
      const dialog = page.getByRole("dialog");
      await dialog.waitFor(POLL);
      await page.keyboard.press("Escape");
      await dialog.waitFor({ state: "detached", ...POLL });
      expect(await focused(page)).toMatchObject({
        className: expect.stringContaining("lv-marks-set-action"),
        set: inspectedSet,
      });
    }
  });
});

const LOOKS = AUDIT_LOCALES.flatMap((locale) =>
  [
    { width: 1100, height: 720 },
    { width: 1920, height: 1080 },
  ].map((size) => ({ locale, ...size, label: `${size.width}x${size.height} ${locale}` })),
);

describe("profile marks tab in Chromium", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });
  const onWindow = suiteSharedWindow();

  it.each(LOOKS)("$label has no finding", ({ locale, width, height, label }) =>
    onWindow({
      look: locale,
      open: () => openAppPage(session, { page: "profile", account: "filled", locale, width, height }),
      move: (page) => resizeWindow(page, { width, height }),
      check: async (page) => {
        await page.click("[data-tab=marks]");
        await page.waitForSelector(".lv-marks-set", POLL);
        // The first set card by keyboard, so its focus ring is in the picture too.
        await page.focus("[data-tab=marks]");
        await tabTo(page, "lv-marks-set-filter");
        if (process.env.MARKS_SHOTS)
          await page.screenshot({ path: `${process.env.MARKS_SHOTS}/marks-${label.replace(" ", "-")}.png` });
        expect(await runPageAudit(page, { root: ".lv-marks-tab" })).toEqual([]);
      },
    }),
  );
});
