import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import type { TestProject } from "vitest/node";
import { build } from "vite";
import { startFakeCdn } from "../cdn/fakeCdn";
import { TEST_CDN_BASE, TEST_MEDIA_BASE, TEST_MIRROR_BASE } from "./testCdn";

const webRoot = resolve(fileURLToPath(new URL("../..", import.meta.url)));
export const RUNE_HARNESS = "test/browser/runes/harness.html";

const MEDIA_TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".png": "image/png",
  ".woff2": "font/woff2",
};

function sha256Source(bytes: Buffer | string): string {
  return `'sha256-${createHash("sha256").update(bytes).digest("base64")}'`;
}

// Loopback, where the game and the tests' stand-in services answer.
const LOOPBACK_SOURCES = "http://127.0.0.1:* https://127.0.0.1:* http://localhost:* https://localhost:*";

// The same policy the desktop shell sends: scripts only from our own files and the page's hashed
// inline scripts, so a bundle that needs eval or an unlisted inline script fails here too.
// Images come from the same hosts the shell allows, so a test page shows every picture the app does.
export function pagePolicy(html: string, moduleSources: string[], imageSources: string[] = []): string {
  const inline = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => sha256Source(match[1]!));
  const sources = ["'self'", ...moduleSources, ...inline];
  return [
    "default-src 'self' data: blob:",
    `script-src ${sources.join(" ")}`,
    "style-src 'self' 'unsafe-inline'",
    `img-src ${["'self'", "data:", TEST_CDN_BASE, TEST_MIRROR_BASE, TEST_MEDIA_BASE, ...imageSources].join(" ")}`,
    `media-src 'self' data: blob: ${TEST_MEDIA_BASE}`,
    `connect-src 'self' ${TEST_CDN_BASE} ${TEST_MIRROR_BASE} ${TEST_MEDIA_BASE} ${LOOPBACK_SOURCES}`,
    "frame-src 'none'",
    "object-src 'none'",
  ]
    .map((directive) => `${directive};`)
    .join(" ");
}

function serve(root: string): Promise<Server> {
  const server = createServer((request, response) => {
    const url = new URL(request.url ?? "/", "http://127.0.0.1");
    let path = normalize(decodeURIComponent(url.pathname)).replace(/^[/\\]+/, "");
    if (path === "" || path.startsWith("..")) path = "index.html";
    let body: Buffer;
    try {
      body = readFileSync(join(root, path));
    } catch {
      path = "index.html";
      body = readFileSync(join(root, path));
    }
    const headers: Record<string, string> = {
      "Content-Type": MEDIA_TYPES[extname(path)] ?? "application/octet-stream",
    };
    if (path.endsWith(".html")) headers["Content-Security-Policy"] = pagePolicy(body.toString("utf8"), []);
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolveServer) => server.listen(0, "127.0.0.1", () => resolveServer(server)));
}

declare module "vitest" {
  export interface ProvidedContext {
    pageBase: string;
    distFolder: string;
    cdnBase: string;
  }
}

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const outDir = mkdtempSync(join(tmpdir(), "lumenvault-web-dist-"));
  const settings: Record<string, string> = {
    LV_STATIC_DATA_CDN: TEST_CDN_BASE,
    LV_COMMUNITY_MIRROR: TEST_MIRROR_BASE,
    LV_MEDIA_CDN: TEST_MEDIA_BASE,
  };
  const saved = Object.fromEntries(Object.keys(settings).map((name) => [name, process.env[name]]));
  Object.assign(process.env, settings);
  try {
    await build({
      root: webRoot,
      configFile: join(webRoot, "vite.config.ts"),
      logLevel: "warn",
      build: {
        outDir,
        emptyOutDir: true,
        // The rune-tree page rides along so it loads the same modules the app does.
        rollupOptions: { input: [join(webRoot, "index.html"), join(webRoot, RUNE_HARNESS)] },
      },
    });
  } finally {
    for (const [name, value] of Object.entries(saved)) {
      if (value === undefined) delete process.env[name];
      else process.env[name] = value;
    }
  }
  const server = await serve(outDir);
  const { port } = server.address() as AddressInfo;
  // Serves the frame's start-up sync in every test that does not bring its own CDN.
  const cdn = await startFakeCdn();
  project.provide("pageBase", `http://127.0.0.1:${port}/`);
  project.provide("distFolder", outDir);
  project.provide("cdnBase", cdn.base);
  return async () => {
    await cdn.close();
    await new Promise<void>((done) => server.close(() => done()));
    rmSync(outDir, { recursive: true, force: true });
  };
}
