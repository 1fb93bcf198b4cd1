import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { build } from "vite";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { pagePolicy } from "./globalSetup";

const webRoot = resolve(fileURLToPath(new URL("../..", import.meta.url)));
const HARNESS = "test/browser/staticData/harness.html";

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
};

// The harness page built the way the app is built, served with the shell's script policy; a
// worker script that never answers sits beside it.
function servePage(root: string, requests: string[], imageOrigin: () => string): Promise<Server> {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname));
    requests.push(path);
    if (path === "/silent-worker.js") {
      response.writeHead(200, { "Content-Type": TYPES[".js"] }).end("// listens and never answers\n");
      return;
    }
    let body: Buffer;
    try {
      body = readFileSync(join(root, path.replace(/^[/\\]+/, "")));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers: Record<string, string> = {
      "Content-Type": TYPES[extname(path)] ?? "application/octet-stream",
    };
    // Images from this test's own static-data CDN as well.
    if (path.endsWith(".html"))
      headers["Content-Security-Policy"] = pagePolicy(body.toString("utf8"), [], [imageOrigin()]);
    response.writeHead(200, headers).end(body);
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

interface Harness {
  run(): Promise<{
    boot: unknown;
    refresh: unknown;
    version: string;
    placeholder: string | null;
    gold: number | null;
    jinx: { key?: string; role: string; color: string };
    phases: string[];
    backend: string;
    manifest: { version: string; slices: Record<string, { version: string }> };
  }>;
  showIcons(): void;
  useSilentWorker(): void;
  parseLater(kind: string, json: string): { settled: boolean; value: unknown; error: string | null };
}

declare global {
  interface Window {
    harness: Harness;
    pending?: ReturnType<Harness["parseLater"]>;
  }
}

describe("static data in a page outside the shell", () => {
  let session: ChromiumSession;
  let cdn: FakeCdn;
  let server: Server;
  let outDir: string;
  let pageUrl: string;
  const pageRequests: string[] = [];

  beforeAll(async () => {
    outDir = mkdtempSync(join(tmpdir(), "lumenvault-static-data-"));
    await build({
      root: webRoot,
      configFile: join(webRoot, "vite.config.ts"),
      logLevel: "warn",
      build: { outDir, emptyOutDir: true, rollupOptions: { input: join(webRoot, HARNESS) } },
    });
    cdn = await startFakeCdn();
    server = await servePage(outDir, pageRequests, () => cdn.base);
    const { port } = server.address() as AddressInfo;
    pageUrl = `http://127.0.0.1:${port}/${HARNESS}?cdn=${encodeURIComponent(cdn.base)}`;
    session = await openChromium();
  });

  afterAll(async () => {
    await session?.close();
    await cdn?.close();
    await new Promise<void>((done) => (server ? server.close(() => done()) : done()));
    if (outDir) rmSync(outDir, { recursive: true, force: true });
  });

  it("loads the newest version from the CDN through the parse worker and keeps it in the browser database", async () => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(pageUrl);
    await page.waitForFunction(() => "harness" in window, undefined, POLL);
    const result = await page.evaluate(() => window.harness.run());
    expect(result.boot).toEqual({ version: "16.16.1", championCount: 0, source: "baked" });
    expect(result.refresh).toEqual({ version: "16.17.1", championCount: 4, source: "network" });
    expect(result.version).toBe("16.17.1");
    expect(result.placeholder).toBe("Gangplank Placeholder");
    expect(result.gold).toBe(3450);
    expect(result.jinx).toMatchObject({ key: "222", role: "ADC", color: "#e465a8" });
    expect(result.backend).toBe("indexeddb");
    expect(result.manifest).toMatchObject({
      version: "16.17.1",
      slices: { items: { version: "16.17.1" }, champions: { version: "16.17.1" } },
    });
    expect(result.phases).toEqual(
      expect.arrayContaining(["items:downloading:0.4", "champions:parsing:0.86", "champions:updated:1"]),
    );
    expect(cdn.requests).toEqual([
      "/api/versions.json",
      "/cdn/16.17.1/data/en_US/item.json",
      "/cdn/16.17.1/data/en_US/champion.json",
    ]);
    // Both documents went through the module worker served from the page's own origin.
    expect(pageRequests.filter((path) => /ddragonParse\.worker.*\.js$/.test(path)).length).toBeGreaterThan(0);
    await expect.poll(() => page.textContent("[data-testid=data-sync]"), POLL).toContain("Game data updated");
    expect(errors).toEqual([]);

    // Icons come from the CDN at the version now in use.
    await page.evaluate(() => window.harness.showIcons());
    await expect
      .poll(
        () =>
          page.evaluate(() =>
            [...document.querySelectorAll<HTMLImageElement>("#icons img")].map(
              (image) => `${new URL(image.src).pathname}:${image.complete && image.naturalWidth}`,
            ),
          ),
        POLL,
      )
      .toEqual(["/cdn/16.17.1/img/champion/Jinx.png:48", "/cdn/16.17.1/img/item/3031.png:48"]);

    // A reload within 30 s reads everything from the browser database.
    cdn.requests.length = 0;
    await page.reload();
    await page.waitForFunction(() => "harness" in window, undefined, POLL);
    const again = await page.evaluate(() => window.harness.run());
    expect(again.boot).toEqual({ version: "16.17.1", championCount: 4, source: "cache" });
    expect(again.refresh).toEqual({ version: "16.17.1", championCount: 4, source: "cache" });
    expect(again.placeholder).toBe("Gangplank Placeholder");
    expect(cdn.requests).toEqual([]);
    await page.close();
  });

  it("gives up on a parse worker that never answers after 20 s", async () => {
    const page = await session.context.newPage();
    const start = Date.parse("2026-01-01T00:00:00Z");
    await page.clock.install({ time: start });
    await page.goto(pageUrl);
    await page.waitForFunction(() => "harness" in window, undefined, POLL);
    // The installed clock flows with real time until paused; from here on only runFor moves it.
    await page.clock.pauseAt(start + 60_000);
    await page.evaluate(() => {
      window.harness.useSilentWorker();
      window.pending = window.harness.parseLater("items", '{"data":{}}');
    });
    await page.clock.runFor(19_999);
    expect(await page.evaluate(() => window.pending)).toEqual({ settled: false, value: null, error: null });
    await page.clock.runFor(1);
    await expect
      .poll(() => page.evaluate(() => window.pending?.error), POLL)
      .toBe("Data Dragon items parse timed out");
    await page.close();
  });
});
