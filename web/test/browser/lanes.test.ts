import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { build, type Rollup } from "vite";
import { inferLanes } from "../../src/draft/lanes";
import { LANE_CASES } from "../buildSets/laneCases";
import { openChromium, type ChromiumSession } from "./chromium";

const webRoot = resolve(fileURLToPath(new URL("../..", import.meta.url)));

async function bundleHarness(): Promise<string> {
  const output = (await build({
    configFile: false,
    logLevel: "silent",
    root: webRoot,
    build: {
      write: false,
      minify: false,
      lib: { entry: "test/browser/lanes/harness.ts", formats: ["iife"], name: "laneHarness" },
    },
  })) as Rollup.RollupOutput | Rollup.RollupOutput[];
  const first = Array.isArray(output) ? output[0] : output;
  const chunk = first?.output.find((entry) => entry.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("no harness bundle");
  return chunk.code;
}

// Chromium's collator and search must place the seats exactly as Node does.
describe("lane inference in Chromium", () => {
  let session: ChromiumSession;

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  it("answers the seat table as Node does", async () => {
    const code = await bundleHarness();
    const page = await session.context.newPage();
    await page.setContent("<!doctype html><title>lanes</title>");
    await page.addScriptTag({ content: code });
    const inPage = await page.evaluate(() => window.laneResults);
    expect(inPage).toEqual(LANE_CASES.map((entry) => inferLanes(entry.seats)));
    expect(inPage?.map((result) => result.overflow)).toEqual(LANE_CASES.map((entry) => entry.overflow));
    await page.close();
  });
});
