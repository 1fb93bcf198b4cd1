// Every audited page, empty and filled, reads to assistive technology (axe: no serious or critical
// violation) and works from the keyboard: Tab reaches the rail and the page's controls, and the
// focused control shows where the focus is. AUDIT_ALL=1 runs every page, audited or not.
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  ACCOUNT_FILLS,
  AUDITED_PAGES,
  PAGE_IDS,
  openAppPage,
  openPageSession,
  type PageCase,
  type PageSession,
} from "./appPages";

const pages = process.env.AUDIT_ALL === "1" ? PAGE_IDS : AUDITED_PAGES;
const cases: Array<PageCase & { label: string }> = pages.flatMap((page) =>
  ACCOUNT_FILLS.map((account) => ({
    page,
    account,
    locale: "en" as const,
    width: 1440,
    height: 900,
    label: `${page} ${account}`,
  })),
);

// Where the focus went on each Tab: the element's place and whether a ring or shadow marks it.
interface FocusStop {
  selector: string;
  inRail: boolean;
  inPage: boolean;
  marked: boolean;
}

async function tabThrough(page: Page, presses: number): Promise<FocusStop[]> {
  const stops: FocusStop[] = [];
  for (let press = 0; press < presses; press += 1) {
    await page.keyboard.press("Tab");
    const stop = await page.evaluate(() => {
      const element = document.activeElement;
      if (!element || element === document.body) return null;
      const style = getComputedStyle(element);
      const ring = style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0;
      return {
        selector: `${element.tagName.toLowerCase()}${[...element.classList].map((name) => `.${name}`).join("")}`,
        inRail: element.closest(".lv-rail") !== null,
        inPage: element.closest(".lv-workspace-body") !== null,
        marked: ring || style.boxShadow !== "none",
      };
    });
    if (stop) stops.push(stop);
  }
  return stops;
}

describe.runIf(cases.length > 0)("audited pages for assistive technology and the keyboard", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(cases)(
    "$label has no serious or critical axe violation",
    async (pageCase) => {
      const page = await openAppPage(session, pageCase);
      try {
        const { violations } = await new AxeBuilder({ page }).analyze();
        const grave = violations
          .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
          .map((violation) => ({
            rule: violation.id,
            impact: violation.impact,
            nodes: violation.nodes.slice(0, 5).map((node) => node.target.join(" ")),
          }));
        expect(grave).toEqual([]);
      } finally {
        await page.close();
      }
    },
    180_000,
  );

  it.each(cases)(
    "$label is reached by Tab with a visible focus",
    async (pageCase) => {
      const page = await openAppPage(session, pageCase);
      try {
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
      } finally {
        await page.close();
      }
    },
    180_000,
  );
});
