// The ladder pages rank the whole archive on every change of records; these keep that cost visible.
// Run with: npx vitest bench --run --project logic bench/ladders.bench.ts
import { bench, describe } from "vitest";
import { CHAMPION_BUILD_TABLE } from "../src/builds/dynamicBuilds";
import { visibleMetaRows, type TierListRow } from "../src/tierLists/metaTierList";
import {
  aramLadderRows,
  arenaLadderRows,
  dedupeModeRecords,
  type ModeRecord,
} from "../src/tierLists/modeTierStats";

const CHAMPIONS = CHAMPION_BUILD_TABLE.map((row) => row.slug);

// Half ARAM, half Arena, every tenth record a second copy of an earlier match.
const RECORDS: ModeRecord[] = Array.from({ length: 10_000 }, (_, index) => {
  const arena = index % 2 === 1;
  const id = index % 10 === 9 ? index - 2 : index;
  return {
    matchId: `M${id}`,
    queueId: arena ? 1700 : 450,
    duration: 900 + (index % 600),
    champion: CHAMPIONS[index % CHAMPIONS.length],
    win: index % 3 === 0,
    penta: index % 97 === 0 ? 1 : 0,
    placement: arena ? 1 + (index % 8) : undefined,
    teams: arena ? 8 : undefined,
  };
});

describe("mode ladders over 10,000 records", () => {
  bench("dedupeModeRecords", () => {
    dedupeModeRecords(RECORDS, "aram");
  });
  bench("aramLadderRows", () => {
    aramLadderRows(RECORDS, null);
  });
  bench("arenaLadderRows", () => {
    arenaLadderRows(RECORDS);
  });
});

const TIER_ROWS: TierListRow[] = CHAMPIONS.slice(0, 170).map((champion, index) => ({
  rank: index + 1,
  championId: null,
  championName: champion,
  role: "BOTTOM",
  tier: "A",
  winRate: 0.45 + (index % 13) / 100,
  adjustedWinRate: 0.46 + (index % 11) / 100,
  pickRate: (index % 17) / 100,
  banRate: (index % 7) / 100,
  games: index % 9 === 0 ? 20 : 400 + index,
  roleShare: (index % 10) / 10,
  source: index % 5 === 0 ? "curated" : "live",
  confidence: { level: "high", score: 80, sampleSize: 400 },
}));

describe("meta page rows over 170 champions", () => {
  bench("visibleMetaRows sorted by pick rate", () => {
    visibleMetaRows(TIER_ROWS, { search: "", offRoleOnly: false, sort: "pick", descending: true });
  });
});
