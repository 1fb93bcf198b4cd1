import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";
import { startupBundleGuard } from "./startupBundle";
import { startupHtml } from "./startupHtml";

// Shared modules keep stable names (the page preloads them by name): libraries and the shell
// bridge form "vendor", the command client with its mode tables "assets", the language provider
// with English "I18nContext"; the language packs keep their own names as lazily loaded chunks.
const NAMED_SOURCES: ReadonlyArray<readonly [RegExp, string]> = [
  [/\/node_modules\//, "vendor"],
  [/\/src\/shell\//, "vendor"],
  // Vite's preload helper serves every chunk with lazy imports; in vendor it closes no import cycle.
  [/^\0vite\/preload-helper/, "vendor"],
  [/\/src\/api\//, "assets"],
  [/\/src\/config\//, "assets"],
  // The synergy modules read champion keys and the learning features too; kept apart from the
  // build-set engine, which reads synergy, the two chunks import no cycle.
  [/\/src\/data\/champions\/championKeys\.ts$/, "championKeys"],
  // The champion catalogue ships with the language provider; its parse rules go with it.
  [/\/src\/data\/champions\//, "I18nContext"],
  [/\/src\/data\/ddragonParse\.ts$/, "I18nContext"],
  [/\/src\/staticData\//, "assets"],
  [/\/src\/stats\/(dataProviderInstance|installId|serviceSettings)\.ts$/, "data-provider-instance"],
  [/\/src\/stats\//, "core"],
  [/\/src\/data\/gameModes\.(ts|json)$/, "assets"],
  [/\/src\/data\/queueCatalog\.ts$/, "queueCatalog"],
  [/\/src\/data\/gamePatch\.ts$/, "gamePatch"],
  [/\/src\/i18n\/(I18nContext\.tsx|en\.ts|LanguageSelector\.tsx)$/, "I18nContext"],
  [/\/src\/i18n\/(frame|builds|ladders|synergy|account)\/en\.ts$/, "I18nContext"],
  [/\/src\/data\/runeIds\.ts$/, "runeIds"],
  // The frame reads the archive's lifecycle and the lane rules from its first frame on; the synergy
  // and build-set engines read them too. In a chunk of their own, neither engine loads with the frame.
  [
    /\/src\/(archive\/(lifecycle|files|errors)|storage\/storageLike|util\/fnv1a32|draft\/lanes)\.ts$/,
    "frameBase",
  ],
  [/\/src\/buildSets\/matchupPlan\.ts$/, "matchupPlan"],
  [/\/src\/builds\/learning(Features|Record)\.ts$/, "learningFeatures"],
  // The other build-set modules have no named chunk: split by what imports each module, the home
  // page's cards load the few modules they show and the scorers load with the draft.
  // The synergy logic is one module whatever page or window loads it first.
  [/\/src\/synergy\/[^/]+\.ts$/, "synergyMeta"],
];

function chunkName(id: string): string | undefined {
  const path = id.replace(/\\/g, "/");
  return NAMED_SOURCES.find(([pattern]) => pattern.test(path))?.[1];
}

// The statistics service's address and token, the static-data CDN and the community mirror are
// build settings taken from the environment, the same names the native build uses; the first two
// are never committed. Empty means "not configured" (for the CDN and the mirror: the public ones).
const buildSetting = (name: string) => JSON.stringify(process.env[name] ?? "");

export default defineConfig({
  base: "/",
  plugins: [react(), startupBundleGuard(), startupHtml()],
  define: {
    __LV_STATS_URL__: buildSetting("LV_STATS_URL"),
    __LV_STATS_TOKEN__: buildSetting("LV_STATS_TOKEN"),
    __LV_STATIC_DATA_CDN__: buildSetting("LV_STATIC_DATA_CDN"),
    __LV_COMMUNITY_MIRROR__: buildSetting("LV_COMMUNITY_MIRROR"),
    __LV_MEDIA_CDN__: buildSetting("LV_MEDIA_CDN"),
  },
  // Plain ASCII output (other characters as escapes): the engine keeps a script's source with one
  // byte a character when every character fits, and with two as soon as one does not.
  esbuild: { charset: "ascii" },
  // The static-data parse worker is a module worker from our own origin.
  worker: { format: "es" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "es2022",
    sourcemap: false,
    rollupOptions: {
      output: {
        manualChunks: chunkName,
      },
    },
  },
});
