// The draft engine runs on every draft update on the page thread; goal: well under 16 ms per update.
// Run with: npx vitest bench --run --project logic bench/draftEngine.bench.ts
import { bench, describe } from "vitest";
import { inferLanes, loadoutPackages, mergeChampionStats, type StatRow } from "../src/buildSets";
import { championCatalogue } from "../src/data/champions/catalogue";
import { draftOf } from "../test/buildSets/draftFixture";

const SEATS = ["zed", "jinx", "thresh", "lee-sin", "darius"].map((champion, index) => ({
  key: `e${index}`,
  champion,
  locked: index % 2 === 0,
}));

const rows = (source: StatRow["source"], sample: number): StatRow[] =>
  championCatalogue()
    .slice(0, 170)
    .map((record, index) => ({
      championId: Number(record.key ?? 0),
      championName: record.riotId,
      role: "ALL",
      sampleSize: sample + index,
      winRate: 0.5,
      pickRate: 0.01,
      source,
    }));
const LISTS = [rows("live", 40), rows("archive", 400), rows("community", 1000)];

const DRAFT = draftOf({
  role: "ADC",
  enemies: ["darius", "vi", "syndra", "kaisa", "leona"],
  allies: ["ornn", "lee-sin", "ahri", null, "lulu"],
});
const TEAM = ["ornn", "lee-sin", "ahri", "jinx", "lulu", "darius", "vi", "syndra", "kaisa", "leona"];

describe("draft engine per draft update", () => {
  bench("inferLanes for five enemy seats", () => {
    inferLanes(SEATS);
  });
  bench("mergeChampionStats over three lists of 170 rows", () => {
    mergeChampionStats(LISTS, 30, { activePatch: "16.16", seatPosition: "BOTTOM" });
  });
  bench("loadoutPackages for all ten champions of a draft", () => {
    for (const champion of TEAM) loadoutPackages(champion, DRAFT);
  });
});
