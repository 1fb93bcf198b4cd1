// The home page derives its cards from the whole archive on the page thread, and the coach runs
// over its samples on every page visit; these keep both costs visible.
// Run with: npx vitest bench --run --project logic bench/home.bench.ts
import { bench, describe } from "vitest";
import type { MatchRecord } from "../src/archive/recordTypes";
import { coachProfile } from "../src/coach/coachProfile";
import { sliceFromRecord } from "../src/coach/matchSlice";
import { recentMatchRows } from "../src/dashboard/dashboardRows";
import { duoSynergy } from "../src/dashboard/memoryLogic";
import { minePersonalBuild } from "../src/personal/buildMiner";
import { championStats, damageShares, homeTrendTiles, laneShares } from "../src/personal/summaries";
import { generatedArchive } from "../test/builds/learningFixtures";

const ARCHIVE = generatedArchive(5000) as unknown as MatchRecord[];
const SLICES = ARCHIVE.slice(0, 40).map(sliceFromRecord);

describe("home over 5,000 records", () => {
  bench("dashboard derivations", () => {
    homeTrendTiles(ARCHIVE);
    championStats(ARCHIVE, 8);
    laneShares(ARCHIVE);
    damageShares(ARCHIVE);
    recentMatchRows(ARCHIVE, new Map());
  });
  bench("duoSynergy", () => {
    duoSynergy(ARCHIVE);
  });
  bench("minePersonalBuild", () => {
    minePersonalBuild(ARCHIVE, {
      champion: String(ARCHIVE[0]!.champion),
      role: String(ARCHIVE[0]!.role),
      currentPatch: "16.16",
    });
  });
});

describe("coach", () => {
  bench("coachProfile over 40 slices", () => {
    coachProfile(SLICES, "ADC", { rankedTier: "GOLD" });
  });
});
