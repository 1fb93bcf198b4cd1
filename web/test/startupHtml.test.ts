// The built start-up page: style sheets only while the page loads, the scripts from its load event,
// and the stored theme on the root element before the first frame.
import { Script } from "node:vm";
import { afterEach, describe, expect, it } from "vitest";
import { appearanceScript, rewriteStartupHtml } from "../startupHtml";
import { applyStoredAppearance } from "../src/components/theme";
import { USER_PREFS_KEY } from "../src/prefs/userPrefs";

// The page as Vite writes it.
const BUILT = `<!doctype html>
<html lang="en">
  <head>
    <meta charset="UTF-8" />
    <script>
      (function () {})();
    </script>
    <title>Lumenvault</title>
    <script type="module" crossorigin src="/assets/index-A1.js"></script>
    <link rel="modulepreload" crossorigin href="/assets/vendor-B2.js">
    <link rel="modulepreload" crossorigin href="/assets/I18nContext-C3.js">
    <link rel="stylesheet" crossorigin href="/assets/vendor-D4.css">
    <link rel="stylesheet" crossorigin href="/assets/index-E5.css">
  </head>
  <body>
    <div id="root"></div>
  </body>
</html>
`;

const inlineScripts = (html: string) =>
  [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => match[1]!);

/** Runs a page script as the page would, with its import() handed to `started` instead. */
function runScript(source: string, started: string[]) {
  const host = globalThis as { startEntry?: (url: string) => void };
  host.startEntry = (url) => started.push(url);
  new Script(source.replace(/\bimport\(/g, "startEntry(")).runInThisContext();
}

afterEach(() => {
  window.localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
  document.documentElement.removeAttribute("data-effects");
  document.head.querySelectorAll("link").forEach((link) => link.remove());
});

describe("the start-up page", () => {
  const page = rewriteStartupHtml(BUILT);

  it("holds no module script or preload the page's load would wait for", () => {
    expect(page).not.toMatch(/<script type="module"/);
    expect(page).not.toMatch(/rel="modulepreload"/);
    expect(page).toContain('<link rel="stylesheet" crossorigin href="/assets/vendor-D4.css">');
    expect(page).toContain('<link rel="stylesheet" crossorigin href="/assets/index-E5.css">');
  });

  it("sets the theme before the style sheets and starts the scripts after them", () => {
    const appearance = page.indexOf('setAttribute("data-theme"');
    const firstSheet = page.indexOf('rel="stylesheet"');
    const loader = page.indexOf('addEventListener("load"');
    expect(appearance).toBeGreaterThan(0);
    expect(appearance).toBeLessThan(firstSheet);
    expect(page.lastIndexOf('rel="stylesheet"')).toBeLessThan(loader);
    expect(loader).toBeLessThan(page.indexOf("</head>"));
  });

  it("starts the entry and preloads its modules only once the page has loaded", () => {
    const loader = inlineScripts(page).find((script) => script.includes('addEventListener("load"'))!;
    const started: string[] = [];
    runScript(loader, started);
    expect(started).toEqual([]);
    expect(document.head.querySelectorAll('link[rel="modulepreload"]')).toHaveLength(0);

    window.dispatchEvent(new Event("load"));
    expect(started).toEqual(["/assets/index-A1.js"]);
    const preloads = [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="modulepreload"]')];
    expect(preloads.map((link) => link.getAttribute("href"))).toEqual([
      "/assets/vendor-B2.js",
      "/assets/I18nContext-C3.js",
    ]);
    expect(preloads.every((link) => link.hasAttribute("crossorigin"))).toBe(true);

    window.dispatchEvent(new Event("load"));
    expect(started).toHaveLength(1);
  });

  it("leaves a page without a module entry as it is", () => {
    const plain = "<html><head><title>x</title></head><body></body></html>";
    expect(rewriteStartupHtml(plain)).toBe(plain);
  });
});

describe("the theme the page sets before its first frame", () => {
  const stored: ReadonlyArray<readonly [string, string | null]> = [
    ["nothing stored", null],
    ["a chosen theme and reduced effects", JSON.stringify({ theme: "arcane", uiEffects: "reduced" })],
    ["the old vault theme, not yet moved", JSON.stringify({ theme: "vault" })],
    ["the vault theme chosen again", JSON.stringify({ theme: "vault", themeOledMigrated: true })],
    ["unknown values", JSON.stringify({ theme: "neon", uiEffects: "max" })],
    ["a list", "[1,2]"],
    ["broken text", "{theme:"],
    ["a number", "7"],
  ];

  it.each(stored)("is the entry's own for %s", (_case, text) => {
    if (text !== null) window.localStorage.setItem(USER_PREFS_KEY, text);
    applyStoredAppearance();
    const expected = [
      document.documentElement.getAttribute("data-theme"),
      document.documentElement.getAttribute("data-effects"),
    ];
    document.documentElement.removeAttribute("data-theme");
    document.documentElement.removeAttribute("data-effects");

    runScript(appearanceScript(), []);
    expect([
      document.documentElement.getAttribute("data-theme"),
      document.documentElement.getAttribute("data-effects"),
    ]).toEqual(expected);
  });
});
