// Two pages of the app's build share the shell's static-data cache and refresh lease through the
// fake bridge: the rune trees are downloaded once and both pages get them.
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { installFakeBridge } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { RUNE_HARNESS } from "./globalSetup";
import { forwardStaticCacheCommands, shareStaticCache, type SharedStaticCache } from "./sharedStaticCache";

declare global {
  interface Window {
    runeHarness: { load(): Promise<number[] | null> };
  }
}

describe("rune trees in two Chromium pages", () => {
  let cdn: FakeCdn;
  let session: ChromiumSession;
  let cache: SharedStaticCache;

  beforeAll(async () => {
    cdn = await startFakeCdn();
    session = await openChromium({ cdnBase: cdn.base });
    cache = await shareStaticCache(session.context);
  });
  afterAll(async () => {
    await session?.close();
    await cdn?.close();
  });

  async function openPage() {
    const page = await session.context.newPage();
    await page.addInitScript(installFakeBridge, { staticDataCdn: cdn.base, answers: {} });
    await page.addInitScript(forwardStaticCacheCommands);
    await page.goto(new URL(RUNE_HARNESS, inject("pageBase")).href);
    await page.waitForFunction(() => "runeHarness" in window, undefined, POLL);
    return page;
  }

  it("downloads runesReforged.json once for two pages contending for the refresh lease", async () => {
    const [first, second] = await Promise.all([openPage(), openPage()]);
    const [a, b] = await Promise.all([
      first.evaluate(() => window.runeHarness.load()),
      second.evaluate(() => window.runeHarness.load()),
    ]);
    expect(a).toEqual([8000, 8100]);
    expect(b).toEqual(a);
    expect(cdn.requests.filter((path) => path.endsWith("/runesReforged.json"))).toHaveLength(1);
    expect(cache.calls.filter((cmd) => cmd === "ddragon_refresh_try_acquire").length).toBeGreaterThan(1);
    expect([...cache.files.keys()].some((name) => name.includes("rune"))).toBe(true);
  });
});
