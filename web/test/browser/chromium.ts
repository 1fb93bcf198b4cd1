import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type BrowserContext } from "playwright-core";
import { inject } from "vitest";
import { TEST_CDN_HOST, TEST_MEDIA_HOST, TEST_MIRROR_HOST } from "./testCdn";

export interface ChromiumSession {
  context: BrowserContext;
  close(): Promise<void>;
}

export interface ChromiumOptions {
  /** The fake CDN the page's CDN and mirror names lead to; the one the global setup started unless given. */
  cdnBase?: string;
}

// Debian's Chromium, headless, in a throwaway profile; tests run as root, hence --no-sandbox.
export async function openChromium(options: ChromiumOptions = {}): Promise<ChromiumSession> {
  const profile = mkdtempSync(join(tmpdir(), "lumenvault-chromium-"));
  const cdn = new URL(options.cdnBase ?? inject("cdnBase"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      `--host-resolver-rules=MAP ${TEST_CDN_HOST} ${cdn.host}, MAP ${TEST_MIRROR_HOST} ${cdn.host}, MAP ${TEST_MEDIA_HOST} ${cdn.host}`,
    ],
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Pages render after their modules load; a loaded CI machine can take seconds for that.
export const POLL = { timeout: 20_000, interval: 100 };
