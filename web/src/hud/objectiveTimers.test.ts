// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ObjectiveEvent } from "../api/fallbacks";
import {
  aramRelicTimers,
  clockText,
  currentRouteStep,
  firstClearRoute,
  mapTimerPoints,
  riftObjectiveTimers,
  type ObjectiveTimer,
} from "./objectiveTimers";

const event = (kind: string, game_time: number, extra: Partial<ObjectiveEvent> = {}): ObjectiveEvent => ({
  kind,
  game_time,
  ...extra,
});
const brief = (timers: ObjectiveTimer[]) =>
  timers.map((timer) => [timer.id, timer.labelKey, timer.remaining, timer.state, timer.estimated]);

describe("objective timers", () => {
  it.each<[string, number, ObjectiveEvent[], unknown[]]>([
    [
      "4:00 without events",
      240,
      [],
      [
        ["dragon", "overlay.dragon", 60, "pending", true],
        ["baron", "overlay.baron", 960, "pending", true],
      ],
    ],
    [
      "dragon taken at 10:00, seen at 12:00",
      720,
      [event("dragon", 600, { subtype: "Fire" })],
      [
        ["dragon", "overlay.dragon", 180, "down", false],
        ["baron", "overlay.baron", 480, "pending", true],
      ],
    ],
    [
      "dragon taken at 10:00, seen at 15:01",
      901,
      [event("dragon", 600)],
      [
        ["dragon", "overlay.dragon", null, "up", false],
        ["baron", "overlay.baron", 299, "pending", true],
      ],
    ],
    [
      "elder taken at 30:00, seen at 36:00",
      2_160,
      [event("dragon", 1_800, { subtype: "Elder" })],
      [["baron", "overlay.baron", null, "up", false]],
    ],
    [
      "two inhibitor events of one lane and one too old",
      2_000,
      [
        event("inhibitor", 1_800, { subtype: "T1_L1" }),
        event("inhibitor", 1_900, { subtype: "T1_L1" }),
        event("inhibitor", 1_699, { subtype: "T2_R1" }),
      ],
      [
        ["dragon", "overlay.dragon", null, "up", false],
        ["baron", "overlay.baron", null, "up", false],
        ["inhib-t1_l1", "overlay.map.inhib", 200, "down", false],
      ],
    ],
    ["a clock that is not a number", Number.NaN, [], []],
    ["a negative clock", -1, [], []],
  ])("%s", (_name, now, events, expected) => {
    expect(brief(riftObjectiveTimers(now, events))).toEqual(expected);
  });

  it.each<[number, ObjectiveEvent[], unknown[]]>([
    [
      100,
      [],
      [
        ["relic-outer-a", "overlay.aram.outerA", 5, "pending", true],
        ["relic-outer-b", "overlay.aram.outerB", 5, "pending", true],
        ["relic-inner-a", "overlay.aram.innerA", 50, "pending", true],
        ["relic-inner-b", "overlay.aram.innerB", 50, "pending", true],
      ],
    ],
    [
      200,
      [],
      [
        ["relic-outer-a", "overlay.aram.outerA", null, "unknown", true],
        ["relic-outer-b", "overlay.aram.outerB", null, "unknown", true],
        ["relic-inner-a", "overlay.aram.innerA", null, "unknown", true],
        ["relic-inner-b", "overlay.aram.innerB", null, "unknown", true],
      ],
    ],
    [200, [event("relic", 150)], [["relic-observed", "overlay.aram.relic", 40, "down", false]]],
    [300, [event("relic", 150)], [["relic-observed", "overlay.aram.relic", null, "up", false]]],
  ])("ARAM relics at %s s", (now, events, expected) => {
    expect(brief(aramRelicTimers(now, events))).toEqual(expected);
  });

  it("places map points, mirroring a red-side inhibitor and dropping what has no point", () => {
    const timers = riftObjectiveTimers(2_000, [
      event("inhibitor", 1_900, { subtype: "T2_L1" }),
      event("dragon", 1_900),
    ]);
    const points = mapTimerPoints(timers, "sr").map((point) => [point.sourceId, point.point]);
    expect(points).toEqual([
      ["dragon", { x: 0.63, y: 0.64 }],
      ["inhib-t2_l1", { x: 0.87, y: 0.24 }],
    ]);
    expect(mapTimerPoints(aramRelicTimers(200, [event("relic", 150)]), "aram")).toEqual([]);
    expect(mapTimerPoints(aramRelicTimers(100, []), "aram").map((point) => point.sourceId)).toHaveLength(4);
    expect(mapTimerPoints(timers, "arena")).toEqual([]);
  });

  it.each<[number, string | null]>([
    [20, "red"],
    [109, "red"],
    [110, "krugs"],
    [394, "scuttle"],
    [395, null],
  ])("the route step at %s s is %s", (now, camp) => {
    expect(currentRouteStep(firstClearRoute(null, "red"), now)?.camp ?? null).toBe(camp);
  });

  it("starts a blue route at blue buff", () => {
    expect(firstClearRoute(null, "blue").map((step) => step.camp)).toEqual([
      "blue",
      "gromp",
      "wolves",
      "raptors",
      "red",
      "krugs",
      "scuttle",
    ]);
  });

  it.each([
    [65.4, "1:05"],
    [-3, "0:00"],
    [600, "10:00"],
  ])("clockText(%s) is %s", (seconds, text) => expect(clockText(seconds)).toBe(text));
});
