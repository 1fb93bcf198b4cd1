// @vitest-environment node
import { describe, expect, it } from "vitest";
import { record } from "../../test/personal/records";
import type { LpSample } from "../archive/recordTypes";
import { lpPoints, lpQueueOf } from "./lpHistory";
import { readPlaystyle, tiltOf } from "./playstyle";
import { readClientRanked, shownWinRate } from "./rankedRows";
import { builtInPrice, idsSummary } from "./skinValue";

const DAY = 86_400_000;

describe("profile figures", () => {
  it("prices plain skin ids from the built-in table", () => {
    const cases: Array<[number, number | null]> = [
      [103086, 3250],
      [22008, 1820],
      [103007, 1350],
      [103002, 975],
      [103000, null],
      [0, null],
    ];
    for (const [id, price] of cases) expect(builtInPrice(id), String(id)).toBe(price);
    expect(idsSummary([103086, 103007, 103002, 103000])).toMatchObject({
      totalSkins: 3,
      ultimateCount: 1,
      epicCount: 1,
      standardCount: 1,
      unknownCount: 0,
      estimatedRp: 3250 + 1350 + 975,
    });
  });

  it("reads ranked rows from queues or the queue map, and shows win rates from five games", () => {
    expect(readClientRanked({ queues: [{ queueType: "RANKED_SOLO_5x5", tier: "NONE" }] })).toEqual([]);
    expect(
      readClientRanked({
        queueMap: {
          RANKED_FLEX_SR: { queue: "RANKED_FLEX_SR", tier: "gold", division: "II", lp: 12, wins: 3 },
        },
      }),
    ).toEqual([
      { queueType: "RANKED_FLEX_SR", tier: "GOLD", rank: "II", leaguePoints: 12, wins: 3, losses: 0 },
    ]);
    expect(readClientRanked("nope")).toEqual([]);
    expect(shownWinRate(3, 1)).toBeNull();
    expect(shownWinRate(3, 2)).toBe(60);
  });

  it("reads a playstyle from eight games of the main role", () => {
    const games = (n: number, cs: number) =>
      Array.from({ length: n }, (_, index) => record(index, { role: "Mid", cs, duration: 600, deaths: 4.5 }));
    expect(readPlaystyle(games(7, 70))).toBeNull();
    // Seven CS per minute is the Mid baseline.
    expect(readPlaystyle(games(8, 77))?.farm.tilt).toBe("at");
    expect(readPlaystyle(games(8, 84))?.farm.tilt).toBe("above");
    expect(readPlaystyle(games(8, 56))?.farm.tilt).toBe("below");
    expect(tiltOf(5, 0)).toBe("at");
    expect(readPlaystyle([record(1, { role: null })])).toBeNull();
  });

  it("charts every sample when fewer than two fall in the last 30 days", () => {
    const now = 100 * DAY;
    const sample = (ts: number, lp: number, queueType = "RANKED_FLEX_SR"): LpSample => ({
      v: 1,
      owner: "P1",
      ts,
      queueType,
      tier: "GOLD",
      division: "II",
      lp,
      wins: 1,
      losses: 1,
    });
    const samples = [sample(now - 60 * DAY, 10), sample(now - 50 * DAY, 30), sample(now - DAY, 50)];
    expect(lpQueueOf(samples)).toBe("RANKED_FLEX_SR");
    expect(lpPoints(samples, "RANKED_FLEX_SR", now)).toHaveLength(3);
    expect(lpPoints([...samples, sample(now - 2 * DAY, 40)], "RANKED_FLEX_SR", now)).toHaveLength(2);
    expect(lpQueueOf([...samples, sample(now, 1, "RANKED_SOLO_5x5")])).toBe("RANKED_SOLO_5X5");
  });
});
