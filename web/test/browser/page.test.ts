import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { appearanceScript } from "../../startupHtml";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const INLINE_SCRIPT = `
      (function () {
        var view = new URLSearchParams(window.location.search).get("view");
        if (view === "overlay") document.documentElement.classList.add("overlay-mode");
        if (view === "loading") document.documentElement.classList.add("loading-mode");
      })();
    `;

describe("built page in Chromium", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  it("keeps the view-mode script inline and byte for byte as written, before the start-up scripts", () => {
    const html = readFileSync(join(inject("distFolder"), "index.html"), "utf8");
    const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => match[1]);
    // Then the stored theme, then the loader that starts the modules from the page's load event.
    expect(scripts).toHaveLength(3);
    expect(scripts[0]).toBe(INLINE_SCRIPT);
    expect(scripts[1]?.trim()).toBe(appearanceScript());
    const head = html.slice(0, html.indexOf("<title>"));
    expect(head.indexOf('<meta name="viewport"')).toBeLessThan(head.indexOf("<script>"));
  });

  it("ships every script and style sheet in plain ASCII", () => {
    // The engine keeps a source with one character outside ASCII at two bytes a character.
    const assets = join(inject("distFolder"), "assets");
    const shipped = readdirSync(assets).filter((name) => /\.(js|css)$/.test(name));
    expect(shipped.length).toBeGreaterThan(0);
    const outside = shipped.filter((name) =>
      /[^\t\n\r\x20-\x7e]/.test(readFileSync(join(assets, name), "utf8")),
    );
    expect(outside).toEqual([]);
  });

  it.each([
    ["index.html?view=overlay", "overlay-mode"],
    ["index.html?view=loading", "loading-mode"],
  ])("marks the root element for %s", async (path, className) => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(base + path);
    expect(await page.evaluate(() => document.documentElement.className)).toBe(className);
    await expect.poll(() => page.getAttribute(".lv-view", "data-view"), POLL).toBe(path.split("=")[1]);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("shows the product name without a view", async () => {
    const page = await session.context.newPage();
    const refused: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") refused.push(message.text());
    });
    await page.goto(base);
    await expect.poll(() => page.textContent(".lv-rail-name"), POLL).toBe("Lumenvault");
    expect(await page.title()).toBe("Lumenvault");
    expect(await page.evaluate(() => document.documentElement.className)).toBe("");
    expect(refused).toEqual([]);
    await page.close();
  });
});
