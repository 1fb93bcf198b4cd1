import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    projects: [
      {
        test: {
          name: "data",
          environment: "node",
          include: ["src/data/**/*.test.ts"],
        },
      },
      {
        test: {
          name: "logic",
          environment: "jsdom",
          include: ["src/**/*.test.{ts,tsx}", "test/*.test.{ts,tsx}"],
          exclude: ["src/data/**"],
          testTimeout: 30_000,
        },
      },
      {
        test: {
          name: "browser",
          environment: "node",
          include: ["test/browser/**/*.test.ts"],
          globalSetup: ["test/browser/globalSetup.ts"],
          testTimeout: 60_000,
          hookTimeout: 120_000,
        },
      },
    ],
  },
});
