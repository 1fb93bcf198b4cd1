// The personal figures over a large archive: 5,000 records and 2,000 LP entries.
import { bench, describe } from "vitest";
import { record } from "../test/personal/records";
import type { LpSample } from "../src/archive/recordTypes";
import { modeBaseline } from "../src/personal/metrics";
import { matchLpDeltas } from "../src/personal/lpMath";
import { championStats, homeTrendTiles, queueBuckets } from "../src/personal/summaries";

const CHAMPIONS = ["Jinx", "Lux", "Ahri", "Garen", "Thresh", "Vi", "Ezreal", "Yasuo"];
const QUEUES = [420, 440, 400, 450, 1700, 2400];
const RECORDS = Array.from({ length: 5000 }, (_, at) =>
  record(at, {
    champion: CHAMPIONS[at % CHAMPIONS.length]!,
    queueId: QUEUES[at % QUEUES.length]!,
    deaths: at % 9,
    cs: 150 + (at % 90),
  }),
);
const LP: LpSample[] = Array.from({ length: 2000 }, (_, at) => ({
  v: 1,
  owner: "me",
  ts: 1_000_000 + at * 3_600_000 + 1_900_000,
  queueType: "RANKED_SOLO_5X5",
  tier: "GOLD",
  division: ["IV", "III", "II", "I"][Math.floor(at / 5) % 4]!,
  lp: (at * 17) % 100,
  wins: Math.ceil(at / 2),
  losses: Math.floor(at / 2),
}));
const MATCHES = RECORDS.map(({ matchId, ts, duration, win, queueId }) => ({
  matchId,
  ts,
  duration,
  win,
  queueId,
}));

describe("personal figures over 5,000 records", () => {
  bench("modeBaseline", () => void modeBaseline(RECORDS, "sr"));
  bench("homeTrendTiles", () => void homeTrendTiles(RECORDS));
  bench("championStats", () => void championStats(RECORDS, 8));
  bench("queueBuckets", () => void queueBuckets(RECORDS));
  bench("matchLpDeltas", () => void matchLpDeltas(LP, MATCHES));
});
