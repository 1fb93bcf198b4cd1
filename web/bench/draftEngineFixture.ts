// One live-like draft for the draft engine benchmarks (Vitest under Node and the Chromium script):
// three statistics lists of 170 rows, an installed bottom-lane matchup table and a duo scorer.
import { recommendBans } from "../src/buildSets/banRecommendations";
import { summariseEntry } from "../src/buildSets/buildSetEvidence";
import { buildSetsFor } from "../src/buildSets/buildSetsFor";
import { setMeasuredDuoScore, setSynergyTable } from "../src/buildSets/duoSynergy";
import { gamePlanReport } from "../src/buildSets/gamePlan";
import { rankPickCandidates } from "../src/buildSets/pickScoring";
import { emptyMatchupTable, pairKey, setMatchupTable } from "../src/evidence/matchupTable";
import { mergeChampionStats, type StatRow } from "../src/evidence/statsMerge";
import { championCatalogue } from "../src/data/champions/catalogue";
import { aggregateSynergy } from "../src/synergy/synergyMeta";
import { draftOf } from "../test/buildSets/draftFixture";

export const SEATS = ["zed", "jinx", "thresh", "lee-sin", "darius"].map((champion, index) => ({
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
export const LISTS = [rows("live", 40), rows("archive", 400), rows("community", 1000)];

export const DRAFT = draftOf({
  role: "ADC",
  enemies: ["darius", "vi", "syndra", "kaisa", "leona"],
  allies: ["ornn", "lee-sin", "ahri", null, "lulu"],
});
export const BANS_DRAFT = draftOf({ role: "ADC", enemies: ["darius"], allies: [null, "lee-sin"] });
export const TEAM = ["ornn", "lee-sin", "ahri", "jinx", "lulu", "darius", "vi", "syndra", "kaisa", "leona"];

/** Installs the tables a live draft has; call once before timing. */
export function installTables(): void {
  const matchups = emptyMatchupTable();
  const bottom = championCatalogue()
    .filter((record) => record.role === "ADC" || record.role === "Support")
    .map((record) => record.id);
  bottom.forEach((a, i) =>
    bottom.forEach((b, j) => {
      if (a !== b)
        matchups.byPair.set(pairKey("ADC", a, b), { games: 10, weight: 10, wins: (i * 7 + j * 3) % 11 });
    }),
  );
  matchups.scale = { mean: 0, std: 0.1 };
  setMatchupTable(matchups);
  setSynergyTable(aggregateSynergy([]));
  setMeasuredDuoScore((_table, _laneA, a, _laneB, b) =>
    a < b ? { score: 70, winRate: 0.55, games: 30, patch: "16.16" } : null,
  );
}

export const mergedStats = () =>
  mergeChampionStats(LISTS, 30, { activePatch: "16.16", seatPosition: "BOTTOM" });

const option = (value: number, games: number, wins: number) => ({
  value,
  games,
  wins,
  weight: games,
  winRate: wins / games,
  confidence: games / (games + 6),
});
export const ARCHIVE = {
  games: 60,
  winRate: 0.55,
  firstItems: [option(3031, 30, 18), option(6672, 20, 11)],
  secondItems: [option(6672, 25, 14), option(3072, 20, 12)],
  keystones: [option(8008, 40, 24)],
  boots: [option(3006, 50, 28)],
};
const PLAYED = summariseEntry(ARCHIVE, "Jinx", "ADC");
const translate = (key: string) => key;

/** What the draft room computes on one draft update: rank, bans, plan and build sets. */
export function draftUpdate(stats: readonly StatRow[] | null): void {
  const ranked = rankPickCandidates(DRAFT, stats, null, "balanced");
  const pick = ranked[0]?.adc ?? "jinx";
  recommendBans(DRAFT, pick, 5, stats);
  gamePlanReport(pick, DRAFT, translate);
  buildSetsFor(pick, DRAFT, {
    archive: ARCHIVE,
    playedBuild: PLAYED,
    discovery: { slot: "secondItem", itemId: 3046, games: 9, winRate: 0.7 },
  });
}
