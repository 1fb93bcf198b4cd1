// The archive front as one ES module for the desktop shell's tests, which serve it to real
// windows beside the test page.
import { defineConfig } from "vite";

export default defineConfig({
  publicDir: false,
  build: {
    minify: false,
    emptyOutDir: true,
    lib: { entry: "test/archive/browserBundle.ts", formats: ["es"], fileName: () => "archive.js" },
    rollupOptions: { output: { inlineDynamicImports: true } },
  },
});
