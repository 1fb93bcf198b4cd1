// @vitest-environment node
import { describe, expect, it } from "vitest";
import { record, series } from "../../test/personal/records";
import { baselineHeadline, csBand, personalGoals } from "./goals";
import { dominantMode, modeBaseline, trendDelta } from "./metrics";
import { homeTrendTiles, queueBuckets, signatureChampion, damageShares } from "./summaries";

describe("trendDelta", () => {
  it.each([
    ["equal lists", [5, 5, 5], [5, 5, 5], null],
    ["a clear rise with no noise", [6, 6, 6], [5, 5, 5], 1],
    ["two values each", [9, 9], [1, 1], null],
    ["a move inside the noise", [3, 9, 6], [5, 5, 5], null],
    ["a move larger than the noise", [6, 7, 8], [4, 4, 4], 3],
    ["a fall", [2, 2, 2], [5, 5, 5], -3],
  ])("%s", (_name, recent, previous, expected) => {
    expect(trendDelta(recent, previous)).toBe(expected);
  });
});

const deathsSeries = (previous: number[], recent: number[]) =>
  series([...previous, ...recent], (deaths) => ({ deaths }));

describe("baseline, goals and headline", () => {
  it("asks for one more game at seven games and sets no goals", () => {
    const baseline = modeBaseline(
      series([1, 2, 3, 4, 5, 6, 7], () => ({})),
      "sr",
    );
    expect(baselineHeadline(baseline)).toBe("Kişisel taban için 1 maç daha gerek.");
    expect(personalGoals(baseline)).toEqual([]);
  });

  it("gives no headline without games", () => {
    expect(baselineHeadline(modeBaseline([], "sr"))).toBeNull();
  });

  it("puts a worsening metric first and steps deaths 4.5 down to 3.9", () => {
    const records = deathsSeries([3, 3, 3, 3, 3, 3, 3, 3, 3, 3], [4, 5, 4, 5, 4, 5, 4, 5, 4, 5]);
    const baseline = modeBaseline(records, "sr");
    const goals = personalGoals(baseline);
    expect(goals[0]).toEqual({
      metric: "deathsPerGame",
      current: 4.5,
      target: 3.9,
      text: "ölüm/maç: 4.5 → 3.9 (son 10 maçta 1.5 gerileme var).",
    });
    expect(goals.map((goal) => goal.metric)).toEqual(["deathsPerGame", "kdaRatio"]);
    expect(baselineHeadline(baseline)).toBe("ölüm/maç son 10 maçta 1.5 geriledi.");
  });

  it("calls a flat record stable and steps a stable metric", () => {
    expect(
      personalGoals(
        modeBaseline(
          series(Array(12).fill(0), () => ({})),
          "sr",
        ),
      )[0]?.text,
    ).toBe("CS/dk: 7 → 7.4 (son 10 maçta stabil).");
    expect(
      baselineHeadline(
        modeBaseline(
          series(Array(12).fill(0), () => ({})),
          "sr",
        ),
      ),
    ).toBe("Son 10 maçta ölçülen metriklerin stabil.");
  });
});

describe("csBand", () => {
  const cs = (perMinute: number) => ({ cs: perMinute * 30, duration: 1800 });

  it("needs eight games of the mode", () => {
    expect(csBand(series([6, 6, 6, 6, 6, 8, 8], cs), "sr")).toBeNull();
    expect(csBand(series([6, 6, 6, 6, 6, 8, 8, 8], cs), "sr")).toMatchObject({ samples: 8 });
  });

  it("uses the population deviation of the last ten", () => {
    expect(csBand(series([1, 1, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8], cs), "sr")).toEqual({
      mean: 7,
      noise: 0.5,
      samples: 10,
    });
  });

  it("has no band outside the sr family", () => {
    expect(
      csBand(
        series(Array(10).fill(7), (value) => ({ ...cs(value), queueId: 450 })),
        "aram",
      ),
    ).toBeNull();
  });
});

describe("mode and summaries", () => {
  it("picks the earlier mode on a tie and sr without records", () => {
    const tie = [...series([1, 2], () => ({ queueId: 450 })), ...series([1, 2], () => ({ queueId: 420 }), 5)];
    expect(dominantMode(tie)).toBe("sr");
    expect(dominantMode(series([1, 2, 3], () => ({ queueId: 450 })))).toBe("aram");
    expect(dominantMode([])).toBe("sr");
    expect(signatureChampion([])).toBeNull();
    expect(damageShares([])).toBeNull();
  });

  it("orders the queue buckets and leaves empty ones out", () => {
    const queues = [9999, 1700, 450, 2400, 700, 400, 440, 420, 420];
    const buckets = queueBuckets(queues.map((queueId, at) => record(at, { queueId, win: true })));
    expect(buckets.map((bucket) => [bucket.id, bucket.games])).toEqual([
      ["solo", 2],
      ["flex", 1],
      ["normal_sr", 1],
      ["sr_other", 1],
      ["aram", 1],
      ["mayhem", 1],
      ["arena", 1],
      ["other", 1],
    ]);
  });

  it("leaves a 30 second game out of every tile", () => {
    const tiles = homeTrendTiles([record(1, { duration: 30 })]);
    expect(tiles.map((tile) => [tile.id, tile.value, tile.points])).toEqual([
      ["kda", null, []],
      ["csPerMin", null, []],
      ["goldPerMin", null, []],
      ["deaths", null, []],
    ]);
  });
});
