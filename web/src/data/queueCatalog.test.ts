import { describe, expect, it } from "vitest";
import { LOADOUT_MODES } from "./gameModes";
import {
  QUEUE_COHORTS,
  QUEUE_WEIGHTS,
  metricsOfMode,
  modeKeyOfGameMode,
  modeOfQueue,
  profileOfQueue,
  queueCohort,
  queueLabelKey,
} from "./queueCatalog";

// queue id, mode, map id of the mode's profile, weight (null: never learned from), label key
const QUEUES: Array<[number, string | null, number | null, number | null, string]> = [
  [400, "sr", 11, 1, "history.q.normal"],
  [420, "sr", 11, 1.25, "history.q.solo"],
  [430, "sr", 11, 0.85, "history.q.normal"],
  [440, "sr", 11, 1.15, "history.q.flex"],
  [480, "sr", 11, 0.95, "history.q.swiftplay"],
  [490, "sr", 11, 0.9, "history.q.quickplay"],
  [700, "sr", 11, 1.1, "history.q.clash"],
  [450, "aram", 12, 1, "history.q.aram"],
  [100, "aram", 12, 1, "history.q.aram"],
  [720, "aram", 12, 1.05, "history.q.aram"],
  [2400, "mayhem", 12, 1, "history.q.mayhem"],
  [2401, "mayhem", 12, 1, "history.q.mayhem"],
  [2403, "mayhem", 12, 1, "history.q.mayhem"],
  [2405, "mayhem", 12, 1, "history.q.mayhem"],
  [2410, "mayhem", 12, 1.05, "history.q.mayhem"],
  [3240, "mayhem", 12, 0.7, "history.q.mayhem"],
  [3270, "mayhem", 12, 0.7, "history.q.mayhem"],
  [2450, "mayhemClassic", 12, 1, "history.q.mayhemClassic"],
  [3280, "mayhemClassic", 12, 0.7, "history.q.mayhemClassic"],
  [2300, "brawl", 35, 1, "history.q.brawl"],
  [2301, "brawl", 35, 0.7, "history.q.brawl"],
  [2302, "brawl", 35, 0.7, "history.q.brawl"],
  [2303, "brawl", 35, 0.7, "history.q.brawl"],
  [2304, "brawl", 35, 0.7, "history.q.brawl"],
  [2305, "brawl", 35, null, "history.q.brawl"],
  [4300, "classic", 453, 1, "history.q.classic"],
  [4305, "classic", 453, 1, "history.q.classic"],
  [4310, "classic", 453, 1, "history.q.classic"],
  [4320, "classic", 453, 0.6, "history.q.classic"],
  [4321, "classic", 453, 0.5, "history.q.classic"],
  [3260, "classic", 453, 0.5, "history.q.classic"],
  [3262, "classic", 453, 0.5, "history.q.classic"],
  [1700, "arena", 30, 0.7, "history.q.arena"],
  [1701, "arena", 30, 0.7, "history.q.other"],
  [1704, "arena", 30, 0.6, "history.q.other"],
  [1710, "arena", 30, 0.7, "history.q.arena"],
  [1731, "arena", 30, 0.6, "history.q.other"],
  [1732, "arena", 30, 0.6, "history.q.other"],
  [1740, "arena", 30, 0.5, "history.q.other"],
  [1750, "arena", 30, 0.5, "history.q.other"],
  [3140, null, null, null, "history.q.practice"],
  [900, null, null, null, "history.q.other"],
];

describe("queue catalogue", () => {
  it.each(QUEUES)("queue %i: mode %s, map %s, weight %s, label %s", (queue, mode, mapId, weight, label) => {
    expect(modeOfQueue(queue)).toBe(mode);
    expect(profileOfQueue(queue)?.mapId ?? null).toBe(mapId);
    expect(mode === null ? null : LOADOUT_MODES[mode as keyof typeof LOADOUT_MODES].mapId).toBe(mapId);
    expect(QUEUE_WEIGHTS[queue] ?? null).toBe(weight);
    expect(queueLabelKey(queue)).toBe(label);
  });

  it("weighs exactly the listed queues", () => {
    const weighted = QUEUES.filter(([, , , weight]) => weight !== null).map(([queue]) => String(queue));
    expect(Object.keys(QUEUE_WEIGHTS).sort()).toEqual(weighted.sort());
  });

  it.each([["420"], [null], [undefined], [Number.NaN]])("has no mode for %j", (value) => {
    expect(modeOfQueue(value)).toBeNull();
    expect(profileOfQueue(value)).toBeNull();
    expect(queueCohort(value)).toBeNull();
    expect(queueLabelKey(value)).toBe("history.q.other");
  });

  it.each([
    [400, "sr-draft"],
    [420, "sr-draft"],
    [440, "sr-draft"],
    [700, "sr-draft"],
    [430, null],
    [450, null],
  ])("cohort of %i is %s", (queue, cohort) => {
    expect(queueCohort(queue)).toBe(cohort);
  });

  it("has the one cohort", () => {
    expect([...QUEUE_COHORTS]).toEqual(["sr-draft"]);
  });

  it.each([
    ["all", "sr"],
    ["sr", "sr"],
    ["brawl", "aram"],
    ["mayhem", "aram"],
    ["arena", "arena"],
    ["classic", "sr"],
  ] as const)("metrics of %s are %s", (mode, metrics) => {
    expect(metricsOfMode(mode)).toBe(metrics);
  });
});

describe("game-mode texts", () => {
  it.each([
    ["CHERRY", "arena"],
    ["ARENA_2V2", "arena"],
    ["kiwi", "mayhem"],
    ["ARAM_MAYHEM", "mayhem"],
    ["MAYHEM_CLASSIC", "mayhemClassic"],
    ["BRAWL", "brawl"],
    ["BANDLE_BRAWL_X", "brawl"],
    ["bandle", "brawl"],
    ["ARAM", "aram"],
    ["aram", "aram"],
    ["ARAM_EVENT", null],
    ["CLASSIC_JADE", "classic"],
    ["LEAGUE_CLASSIC_RUN", "classic"],
    ["CLASSIC_ERA", "classic"],
    ["CLASSIC", "sr"],
    ["URF", null],
    ["", null],
    [null, null],
    [undefined, null],
  ])("%j is %s", (text, mode) => {
    expect(modeKeyOfGameMode(text)).toBe(mode);
  });
});
