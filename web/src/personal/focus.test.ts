import { beforeEach, describe, expect, it } from "vitest";
import { laneDiff, record, series } from "../../test/personal/records";
import { chooseFocusGoal, FOCUS_STORAGE_KEY, readFocusGoal, scoreFocusGoal, storeFocusGoal } from "./focus";

const T = Date.UTC(2026, 11, 16, 18, 0, 0);

describe("chooseFocusGoal", () => {
  it.each([
    [
      "lane -8 and deaths 5.5, both worsening: the lane goal wins by order",
      [
        ...Array(10).fill({ lane: 0, deaths: 3 }),
        ...Array(10)
          .fill(null)
          .map((_, at) => ({ lane: -8, deaths: at % 2 ? 6 : 5 })),
      ],
      { kind: "lane_cs_lead_10", target: 0 },
    ],
    [
      "deaths 3.6 without a lane timeline: deaths target 3 ties cs at score 1 and comes first",
      Array.from({ length: 10 }, (_, at) => ({ lane: null, deaths: at < 6 ? 4 : 3 })),
      { kind: "deaths_max", target: 3 },
    ],
  ])("%s", (_name, rows, expected) => {
    const records = rows.map((row, at) =>
      record(at, { deaths: row.deaths, ...(row.lane === null ? {} : laneDiff(row.lane)) }),
    );
    expect(chooseFocusGoal(records, "ADC", "sr", T)).toMatchObject({
      ...expected,
      role: "ADC",
      mode: "sr",
      createdAt: T,
    });
  });

  it("gives an aram player with seven games the deaths goal of 6", () => {
    const records = series([1, 2, 3, 4, 5, 6, 7], () => ({ queueId: 450 }));
    expect(chooseFocusGoal(records, null, undefined, T)).toMatchObject({
      kind: "deaths_max",
      target: 6,
      mode: "aram",
      params: { n: 6 },
    });
  });
});

describe("stored goal", () => {
  beforeEach(() => localStorage.clear());
  const goal = {
    kind: "lane_cs_lead_10",
    target: 5,
    textKey: "focus.laneCsLead",
    params: { n: 5 },
    role: "ADC",
    mode: "sr",
    createdAt: T,
  } as const;

  it.each([
    ["a goal created 30 s after the record", T - 90_000, null, true],
    ["a record 30 s before the goal", T - 30_000, "focus.resultMet", false],
  ])("%s", (_name, ts, resultKey, kept) => {
    storeFocusGoal(goal, "lobby-1");
    const result = scoreFocusGoal([record(1, { ts, ...laneDiff(7) })], T + 3_600_000);
    expect(result?.resultKey ?? null).toBe(resultKey);
    expect(localStorage.getItem(FOCUS_STORAGE_KEY) !== null).toBe(kept);
  });

  it("scores a lane goal without a timeline as unknown", () => {
    storeFocusGoal(goal, "lobby-1");
    expect(scoreFocusGoal([record(1, { ts: T + 60_000 })], T + 3_600_000)).toMatchObject({
      met: null,
      actual: null,
      resultKey: "focus.resultUnknown",
    });
  });

  it.each([
    ["expired", JSON.stringify({ ...goal, createdAt: T - 14_400_001 })],
    ["undated", JSON.stringify({ ...goal, createdAt: undefined })],
    ["unparsable", "{"],
  ])("removes an %s goal on read", (_name, text) => {
    localStorage.setItem(FOCUS_STORAGE_KEY, text);
    expect(readFocusGoal(T)).toBeNull();
    expect(localStorage.getItem(FOCUS_STORAGE_KEY)).toBeNull();
  });

  it("ignores storage that throws", () => {
    const broken = {
      getItem: () => {
        throw new Error("denied");
      },
      setItem: () => {
        throw new Error("denied");
      },
      removeItem: () => {
        throw new Error("denied");
      },
    };
    expect(() => storeFocusGoal(goal, "x", broken)).not.toThrow();
    expect(readFocusGoal(T, broken)).toBeNull();
  });
});
