import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// Chunks the page preloads by name; everything from node_modules and the shell bridge share "vendor".
function chunkName(id: string): string | undefined {
  const path = id.replace(/\\/g, "/");
  if (path.includes("/node_modules/") || path.includes("/src/shell/")) return "vendor";
  return undefined;
}

export default defineConfig({
  base: "/",
  plugins: [react()],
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
