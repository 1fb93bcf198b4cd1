// The draft engine runs on every draft update on the page thread; goal: a whole update (rank, bans,
// plan, build sets) well under 50 ms, the tables part well under 16 ms.
// Run with: npx vitest bench --run --project logic bench/draftEngine.bench.ts
import { bench, describe } from "vitest";
import {
  buildSetsFor,
  gamePlanReport,
  inferLanes,
  loadoutPackages,
  mergeChampionStats,
  rankPickCandidates,
  recommendBans,
  emptyMatchupTable,
  pairKey,
  setMatchupTable,
  setMeasuredDuoScore,
  setSynergyTable,
  summariseEntry,
  type StatRow,
} from "../src/buildSets";
import { championCatalogue } from "../src/data/champions/catalogue";
import { aggregateSynergy } from "../src/synergy/synergyMeta";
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
// Installed tables as a live draft has them: a matchup table over the bottom lane and a duo scorer.
const MATCHUPS = emptyMatchupTable();
const BOTTOM = championCatalogue()
  .filter((record) => record.role === "ADC" || record.role === "Support")
  .map((record) => record.id);
BOTTOM.forEach((a, i) =>
  BOTTOM.forEach((b, j) => {
    if (a !== b)
      MATCHUPS.byPair.set(pairKey("ADC", a, b), { games: 10, weight: 10, wins: (i * 7 + j * 3) % 11 });
  }),
);
MATCHUPS.scale = { mean: 0, std: 0.1 };
setMatchupTable(MATCHUPS);
setSynergyTable(aggregateSynergy([]));
setMeasuredDuoScore((_table, _laneA, a, _laneB, b) =>
  a < b ? { score: 70, winRate: 0.55, games: 30, patch: "16.16" } : null,
);

const STATS = mergeChampionStats(LISTS, 30, { activePatch: "16.16", seatPosition: "BOTTOM" });
const BANS_DRAFT = draftOf({ role: "ADC", enemies: ["darius"], allies: [null, "lee-sin"] });
const translate = (key: string) => key;
const option = (value: number, games: number, wins: number) => ({
  value,
  games,
  wins,
  weight: games,
  winRate: wins / games,
  confidence: games / (games + 6),
});
const ARCHIVE = {
  games: 60,
  winRate: 0.55,
  firstItems: [option(3031, 30, 18), option(6672, 20, 11)],
  secondItems: [option(6672, 25, 14), option(3072, 20, 12)],
  keystones: [option(8008, 40, 24)],
  boots: [option(3006, 50, 28)],
};
const PLAYED = summariseEntry(ARCHIVE, "Jinx", "ADC");

const TEAM = ["ornn", "lee-sin", "ahri", "jinx", "lulu", "darius", "vi", "syndra", "kaisa", "leona"];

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
    const ranked = rankPickCandidates(DRAFT, STATS, null, "balanced");
    const pick = ranked[0]?.adc ?? "jinx";
    recommendBans(DRAFT, pick, 5, STATS);
    gamePlanReport(pick, DRAFT, translate);
    buildSetsFor(pick, DRAFT, {
      archive: ARCHIVE,
      playedBuild: PLAYED,
      discovery: { slot: "secondItem", itemId: 3046, games: 9, winRate: 0.7 },
    });
  });
  bench("loadoutPackages for all ten champions of a draft", () => {
    for (const champion of TEAM) loadoutPackages(champion, DRAFT);
  });
});
