// Two pages of one browser context share web storage and web locks as the app's windows do: an
// archive clear in one stops the other, one upload run at a time, one lobby bundle for both.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { build, type Rollup } from "vite";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const webRoot = join(dirname(fileURLToPath(import.meta.url)), "../..");

async function bundleUploads(): Promise<string> {
  const output = (await build({
    configFile: false,
    root: webRoot,
    logLevel: "warn",
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    build: {
      write: false,
      minify: false,
      lib: { entry: join(webRoot, "test/uploads/browserBundle.ts"), formats: ["iife"], name: "LvUploads" },
    },
  })) as Rollup.RollupOutput[];
  const chunk = output[0]?.output.find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("no uploads bundle");
  return chunk.code;
}

type PageUploads = typeof import("../uploads/browserBundle");
declare global {
  interface Window {
    LvUploads?: PageUploads;
  }
}

describe("archive lifecycle, upload exclusion and lobby evidence between two pages", () => {
  let session: ChromiumSession;
  let bundle: string;
  let a: Page;
  let b: Page;
  const base = inject("pageBase");

  beforeAll(async () => {
    [session, bundle] = await Promise.all([openChromium(), bundleUploads()]);
    const open = async () => {
      const page = await session.context.newPage();
      await page.goto(base);
      await page.evaluate(() => localStorage.clear());
      // Evaluated through the debugging protocol, which the page's script policy does not cover.
      await page.evaluate(bundle);
      return page;
    };
    a = await open();
    b = await open();
  });
  afterAll(async () => {
    await session?.close();
  });

  const key = (page: Page) => page.evaluate(() => window.LvUploads!.lifecycleKey());

  it("a clear in one page makes the other's lifecycle unreadable, then shows the new key", async () => {
    expect(await key(b)).toBe("0:0");
    await a.evaluate(() => window.LvUploads!.startClear());
    // Another page's storage is eventually consistent: its view follows within moments.
    await expect.poll(() => key(b), POLL).toBeNull();
    await a.evaluate(() => window.LvUploads!.finishClear());
    const next = await key(a);
    expect(next).toMatch(/^\d+:\d+$/);
    expect(next).not.toBe("0:0");
    await expect.poll(() => key(b), POLL).toBe(next);
  });

  it("a page whose neighbour holds the upload lock answers already-sent", async () => {
    await a.evaluate(() => window.LvUploads!.holdUploadLock());
    expect(await b.evaluate(() => window.LvUploads!.runUpload())).toBe("already-sent");
    await a.evaluate(() => window.LvUploads!.releaseUploadLock());
  });

  it("two pages claiming one session end up reading the same bundle", async () => {
    const claims = await Promise.all([
      a.evaluate(() => window.LvUploads!.claim("a".repeat(32))),
      b.evaluate(() => window.LvUploads!.claim("b".repeat(32))),
    ]);
    const both = () =>
      Promise.all([a, b].map((page) => page.evaluate(() => window.LvUploads!.storedCohort())));
    await expect.poll(async () => new Set(await both()).size, POLL).toBe(1);
    expect(claims).toContain((await both())[0]);
  });
});
