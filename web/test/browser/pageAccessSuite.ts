// The audited pages of one rail group, empty and filled, read to assistive technology (axe: no
// serious or critical violation) and work from the keyboard: Tab reaches the rail and the page's
// controls, and the focused control shows where the focus is. Each page is shown once for both looks:
// axe first, as it leaves the focus where it was, then the Tab walk. One window per account moves
// from page to page through the rail, so each walk starts on the rail item just clicked.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { NavGroupId } from "../../src/components/navGroups";
import {
  ACCOUNT_FILLS,
  PAGES_TO_AUDIT,
  groupPages,
  suiteAppWindow,
  suitePageSession,
  type PageCase,
} from "./appPages";
import { graveViolations } from "./accessScan";

// Where the focus went on each Tab: the element's place and whether a ring or shadow marks it.
interface FocusStop {
  selector: string;
  inRail: boolean;
  inPage: boolean;
  marked: boolean;
}

type TabWatch = Window & {
  lvTabStops?: Array<FocusStop | null>;
  lvTabWatch?: (event: KeyboardEvent) => void;
};

// The stop of each Tab is read in the page as its key comes up, after the focus moved, so the walk
// costs one round trip per press instead of two.
async function tabThrough(page: Page, presses: number): Promise<FocusStop[]> {
  await page.evaluate(() => {
    const watch = window as TabWatch;
    const stops: Array<FocusStop | null> = [];
    watch.lvTabStops = stops;
    watch.lvTabWatch = (event) => {
      if (event.key !== "Tab") return;
      const element = document.activeElement;
      if (!element || element === document.body) {
        stops.push(null);
        return;
      }
      const style = getComputedStyle(element);
      const ring = style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0;
      stops.push({
        selector: `${element.tagName.toLowerCase()}${[...element.classList].map((name) => `.${name}`).join("")}`,
        inRail: element.closest(".lv-rail") !== null,
        inPage: element.closest(".lv-workspace-body") !== null,
        marked: ring || style.boxShadow !== "none",
      });
    };
    addEventListener("keyup", watch.lvTabWatch, { capture: true });
  });
  for (let press = 0; press < presses; press += 1) await page.keyboard.press("Tab");
  const stops = await page.evaluate((expected) => {
    const watch = window as TabWatch;
    if (watch.lvTabWatch) removeEventListener("keyup", watch.lvTabWatch, { capture: true });
    const seen = watch.lvTabStops ?? [];
    // Every press must have been seen, or the walk would pass on fewer stops than it took.
    if (seen.length !== expected) throw new Error(`${seen.length} of ${expected} Tab presses seen`);
    return seen;
  }, presses);
  return stops.filter((stop): stop is FocusStop => stop !== null);
}

export function describePageAccess(group: NavGroupId): void {
  const cases: Array<PageCase & { label: string }> = ACCOUNT_FILLS.flatMap((account) =>
    groupPages(group, PAGES_TO_AUDIT).map((page) => ({
      page,
      account,
      locale: "en" as const,
      width: 1440,
      height: 900,
      label: `${page} ${account}`,
    })),
  );

  describe.runIf(cases.length > 0)(`audited ${group} pages for assistive technology and the keyboard`, () => {
    const inWindow = suiteAppWindow(suitePageSession());

    it.each(cases)(
      "$label has no serious or critical axe violation and is reached by Tab with a visible focus",
      (pageCase) =>
        inWindow(pageCase, async (page) => {
          // Soft, so a failing audit still shows what the Tab walk finds.
          expect.soft(await graveViolations(page)).toEqual([]);
          // A page waiting for its game (the draft room with the client closed) may have no control.
          const controls = await page.evaluate(
            () =>
              [
                ...document.querySelectorAll(
                  ".lv-workspace-body :is(a[href], button, input, select, textarea, [tabindex]):not(:disabled, [tabindex='-1'])",
                ),
              ].filter((element) => element.checkVisibility({ visibilityProperty: true })).length,
          );
          const stops = await tabThrough(page, 40);
          expect(stops.some((stop) => stop.inRail)).toBe(true);
          expect(stops.some((stop) => stop.inPage)).toBe(controls > 0);
          expect(stops.filter((stop) => !stop.marked).map((stop) => stop.selector)).toEqual([]);
        }),
      240_000,
    );
  });
}
