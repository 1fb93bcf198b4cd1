// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MatchRecord } from "../archive/recordTypes";
import { shrinkRate } from "../builds/learningFeatures";
import { customItemPool } from "./customPool";

const game = (win: boolean, purchases: Array<[number, number]> | null, extra: Partial<MatchRecord> = {}) =>
  ({
    champion: "Jinx",
    role: "ADC",
    queueId: 420,
    duration: 1800,
    patch: "16.16",
    win,
    ...(purchases ? { tl: { purchases } } : {}),
    ...extra,
  }) as MatchRecord;

describe("customItemPool", () => {
  it("counts each first-bought item once per game and shrinks its rate towards the champion's base rate", () => {
    const records = [
      game(true, [
        [1055, 0],
        [3031, 14],
        [1055, 20],
      ]),
      game(true, [
        [1055, 0],
        [6672, 12],
      ]),
      game(false, [
        [1055, 0],
        [3031, 15],
      ]),
      // Counts for the base rate only: no purchase timeline.
      game(false, null),
      // Other champion, role, mode or a too short game: not counted at all.
      game(true, [[1055, 0]], { champion: "Ashe" }),
      game(true, [[1055, 0]], { role: "Support" }),
      game(true, [[1055, 0]], { queueId: 450 }),
      game(true, [[1055, 0]], { duration: 120 }),
    ];
    const rows = customItemPool(records, "jinx", "ADC", "16.16.1", "sr");
    const base = 2 / 4;
    expect(rows).toEqual([
      { itemId: 6672, games: 1, wins: 1, shrunk: shrinkRate(1, 1, base) },
      { itemId: 1055, games: 3, wins: 2, shrunk: shrinkRate(2, 3, base) },
      { itemId: 3031, games: 2, wins: 1, shrunk: shrinkRate(1, 2, base) },
    ]);
  });

  it("is empty without a champion, a role or games", () => {
    expect(customItemPool([game(true, [[1055, 0]])], null, "ADC", "16.16", "sr")).toEqual([]);
    expect(customItemPool([game(true, [[1055, 0]])], "jinx", null, "16.16", "sr")).toEqual([]);
    expect(customItemPool([], "jinx", "ADC", "16.16", "sr")).toEqual([]);
  });
});
