// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { LpSample } from "../archive/recordTypes";
import { absoluteLp, lpChangeOver, matchLpDeltas } from "./lpMath";

const sample = (
  ts: number,
  tier: string,
  division: string,
  lp: number,
  wins: number,
  losses = 10,
): LpSample => ({
  v: 1,
  owner: "me",
  ts,
  queueType: "RANKED_SOLO_5x5",
  tier,
  division,
  lp,
  wins,
  losses,
});

const match = (matchId: string, ts: number, win: boolean, queueId = 420) => ({
  matchId,
  ts,
  duration: 1800,
  win,
  queueId,
});

describe("absoluteLp", () => {
  it.each([
    ["GOLD", "II", 40, 1440],
    ["gold", "ii", 40, 1440],
    ["IRON", "IV", 0, 0],
    ["MASTER", "", 120, 2920],
    ["CHALLENGER", "I", 900, 3700],
    ["WOOD", "I", 10, null],
    ["GOLD", "V", 10, null],
    ["GOLD", "", 10, null],
  ])("%s %s %d", (tier, division, lp, expected) => {
    expect(absoluteLp(tier, division, lp)).toBe(expected);
  });
});

describe("matchLpDeltas", () => {
  const promoted = [sample(1_000_000, "GOLD", "I", 90, 20), sample(10_000_000, "PLATINUM", "IV", 5, 21)];

  it("maps a promotion after one win to its match", () => {
    expect(matchLpDeltas(promoted, [match("TR1_1", 2_000_000, true)])).toEqual(new Map([["TR1_1", 15]]));
  });

  it.each([
    [
      "two games between the snapshots",
      [sample(1_000_000, "GOLD", "I", 90, 20), sample(10_000_000, "GOLD", "I", 50, 21, 11)],
      [match("TR1_1", 2_000_000, true)],
    ],
    ["a result that does not fit", promoted, [match("TR1_1", 2_000_000, false)]],
    ["a match of another queue", promoted, [match("TR1_1", 2_000_000, true, 440)]],
    ["a match ending after the snapshot", promoted, [match("TR1_1", 9_000_000, true)]],
    ["two candidates", promoted, [match("TR1_1", 2_000_000, true), match("TR1_2", 3_000_000, true)]],
  ])("maps nothing for %s", (_name, entries, matches) => {
    expect(matchLpDeltas(entries, matches).size).toBe(0);
  });
});

describe("lpChangeOver", () => {
  const day = 86_400_000;
  it.each([
    ["one known point", [sample(0, "GOLD", "I", 10, 1), sample(day, "WOOD", "I", 10, 2)], 20 * day, null],
    [
      "a base equal to the last entry",
      [sample(0, "GOLD", "I", 10, 1), sample(day, "GOLD", "I", 40, 2)],
      2 * day,
      null,
    ],
    [
      "the newest entry before the cutoff",
      [sample(0, "GOLD", "I", 10, 1), sample(day, "GOLD", "I", 30, 2), sample(5 * day, "GOLD", "I", 40, 3)],
      4 * day,
      10,
    ],
    [
      "the oldest entry after the cutoff",
      [sample(3 * day, "GOLD", "I", 10, 1), sample(5 * day, "PLATINUM", "IV", 0, 2)],
      7 * day,
      90,
    ],
  ])("%s", (_name, entries, windowMs, expected) => {
    expect(lpChangeOver(entries, windowMs, 5 * day)).toBe(expected);
  });
});
