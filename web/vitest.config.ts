import { defineConfig } from "vitest/config";
import { BaseSequencer, type TestSpecification } from "vitest/node";

// Without timings from an earlier run (a fresh checkout) Vitest starts the largest files first, and a
// browser file that runs for minutes could start last and keep the run waiting on it alone. Browser
// files start first, among them the slowest known first.
class BrowserFilesFirst extends BaseSequencer {
  override async sort(files: TestSpecification[]): Promise<TestSpecification[]> {
    const sorted = await super.sort(files);
    const inBrowser = (file: TestSpecification) => file.project.name === "browser";
    return [...sorted.filter(inBrowser), ...sorted.filter((file) => !inBrowser(file))];
  }
}

export default defineConfig({
  test: {
    sequence: { sequencer: BrowserFilesFirst },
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
