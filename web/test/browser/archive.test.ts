// The archive front in Chromium's IndexedDB, Web Locks and web storage, with two pages of one
// profile standing in for two windows.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { build, type Rollup } from "vite";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const webRoot = join(dirname(fileURLToPath(import.meta.url)), "../..");

async function bundleArchive(): Promise<string> {
  const output = (await build({
    configFile: false,
    root: webRoot,
    logLevel: "warn",
    build: {
      write: false,
      minify: false,
      lib: { entry: join(webRoot, "test/archive/browserBundle.ts"), formats: ["iife"], name: "LvArchive" },
      rollupOptions: { output: { inlineDynamicImports: true } },
    },
  })) as Rollup.RollupOutput[];
  const chunk = output[0]?.output.find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("no archive bundle");
  return chunk.code;
}

type Archive = typeof import("../archive/browserBundle");

declare global {
  interface Window {
    LvArchive?: Archive;
    lvRelease?: () => void;
    lvSpan?: { started: number; ended: number };
  }
}

describe("archive front in Chromium", () => {
  let session: ChromiumSession;
  let bundle: string;
  let pageA: Page;
  let pageB: Page;
  const base = inject("pageBase");

  const openPage = async () => {
    const page = await session.context.newPage();
    await page.goto(base);
    await page.evaluate(bundle);
    return page;
  };
  const lifecycleOf = (page: Page) =>
    page.evaluate(() => {
      const archive = window.LvArchive as Archive;
      const reading = archive.readArchiveLifecycle();
      return reading.readable ? archive.lifecycleKey(reading.lifecycle) : null;
    });

  beforeAll(async () => {
    [session, bundle] = await Promise.all([openChromium(), bundleArchive()]);
    pageA = await openPage();
    pageB = await openPage();
  });
  afterAll(async () => {
    await session?.close();
  });

  it("a clear in one page makes the other's lifecycle unreadable, then readable with a new key", async () => {
    await pageA.evaluate(async () => {
      const archive = window.LvArchive as Archive;
      if (archive.archiveBackend().kind !== "indexeddb") throw new Error("not the IndexedDB store");
      await archive.appendMatchRecords([{ v: 6, matchId: "TR1_1", owner: "me", ts: 1 } as never]);
    });
    expect(
      await pageB.evaluate(async () => (await window.LvArchive?.loadArchiveSnapshot("me"))?.matches.length),
    ).toBe(1);
    const before = await lifecycleOf(pageB);
    expect(before).not.toBeNull();

    // A writer in page A holds the clear after its marker is out, until the test lets it go.
    await pageA.evaluate(() => {
      const archive = window.LvArchive as Archive;
      const done = new Promise<void>((resolve) => {
        window.lvRelease = resolve;
      });
      const unregister = archive.registerArchiveWriter(() => undefined, done);
      void done.then(unregister);
      void archive.clearArchive();
    });
    await expect.poll(() => lifecycleOf(pageB), POLL).toBeNull();
    expect(await pageB.evaluate(() => window.LvArchive?.loadArchiveSnapshot("me"))).toBeNull();

    await pageA.evaluate(() => window.lvRelease?.());
    await expect.poll(() => lifecycleOf(pageB), POLL).not.toBeNull();
    expect(await lifecycleOf(pageB)).not.toBe(before);
    expect(
      await pageB.evaluate(async () => (await window.LvArchive?.loadArchiveSnapshot("me"))?.matches.length),
    ).toBe(0);
  });

  it("racing clears of two pages run one at a time", async () => {
    const race = (page: Page) =>
      page.evaluate(async () => {
        const archive = window.LvArchive as Archive;
        const span = { started: 0, ended: 0 };
        const done = new Promise<void>((resolve) => setTimeout(resolve, 300));
        const unregister = archive.registerArchiveWriter(() => {
          span.started = Date.now();
        }, done);
        const offReset = archive.onArchiveReset(() => {
          span.ended = Date.now();
        });
        await archive.clearArchive();
        unregister();
        offReset();
        return span;
      });
    const [a, b] = await Promise.all([race(pageA), race(pageB)]);
    expect(a.started && b.started && a.ended && b.ended).toBeTruthy();
    expect(a.ended <= b.started || b.ended <= a.started).toBe(true);
    // Web storage reaches the other page's process a moment later; the marker's removal too.
    await expect.poll(() => lifecycleOf(pageA), POLL).not.toBeNull();
    expect(
      await pageA.evaluate(() => localStorage.getItem("lumenvault-archive-clear-pending-v1")),
    ).toBeNull();
  });

  it("a clear whose IndexedDB delete fails closes the upload ledgers until a clear finishes", async () => {
    const clearWith = (failing: boolean) =>
      pageA.evaluate(async (failing) => {
        const archive = window.LvArchive as Archive;
        const remove = IDBObjectStore.prototype.delete;
        if (failing) {
          IDBObjectStore.prototype.delete = function (this: IDBObjectStore) {
            this.transaction.abort();
            return undefined as unknown as IDBRequest;
          };
        }
        const offReset = archive.onArchiveReset(() => archive.onArchiveCleared());
        try {
          await archive.clearArchive();
          return "cleared";
        } catch (error) {
          return String(error);
        } finally {
          IDBObjectStore.prototype.delete = remove;
          offReset();
        }
      }, failing);
    const closed = () =>
      pageA.evaluate(() => {
        const archive = window.LvArchive as Archive;
        return [archive.META_ACKED_PREFIX, archive.SYNERGY_ACKED_PREFIX].map((prefix) =>
          archive.isMarkedFailClosed(prefix),
        );
      });
    await pageA.evaluate(() =>
      window.LvArchive?.appendMatchRecords([{ v: 6, matchId: "TR1_2", owner: "me", ts: 2 } as never]),
    );
    expect(await closed()).toEqual([false, false]);
    expect(await clearWith(true)).not.toBe("cleared");
    expect(await closed()).toEqual([true, true]);
    expect(await clearWith(false)).toBe("cleared");
    expect(await closed()).toEqual([false, false]);
  });
});
