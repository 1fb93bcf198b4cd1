// The statistics client inside Chromium against the fake service on another loopback origin, so
// the CORS preflight, the exposed retry-after and the anonymous request mode are the browser's own.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { build, type Rollup } from "vite";
import { afterAll, beforeAll, beforeEach, describe, expect, inject, it } from "vitest";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { openChromium, type ChromiumSession } from "./chromium";

const TOKEN = "fedcba9876543210".repeat(4);
const webRoot = join(dirname(fileURLToPath(import.meta.url)), "../..");

async function bundleClient(): Promise<string> {
  const output = (await build({
    configFile: false,
    root: webRoot,
    logLevel: "warn",
    build: {
      write: false,
      minify: false,
      lib: { entry: join(webRoot, "test/stats/browserBundle.ts"), formats: ["iife"], name: "LvStats" },
    },
  })) as Rollup.RollupOutput[];
  const chunk = output[0]?.output.find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("no client bundle");
  return chunk.code;
}

interface PageStats {
  RiotDataProvider: new (
    base: string,
    token: string,
  ) => {
    setInstallId(id: string): void;
    getPlatformStatus(): Promise<unknown>;
    postAnonMeta(rows: unknown[], token?: string): Promise<unknown>;
    getGlobalSynergy(query: unknown): Promise<unknown>;
  };
  installId(): string;
  synergyQueryRevision(query: unknown): string | null;
}

declare global {
  interface Window {
    LvStats?: PageStats;
  }
}

describe("statistics client in Chromium", () => {
  let session: ChromiumSession;
  let fake: FakeStatsService;
  let bundle: string;
  let page: Page;
  const base = inject("pageBase");

  beforeAll(async () => {
    [session, fake, bundle] = await Promise.all([openChromium(), startFakeStatsService(), bundleClient()]);
    page = await session.context.newPage();
    await page.goto(base);
    // Evaluated through the debugging protocol, which the page's script policy does not cover.
    await page.evaluate(bundle);
  });
  afterAll(async () => {
    await page?.close();
    await session?.close();
    await fake?.close();
  });
  beforeEach(() => fake.reset());

  it("passes the preflight with the bearer token and the stored install id", async () => {
    const answer = await page.evaluate(
      async ({ service, token }) => {
        const stats = window.LvStats as PageStats;
        const client = new stats.RiotDataProvider(service, token);
        client.setInstallId(stats.installId());
        return { answer: await client.getPlatformStatus(), stored: localStorage.getItem("lv.installId") };
      },
      { service: fake.base, token: TOKEN },
    );
    expect(answer.answer).toEqual({ id: "TR1", incidents: [], maintenances: [] });
    const [preflight, request] = fake.requests;
    expect(preflight?.method).toBe("OPTIONS");
    expect(preflight?.headers["access-control-request-headers"]?.split(",").sort()).toEqual([
      "authorization",
      "x-lv-install-id",
    ]);
    expect(request?.method).toBe("GET");
    expect(request?.url).toBe("/riot/status?platform=tr1&continent=europe");
    expect(request?.headers.authorization).toBe(`Bearer ${TOKEN}`);
    expect(request?.headers["x-lv-install-id"]).toBe(answer.stored);
    expect(request?.headers.referer).toBe(base);
  });

  it("sends anonymous uploads without install id, region or referrer", async () => {
    const answer = await page.evaluate(
      async ({ service, token }) => {
        const stats = window.LvStats as PageStats;
        const client = new stats.RiotDataProvider(service, token);
        client.setInstallId(stats.installId());
        return client.postAnonMeta([{ v: 4 }], "batch-1");
      },
      { service: fake.base, token: TOKEN },
    );
    expect(answer).toEqual({ stored: 1, rejected: 0, reasons: {}, replayed: false });
    const request = fake.calls()[0];
    expect(request?.url).toBe("/anon/meta");
    expect(request?.headers).toMatchObject({
      authorization: `Bearer ${TOKEN}`,
      "idempotency-key": "batch-1",
      "content-type": "application/json",
    });
    expect(request?.headers["x-lv-install-id"]).toBeUndefined();
    expect(request?.headers.referer).toBeUndefined();
    expect(request?.headers.cookie).toBeUndefined();
  });

  it("reads the exposed retry-after and maps refusals", async () => {
    fake.script("/riot/status", { status: 429, headers: { "Retry-After": "120" } });
    fake.script("/anon/meta", { status: 409 });
    const outcome = await page.evaluate(
      async ({ service, token }) => {
        const client = new (window.LvStats as PageStats).RiotDataProvider(service, token);
        const error = (await client.getPlatformStatus().catch((caught: unknown) => caught)) as {
          message: string;
          retryAfterSeconds: number | null;
        };
        return {
          message: error.message,
          retryAfterSeconds: error.retryAfterSeconds,
          refused: await client.postAnonMeta([], "t"),
        };
      },
      { service: fake.base, token: TOKEN },
    );
    expect(outcome).toEqual({
      message: "RiotDataProvider request failed: /riot/status (429)",
      retryAfterSeconds: 120,
      refused: { ok: false, status: 409, error: "anonymous-meta-http-409" },
    });
  });

  it("gets a synergy slice whose scope matches the page's own revision", async () => {
    const outcome = await page.evaluate(
      async ({ service, token }) => {
        const stats = window.LvStats as PageStats;
        const query = {
          schema: 3,
          currentPatch: "16.2",
          mode: "sr",
          ra: "Support",
          rb: "ADC",
          a: ["Lulu"],
          b: ["Jinx"],
        };
        const slice = (await new stats.RiotDataProvider(service, token).getGlobalSynergy(query)) as {
          scopeIds: string[];
        } | null;
        return { scopeIds: slice?.scopeIds, expected: stats.synergyQueryRevision(query) };
      },
      { service: fake.base, token: TOKEN },
    );
    expect(outcome.scopeIds).toEqual([outcome.expected]);
    expect(fake.calls()[0]?.url).toContain("ra=ADC&rb=Support&a=jinx&b=lulu");
  });
});
