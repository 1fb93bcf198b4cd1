// @vitest-environment node
import { describe, expect, it } from "vitest";
import { matchTimeline } from "../../test/history/matchFixtures";
import { record } from "../../test/personal/records";
import { deathPoints } from "./deathMap";
import { ageOf, badgesOf, modeColumn } from "./historyRows";

const HOUR = 3_600_000;

describe("history rows", () => {
  it("reads result badges, ages and the mode column", () => {
    const cases: Array<[string, Parameters<typeof record>[1], string[]]> = [
      ["remake", { duration: 299, deaths: 0, win: true, kills: 10 }, []],
      ["deathless", { duration: 900, deaths: 0, win: false, kills: 0, assists: 0 }, ["badge.perfect"]],
      ["carry", { duration: 1500, win: true, kills: 2, deaths: 2, assists: 8 }, ["badge.carryKda"]],
      ["carry lost", { duration: 1500, win: false, kills: 2, deaths: 2, assists: 8 }, []],
    ];
    for (const [name, change, badges] of cases)
      expect(badgesOf(record(1, change), null), name).toEqual(badges);
    expect(
      badgesOf(record(1, { duration: 1200, deaths: 0, win: true }), { firstBlood: true, highDamage: true }),
    ).toEqual(["badge.perfect", "badge.carryKda"]);

    const now = 100 * 24 * HOUR;
    const ages: Array<[number, string, number]> = [
      [30 * 1000, "history.ago.m", 1],
      [90 * 60_000, "history.ago.h", 2],
      [47 * HOUR, "history.ago.h", 47],
      [48 * HOUR, "history.ago.d", 2],
    ];
    for (const [age, key, n] of ages) expect(ageOf(now - age, now), String(age)).toEqual({ key, n });

    expect(modeColumn(record(1, { queueId: 1700 })).placement).toBe("—");
    expect(modeColumn(record(1, { queueId: 1700, placement: 2, teams: 8 })).placement).toBe("#2 / 8");
    expect(modeColumn(record(1, { queueId: 450, duration: 600 }))).toMatchObject({
      kind: "damage",
      dpm: null,
    });
    expect(
      modeColumn(
        record(1, { queueId: 450, duration: 600, damage: { physical: 5000, magic: 4000, true: 1000 } }),
      ),
    ).toMatchObject({ kind: "damage", dpm: 1000, damage: 10000 });
    expect(modeColumn(record(1, { cs: 210, duration: 1800 }))).toMatchObject({
      kind: "farm",
      csPerMin: "7.0",
    });
  });

  it("places deaths on the map by time, with their kind", () => {
    const points = deathPoints(matchTimeline("M"), 1);
    expect(
      points.map((point) => [point.n, point.x, point.y, point.kind, point.killer, point.second]),
    ).toEqual([
      [1, 0.5, 0.5, "solo", 6, 300],
      [2, 0, 0, "collapse", 7, 900],
      [3, 1, 1, "execution", 0, 1600],
    ]);
    expect(points[0]?.bounty).toBe(300);
    const withoutAssists = {
      info: {
        frames: [
          {
            events: [
              { type: "CHAMPION_KILL", victimId: 1, killerId: 3, position: { x: 1, y: 1 }, timestamp: 1 },
              { type: "CHAMPION_KILL", victimId: 1, killerId: 0, position: { x: 1, y: 1 }, timestamp: 2 },
            ],
          },
        ],
      },
    };
    expect(deathPoints(withoutAssists, 1).map((point) => point.kind)).toEqual(["unknown", "execution"]);
    expect(deathPoints(withoutAssists, 0)).toEqual([]);
    expect(deathPoints({ info: { frames: "x" } }, 1)).toEqual([]);
  });
});
