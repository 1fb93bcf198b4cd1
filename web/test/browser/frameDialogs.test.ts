// The frame's command palette, what's-new dialog and account form in Chromium, in the audited
// languages and the two smaller window sizes: nothing touching, cut or in the default look.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { LAST_SEEN_VERSION_KEY } from "../../src/frame/WhatsNewDialog";
import { AUDIT_LOCALES, openAppPage, openPageSession, type PageSession } from "./appPages";
import { POLL } from "./chromium";
import { runPageAudit } from "./pageAudit";

const SIZES = [
  { width: 1100, height: 720 },
  { width: 1440, height: 900 },
] as const;

// FRAME_SHOTS=<folder> keeps a picture of every case for looking at.
const shots = process.env.FRAME_SHOTS;

async function picture(page: Page, name: string): Promise<void> {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${name}.png`) });
}

const CASES = AUDIT_LOCALES.flatMap((locale) => SIZES.map((size) => ({ locale, ...size })));

describe("frame dialogs in Chromium", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(CASES)(
    "$locale $width x $height",
    async ({ locale, width, height }) => {
      const page = await openAppPage(session, { page: "home", width, height, locale, account: "empty" });
      const label = `${locale}-${width}x${height}`;

      await page.click(".lv-command-trigger");
      await page.waitForSelector("[role=dialog].lv-command-panel", POLL);
      expect(await runPageAudit(page, { root: "[role=dialog]" }), "palette").toEqual([]);
      await picture(page, `palette-${label}`);
      await page.keyboard.press("Escape");

      await page.click(".home-chip-account");
      await page.waitForSelector(".lv-account-card", POLL);
      await page.click(".lv-account-welcome button");
      await page.waitForSelector(".lv-account-form", POLL);
      expect(await runPageAudit(page, { root: ".lv-account-card" }), "account form").toEqual([]);
      await page
        .locator(".lv-account-card")
        .screenshot(shots ? { path: join(shots, `account-${label}.png`) } : {});

      // Runs after the page's own start script, which marks the current version as seen.
      await page.addInitScript((key) => localStorage.setItem(key, "0.0.1"), LAST_SEEN_VERSION_KEY);
      await page.reload();
      await page.waitForSelector("[role=dialog].lv-whatsnew", POLL);
      await page.evaluate(() => document.fonts.ready.then(() => undefined));
      expect(await runPageAudit(page, { root: "[role=dialog]" }), "what's new").toEqual([]);
      await picture(page, `whatsnew-${label}`);
      await page.close();
    },
    180_000,
  );
});
