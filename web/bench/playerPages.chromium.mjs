// The collection's filter and search over 1,800 skins and the history list over 2,000 records,
// timed in Debian's Chromium. A measurement, not a test: it prints milliseconds per round.
// Run from web/: node bench/playerPages.chromium.mjs
/* global URL, window, console */
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { build } from "vite";

const webRoot = resolve(fileURLToPath(new URL("..", import.meta.url)));
const profile = mkdtempSync(join(tmpdir(), "lumenvault-bench-chromium-"));

try {
  const [output] = await build({
    root: webRoot,
    logLevel: "error",
    configFile: false,
    build: {
      write: false,
      minify: true,
      lib: { entry: join(webRoot, "bench/playerPagesBundle.ts"), formats: ["iife"], name: "LvPlayerPages" },
      rollupOptions: { output: { inlineDynamicImports: true } },
    },
  });
  const bundle = output.output.find((item) => item.type === "chunk")?.code;
  if (!bundle) throw new Error("no bundle");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
  });
  try {
    const page = await context.newPage();
    await page.setContent("<!doctype html><title>bench</title>");
    await page.addScriptTag({ content: bundle });
    const result = await page.evaluate(() => {
      const lib = window.LvPlayerPages;
      lib.timeCollection(1800, 3);
      lib.timeHistory(2000, 3);
      return { collection: lib.timeCollection(1800, 20), history: lib.timeHistory(2000, 20) };
    });
    console.log(`collection, 1800 skins, sort + 9 filters: ${result.collection.toFixed(2)} ms per round`);
    console.log(`history, 2000 records, every filter + one page: ${result.history.toFixed(2)} ms per round`);
  } finally {
    await context.close();
  }
} finally {
  rmSync(profile, { recursive: true, force: true });
}
