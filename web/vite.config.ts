import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// Shared modules keep stable names (the page preloads them by name): libraries and the shell
// bridge form "vendor", the command client with its mode tables "assets", the language provider
// with English "I18nContext"; the language packs keep their own names as lazily loaded chunks.
const NAMED_SOURCES: ReadonlyArray<readonly [RegExp, string]> = [
  [/\/node_modules\//, "vendor"],
  [/\/src\/shell\//, "vendor"],
  [/\/src\/api\//, "assets"],
  [/\/src\/config\//, "assets"],
  [/\/src\/staticData\//, "assets"],
  [/\/src\/data\/champions\//, "I18nContext"],
  [/\/src\/data\/gameModes\.(ts|json)$/, "assets"],
  [/\/src\/data\/queueCatalog\.ts$/, "queueCatalog"],
  [/\/src\/data\/gamePatch\.ts$/, "gamePatch"],
  [/\/src\/i18n\/(I18nContext\.tsx|en\.ts|LanguageSelector\.tsx)$/, "I18nContext"],
];

function chunkName(id: string): string | undefined {
  const path = id.replace(/\\/g, "/");
  return NAMED_SOURCES.find(([pattern]) => pattern.test(path))?.[1];
}

export default defineConfig({
  base: "/",
  plugins: [react()],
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
