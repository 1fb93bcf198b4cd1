// Shared by the browser benchmark scripts: bundles one entry as a script, loads it into a blank
// page of Debian's Chromium and answers what `measure` returns inside the page.
/* global URL */
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { build } from "vite";

const webRoot = resolve(fileURLToPath(new URL("..", import.meta.url)));

/** The entry bundled as one minified script that sets `window[name]`. */
export async function bundleScript(entry, name) {
  const [output] = await build({
    root: webRoot,
    logLevel: "error",
    configFile: false,
    build: {
      write: false,
      minify: true,
      lib: { entry: join(webRoot, entry), formats: ["iife"], name },
      rollupOptions: { output: { inlineDynamicImports: true } },
    },
  });
  const bundle = output.output.find((item) => item.type === "chunk")?.code;
  if (!bundle) throw new Error("no bundle");
  return bundle;
}

export async function measureInChromium(entry, name, measure) {
  const profile = mkdtempSync(join(tmpdir(), "lumenvault-bench-chromium-"));
  try {
    const bundle = await bundleScript(entry, name);
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: "/usr/bin/chromium",
      headless: true,
      args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
    });
    try {
      const page = await context.newPage();
      await page.setContent("<!doctype html><title>bench</title>");
      await page.addScriptTag({ content: bundle });
      return await page.evaluate(measure);
    } finally {
      await context.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}
