// Moving the real shell's main window from page to page and to a size, and letting it settle
// before a picture, as the Chromium page pictures do.
import type { PageId } from "../../src/components/navGroups";
import { STILL_PAGE, waitForPicturesInView, waitForStillDom } from "../browser/appPages";
import type { WebDriverSession } from "./webDriver";

// The start-up notice comes and goes on its own time; the settings page's upload receipt too.
const HIDDEN_BITS = "[data-testid=data-sync], .settings-receipt { display: none !important; }";

/** Waits until `selector` is in the page (and, with `text`, until its text matches). */
export function waitFor(driver: WebDriverSession, selector: string, limitMs = 60_000): Promise<void> {
  return driver.run(
    `const [selector, limitMs] = args;
     const started = performance.now();
     while (!document.querySelector(selector)) {
       if (performance.now() - started > limitMs) throw new Error(selector + " did not show");
       await new Promise((resolve) => setTimeout(resolve, 100));
     }`,
    selector,
    limitMs,
  );
}

/** Waits until the text of `selector` matches the regular expression `pattern`. */
export function waitForText(driver: WebDriverSession, selector: string, pattern: string, limitMs = 120_000) {
  return driver.run<void>(
    `const [selector, pattern, limitMs] = args;
     const started = performance.now();
     while (!new RegExp(pattern).test(document.querySelector(selector)?.textContent ?? "")) {
       if (performance.now() - started > limitMs) throw new Error(selector + " never matched " + pattern);
       await new Promise((resolve) => setTimeout(resolve, 100));
     }`,
    selector,
    pattern,
    limitMs,
  );
}

export function click(driver: WebDriverSession, selector: string): Promise<void> {
  return driver.run(
    `const found = document.querySelector(args[0]);
     if (!found) throw new Error(args[0] + " is not in the page");
     found.click();`,
    selector,
  );
}

export function pressEscape(driver: WebDriverSession): Promise<void> {
  return driver.run(
    `(document.activeElement || document.body).dispatchEvent(
       new KeyboardEvent("keydown", { key: "Escape", code: "Escape", bubbles: true }));`,
  );
}

/** Waits for pictures in view, fonts and a DOM that stopped changing. */
export async function settle(driver: WebDriverSession): Promise<void> {
  // The page's policy allows no eval: the helpers travel as source inside the driver's script.
  await driver.run(
    `const pictures = ${waitForPicturesInView.toString()};
     const still = ${waitForStillDom.toString()};
     await Promise.all([...document.fonts].map((face) => face.load().catch(() => undefined)));
     await document.fonts.ready;
     await pictures(15000);
     await still({ quietMs: 600, limitMs: 20000 });`,
  );
}

/** After the window's first load: the start-up sync has ended and nothing moves on its own. */
export async function quietWindow(driver: WebDriverSession): Promise<void> {
  await waitFor(driver, ".lv-shell[data-sync-phase=ended]", 120_000);
  await driver.run(
    `for (const text of args) {
       const style = document.createElement("style");
       style.textContent = text;
       document.head.append(style);
     }`,
    STILL_PAGE,
    HIDDEN_BITS,
  );
}

export async function showPage(driver: WebDriverSession, id: PageId): Promise<void> {
  const section = await driver.run<string>(
    `return document.querySelector(".lv-shell")?.dataset.section ?? "";`,
  );
  if (section !== id) await click(driver, `.lv-rail-item[data-page=${id}]`);
  await waitFor(driver, `.lv-workspace-body [data-page=${id}]`);
  await driver.run(`window.scrollTo(0, 0); document.querySelector(".lv-workspace-body")?.scrollTo?.(0, 0);`);
  await settle(driver);
}

/** Gives the window this outer size, as a player dragging its edge does, and waits for the view to follow. */
export async function resizeWindow(driver: WebDriverSession, width: number, height: number): Promise<void> {
  await driver.call("POST", "/window/rect", { width, height });
  await driver.run(
    `const [width, height] = args;
     const started = performance.now();
     while ((innerWidth !== width || innerHeight !== height) && performance.now() - started < 10000)
       await new Promise((resolve) => setTimeout(resolve, 100));`,
    width,
    height,
  );
  await settle(driver);
}
