import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type BrowserContext } from "playwright-core";

export interface ChromiumSession {
  context: BrowserContext;
  close(): Promise<void>;
}

// The static-data CDN the test build of the page uses. No such host exists, so a page never leaves
// the machine; a test that wants the CDN maps the name to its loopback fake (`cdnHostRule`).
export const TEST_CDN_HOST = "static-data.test";
export const TEST_CDN_BASE = `http://${TEST_CDN_HOST}`;

export const cdnHostRule = (fakeBase: string): string =>
  `--host-resolver-rules=MAP ${TEST_CDN_HOST} ${new URL(fakeBase).host}`;

// Debian's Chromium, headless, in a throwaway profile; tests run as root, hence --no-sandbox.
export async function openChromium(extraArgs: readonly string[] = []): Promise<ChromiumSession> {
  const profile = mkdtempSync(join(tmpdir(), "lumenvault-chromium-"));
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
      ...extraArgs,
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
