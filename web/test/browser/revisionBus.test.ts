// Two pages of one browser context against the fake statistics service: a community revision
// published in one page reaches the other through its storage event; the other refetches only
// when it does not already hold that revision.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { build, type Rollup } from "vite";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const webRoot = join(dirname(fileURLToPath(import.meta.url)), "../..");

async function bundleEvidence(): Promise<string> {
  const output = (await build({
    configFile: false,
    root: webRoot,
    logLevel: "warn",
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    build: {
      write: false,
      minify: false,
      lib: { entry: join(webRoot, "test/evidence/browserBundle.ts"), formats: ["iife"], name: "LvEvidence" },
    },
  })) as Rollup.RollupOutput[];
  const chunk = output[0]?.output.find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("no evidence bundle");
  return chunk.code;
}

interface PageEvidence {
  counts: { fetches: number; heard: number };
  mount(base: string, patch: string): void;
  fetchWithNewClient(base: string, patch: string): Promise<unknown>;
  publish(key: string, revision: string | null): void;
  reset(): void;
}

declare global {
  interface Window {
    LvEvidence?: PageEvidence;
  }
}

describe("community revisions between two pages", () => {
  let session: ChromiumSession;
  let fake: FakeStatsService;
  let bundle: string;
  const base = inject("pageBase");

  beforeAll(async () => {
    [session, fake, bundle] = await Promise.all([openChromium(), startFakeStatsService(), bundleEvidence()]);
  });
  afterAll(async () => {
    await session?.close();
    await fake?.close();
  });

  async function openPage(): Promise<Page> {
    const page = await session.context.newPage();
    await page.goto(base);
    // Evaluated through the debugging protocol, which the page's script policy does not cover.
    await page.evaluate(bundle);
    await page.evaluate((service) => window.LvEvidence?.mount(service, "16.16"), fake.base);
    return page;
  }
  const probe = (page: Page) =>
    page.evaluate(() => {
      const output = document.getElementById("community-meta");
      const counts = window.LvEvidence?.counts;
      return {
        status: output?.dataset.status,
        revision: output?.dataset.revision,
        fetches: counts?.fetches,
        heard: counts?.heard,
      };
    });

  it("refetches on a new revision and only marks ready on one it holds", async () => {
    const first = await openPage();
    await expect.poll(async () => (await probe(first)).status, POLL).toBe("ready");
    const second = await openPage();
    await expect.poll(async () => (await probe(second)).status, POLL).toBe("ready");
    const held = (await probe(first)).revision as string;
    expect(held).toMatch(/^[0-9a-f]{32}$/);
    expect(await probe(second)).toMatchObject({ revision: held, fetches: 1 });

    // Page A names the revision page B already holds: B hears it and keeps its data.
    const heardBefore = (await probe(second)).heard as number;
    await first.evaluate((revision) => window.LvEvidence?.publish("16.16::sr", revision), held);
    await expect.poll(async () => (await probe(second)).heard, POLL).toBeGreaterThan(heardBefore);
    expect(await probe(second)).toMatchObject({ status: "ready", revision: held, fetches: 1 });

    // The service's data changes; page A learns of it and publishes the new revision: B refetches.
    fake.setCommunityMeta({ Ahri: { games: 50, wins: 30 }, Jinx: { games: 40, wins: 21 } });
    await first.evaluate((service) => window.LvEvidence?.fetchWithNewClient(service, "16.16"), fake.base);
    await expect.poll(async () => (await probe(second)).fetches, POLL).toBe(2);
    // The output may still show the old revision, or "loading" with none, until the refetch lands.
    await expect
      .poll(async () => {
        const { status, revision } = await probe(second);
        return status === "ready" && revision !== held ? revision : `${status} ${revision}`;
      }, POLL)
      .toMatch(/^[0-9a-f]{32}$/);

    // An upload run in page A acknowledged meta matches: every window fetches again.
    const [firstFetches, secondFetches] = [(await probe(first)).fetches, (await probe(second)).fetches];
    await first.evaluate(() => window.LvEvidence?.reset());
    await expect.poll(async () => (await probe(second)).fetches, POLL).toBe((secondFetches as number) + 1);
    await expect.poll(async () => (await probe(first)).fetches, POLL).toBe((firstFetches as number) + 1);
    await expect.poll(async () => (await probe(second)).status, POLL).toBe("ready");
    await first.close();
    await second.close();
  });

  it("refuses to publish a revision that is not 32 hex digits", async () => {
    const page = await openPage();
    await expect.poll(async () => (await probe(page)).status, POLL).toBe("ready");
    const held = (await probe(page)).revision as string;
    // Only the revision record: other keys (the population gate) follow the page's own loads.
    const stored = () => page.evaluate(() => localStorage.getItem("lumenvault-community-meta-revision-v1"));
    await page.evaluate((revision) => window.LvEvidence?.publish("16.16::sr", revision), held);
    const [before, heardBefore] = [await stored(), (await probe(page)).heard];
    // Publishing runs at once in the page: what it wrote and who heard is known when it returns.
    for (const wrong of [held.toUpperCase(), `${held}0`, "", "revision"]) {
      await page.evaluate((revision) => window.LvEvidence?.publish("16.16::sr", revision), wrong);
    }
    expect(await stored()).toBe(before);
    expect((await probe(page)).heard).toBe(heardBefore);
    await page.close();
  });
});
