// Build learning runs over the whole archive on the page thread; these keep its cost visible.
// Run with: npx vitest bench --run --project logic bench/builds.bench.ts
import { bench, describe } from "vitest";
import { learnBuildsInBatches, localCommunityAggregate } from "../src/builds/buildLearning";
import { CHAMPION_BUILD_TABLE, generateBuilds } from "../src/builds/dynamicBuilds";
import { generatedArchive } from "../test/builds/learningFixtures";
import { ROLE_ORDER } from "../src/data/champions/catalogue";

const ARCHIVE = generatedArchive(5000);

describe("build learning over 5,000 records", () => {
  bench("learnBuildsInBatches", async () => {
    await learnBuildsInBatches(ARCHIVE, { currentPatch: "16.16" });
  });
  bench("localCommunityAggregate", () => {
    localCommunityAggregate(ARCHIVE, { currentPatch: "16.16" });
  });
});

describe("build path generator", () => {
  bench("generateBuilds for every champion and role", () => {
    for (const row of CHAMPION_BUILD_TABLE)
      for (const role of ROLE_ORDER) generateBuilds(row.slug, null, role);
  });
});
