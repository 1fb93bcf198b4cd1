// The draft engine runs on every draft update on the page thread; goal: a whole update (rank, bans,
// plan, build sets) well under 50 ms, the tables part well under 16 ms.
// Run with: npx vitest bench --run --project logic bench/draftEngine.bench.ts
// The same update in Chromium: node bench/draftEngine.chromium.mjs
import { bench, describe } from "vitest";
import { recommendBans } from "../src/buildSets/banRecommendations";
import { loadoutPackages } from "../src/buildSets/packages";
import { rankPickCandidates } from "../src/buildSets/pickScoring";
import { inferLanes } from "../src/draft/lanes";
import { mergeChampionStats } from "../src/evidence/statsMerge";
import {
  BANS_DRAFT,
  DRAFT,
  LISTS,
  SEATS,
  TEAM,
  draftUpdate,
  installTables,
  mergedStats,
} from "./draftEngineFixture";

installTables();
const STATS = mergedStats();

describe("draft engine per draft update", () => {
  bench("inferLanes for five enemy seats", () => {
    inferLanes(SEATS);
  });
  bench("mergeChampionStats over three lists of 170 rows", () => {
    mergeChampionStats(LISTS, 30, { activePatch: "16.16", seatPosition: "BOTTOM" });
  });
  bench("rankPickCandidates over the catalogue with 170 statistics rows and installed tables", () => {
    rankPickCandidates(DRAFT, STATS, null, "balanced");
  });
  bench("recommendBans for an intended pick", () => {
    recommendBans(BANS_DRAFT, "jinx", 5, STATS);
  });
  bench("a whole draft update: rank, bans, plan and build sets", () => {
    draftUpdate(STATS);
  });
  bench("loadoutPackages for all ten champions of a draft", () => {
    for (const champion of TEAM) loadoutPackages(champion, DRAFT);
  });
});
