// Dialogs and the sticky header in a web view that draws no backdrop blur (the desktop shell's
// WebKitGTK): Chromium is made to lose the property, in its style sheets and in its feature query,
// so no rule blurs and the frame marks the view as one without blur; in each theme no page text
// shows through the palette, the what's-new dialog or the header over a scrolled page.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { LAST_SEEN_VERSION_KEY } from "../../src/frame/WhatsNewDialog";
import { openAppPage, openPageSession, showAppPage, waitForStartUpSync, type PageSession } from "./appPages";
import { POLL } from "./chromium";
import { runPageAudit } from "./pageAudit";

const THEMES = ["oled", "vault", "arcane", "void", "ember"] as const;

// An unknown property: its declarations drop and `@supports` answers as a browser without it does.
const withoutBackdropBlur = (css: string) => css.replaceAll("backdrop-filter", "lv-unknown-backdrop");

const SURFACES: { name: string; show: (page: Page) => Promise<void> }[] = [
  {
    name: "the what's-new dialog",
    show: async (page) => {
      // Runs after the page's own start script, which marks the current version as seen.
      await page.addInitScript((key) => localStorage.setItem(key, "0.0.1"), LAST_SEEN_VERSION_KEY);
      await page.reload();
      await waitForStartUpSync(page);
      await page.waitForSelector("[role=dialog].lv-whatsnew", POLL);
    },
  },
  {
    name: "the command palette",
    show: async (page) => {
      await page.keyboard.press("Escape");
      await page.click(".lv-command-trigger");
      await page.waitForSelector("[role=dialog].lv-command-panel", POLL);
    },
  },
  {
    name: "the page header over the scrolled history",
    show: async (page) => {
      await page.keyboard.press("Escape");
      await page.waitForSelector("[role=dialog]", { ...POLL, state: "detached" });
      await showAppPage(page, "history");
      await page.evaluate(() => window.scrollTo(0, 300));
    },
  },
];

describe("surfaces over the page without backdrop blur", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
    await session.context.addInitScript(() => {
      const supports = CSS.supports.bind(CSS);
      CSS.supports = ((...query: [string, string?]) =>
        query.join(" ").includes("backdrop-filter")
          ? false
          : supports(...(query as [string]))) as typeof CSS.supports;
    });
    await session.context.route("**/*.css", async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, body: withoutBackdropBlur(await response.text()) });
    });
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(THEMES)(
    "%s: no page text shows through",
    async (theme) => {
      const page = await openAppPage(session, {
        page: "home",
        width: 1100,
        height: 720,
        locale: "en",
        account: "filled",
      });
      const headerBlur = await page.$eval(
        ".lv-page-header",
        (header) => getComputedStyle(header).backdropFilter,
      );
      expect(headerBlur).toBe("none");
      expect(await page.getAttribute("html", "data-backdrop")).toBe("flat");
      for (const surface of SURFACES) {
        await surface.show(page);
        await page.evaluate((name) => document.documentElement.setAttribute("data-theme", name), theme);
        expect(await runPageAudit(page, { kinds: ["see-through"] }), surface.name).toEqual([]);
      }
      await page.close();
    },
    180_000,
  );
});
