// The start-up page's head, rewritten after the build. The window's first frame is the themed
// background alone (the frame's modules arrive later), and WebKit shows nothing of a page with no
// text until the page's load has finished. A module script and its preloads hold that load back
// until every script of the start-up bundle has been fetched, parsed and run, so the page now loads
// with its style sheets only, and the scripts start from its load event: the same first frame,
// drawn before the scripts' work instead of after it. The colour theme and effects level are set
// from the stored preferences before that frame, as the entry would set them.
import type { Plugin } from "vite";
import { DEFAULT_USER_PREFS, THEMES, UI_EFFECTS, USER_PREFS_KEY } from "./src/prefs/userPrefs";

const STYLE_LINK = /[ \t]*<link rel="stylesheet"[^>]*>\n?/g;
const ENTRY_SCRIPT = /[ \t]*<script type="module"[^>]*\ssrc="([^"]+)"[^>]*><\/script>\n?/;
const MODULE_PRELOAD = /[ \t]*<link rel="modulepreload"[^>]*\shref="([^"]+)"[^>]*>\n?/g;
const HEAD_END = /[ \t]*<\/head>/;

/** What the stored preferences say of the theme and effects level, read as loadUserPrefs reads them. */
export function appearanceScript(): string {
  const json = JSON.stringify;
  return [
    "(function () {",
    `  var theme = ${json(DEFAULT_USER_PREFS.theme)}, effects = ${json(DEFAULT_USER_PREFS.uiEffects)};`,
    "  try {",
    `    var stored = JSON.parse(window.localStorage.getItem(${json(USER_PREFS_KEY)}) || "null");`,
    '    if (stored && typeof stored === "object" && !Array.isArray(stored)) {',
    `      if (${json(THEMES)}.indexOf(stored.theme) >= 0) theme = stored.theme;`,
    '      if (stored.themeOledMigrated !== true && theme === "vault") theme = "oled";',
    `      if (${json(UI_EFFECTS)}.indexOf(stored.uiEffects) >= 0) effects = stored.uiEffects;`,
    "    }",
    "  } catch (error) {}",
    '  document.documentElement.setAttribute("data-theme", theme);',
    '  document.documentElement.setAttribute("data-effects", effects);',
    "})();",
  ].join("\n");
}

/** Preloads the start-up modules and imports the entry once the page has loaded. */
function entryAfterLoadScript(entry: string, preloads: readonly string[]): string {
  const json = JSON.stringify;
  return [
    'window.addEventListener("load", function () {',
    `  ${json(preloads)}.forEach(function (href) {`,
    '    var link = document.createElement("link");',
    '    link.rel = "modulepreload";',
    '    link.crossOrigin = "";',
    "    link.href = href;",
    "    document.head.appendChild(link);",
    "  });",
    `  import(${json(entry)});`,
    "}, { once: true });",
  ].join("\n");
}

/** The built page with its style sheets first and its scripts started from its load event. */
export function rewriteStartupHtml(html: string): string {
  const entry = ENTRY_SCRIPT.exec(html);
  if (!entry) return html;
  const preloads = [...html.matchAll(MODULE_PRELOAD)].map((match) => match[1]!);
  const styles = html.match(STYLE_LINK) ?? [];
  const rest = html.replace(ENTRY_SCRIPT, "").replace(MODULE_PRELOAD, "").replace(STYLE_LINK, "");
  const head = HEAD_END.exec(rest);
  if (!head) return html;
  const indent = "    ";
  const block = [
    `${indent}<script>\n${appearanceScript()}\n${indent}</script>\n`,
    ...styles.map((link) => `${indent}${link.trim()}\n`),
    `${indent}<script>\n${entryAfterLoadScript(entry[1]!, preloads)}\n${indent}</script>\n`,
  ].join("");
  return rest.slice(0, head.index) + block + rest.slice(head.index);
}

export function startupHtml(): Plugin {
  return {
    name: "lumenvault-startup-html",
    apply: "build",
    // Only the program's own page: the test harness pages keep the plain module script.
    transformIndexHtml: {
      order: "post",
      handler: (html, context) => (context.path === "/index.html" ? rewriteStartupHtml(html) : html),
    },
  };
}
