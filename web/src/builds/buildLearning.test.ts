// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  countsForMode,
  learnBuilds,
  learnBuildsInBatches,
  localCommunityAggregate,
  patchWeight,
  shrinkRate,
  skillMaxCode,
  skillMaxLetters,
  skillOrderFromLevels,
  skillStartCode,
  spellPairCode,
  spellPairFromCode,
  secondaryPairFromPerks,
  primaryMinorsFromPerks,
} from "./buildLearning";
import { itemDirectionsById } from "./itemPatchDiff";
import { IDS, generatedArchive, matchRecord } from "../../test/builds/learningFixtures";
import type { LearningRecord } from "./learningRecord";

const learnOne = (record: LearningRecord, options = {}) =>
  learnBuilds([record], { currentPatch: "16.16", ...options });

describe("build learning edge cases", () => {
  it.each([
    ["a 299 s record is ignored", matchRecord({ duration: 299 }), { learned: 0, trinkets: null }],
    ["a 1,199 s record adds no trinket", matchRecord({ duration: 1199 }), { learned: 1, trinkets: 0 }],
    ["a 1,200 s record adds its trinket", matchRecord({ duration: 1200 }), { learned: 1, trinkets: 1 }],
    [
      "a record outside any weighted queue is ignored",
      matchRecord({ queueId: 9999 }),
      { learned: 0, trinkets: null },
    ],
  ])("%s", (_name, record, expected) => {
    const learned = learnOne(record);
    expect(learned.learnedGames).toBe(expected.learned);
    expect(learned.byChampion.Jinx?.trinkets.length ?? null).toBe(expected.trinkets);
  });

  it.each([
    ["the same patch", "16.16", 1, true],
    ["a future patch", "16.18", 1, true],
    ["two minor patches back", "16.14", 0.85, true],
    ["three minor patches back", "16.13", 0.6, false],
    ["six minor patches back", "16.10", 0.35, false],
    ["the previous major", "15.24", 0.3, false],
    ["two majors back", "14.24", 0.1, false],
    ["an unreadable patch", "unknown", 0.6, false],
  ])("weighs a record from %s", (_name, patch, weight, fresh) => {
    expect(patchWeight(patch, "16.16")).toBe(weight);
    const learned = learnOne(matchRecord({ patch }));
    // Queue 420 weighs 1.25.
    expect(learned.byChampion.Jinx?.weight).toBeCloseTo(1.25 * weight, 9);
    expect(learned.byChampion.Jinx?.firstItems[0]?.freshWins).toBe(fresh ? 1 : 0);
  });

  it("weighs a previous-patch record whose first item changed by 0.6", () => {
    const changes = new Map([[IDS.krakenSlayer, "nerf" as const]]);
    const same = learnOne(matchRecord(), { itemChanges: changes });
    const previous = learnOne(matchRecord({ patch: "16.15" }), { itemChanges: changes });
    expect(same.byChampion.Jinx?.weight).toBeCloseTo(1.25, 9);
    expect(previous.byChampion.Jinx?.weight).toBeCloseTo(1.25 * 0.85 * 0.6, 9);
    // The built-in comparison feeds the same map: Black Cleaver was buffed.
    expect(itemDirectionsById().get(IDS.blackCleaver)).toBe("buff");
  });

  it("reads Q W E Q Q R Q W Q as the order Q, W, E and skill max 123", () => {
    const levels = [1, 2, 3, 1, 1, 4, 1, 2, 1];
    expect(skillOrderFromLevels(levels)).toEqual([1, 2, 3]);
    expect(skillMaxCode(levels)).toBe(123);
    expect(skillMaxLetters(123)).toBe("QWE");
    expect(skillStartCode(levels)).toBe(123114);
    expect(skillOrderFromLevels([1, 2, 4, 3])).toBeNull();
    const learned = learnOne(matchRecord({ tl: { skills: levels, purchases: [] } }));
    expect(learned.byChampion.Jinx?.maxOrder).toBe("1-2-3");
    expect(learned.byChampion.Jinx?.skillMax[0]?.value).toBe(123);
  });

  it.each([
    ["3 on D and 1 on F", [3, 1], { key: "D", games: 4, share: 0.75 }],
    ["2 and 2", [2, 2], null],
    ["1 on D and 3 on F", [1, 3], { key: "F", games: 4, share: 0.75 }],
    ["3 on D only", [3, 0], null],
  ] as const)("reads the Flash key from %s", (_name, [onD, onF], expected) => {
    const records = [
      ...Array.from({ length: onD }, () => matchRecord({ spells: [IDS.flash, IDS.heal] })),
      ...Array.from({ length: onF }, () => matchRecord({ spells: [IDS.heal, IDS.flash] })),
    ];
    expect(learnBuilds(records, { currentPatch: "16.16" }).flashKey).toEqual(expected);
  });

  it("codes spells, rune pairs and minors, refusing repeats", () => {
    expect(spellPairCode(7, 4)).toBe(4007);
    expect(spellPairFromCode(4007)).toEqual([4, 7]);
    expect(spellPairCode(4, 4)).toBeNull();
    expect(secondaryPairFromPerks([1, 2, 3, 4, 8139, 8135])).toBe(8135008139);
    expect(primaryMinorsFromPerks([8008, 9111, 9111, 8014])).toBeNull();
    expect(shrinkRate(0, 0, 0.5)).toBe(0.5);
    expect(shrinkRate(6, 8, 0.5)).toBeCloseTo(0.625, 9);
  });

  it("reads item timings, lane buckets and partners from a seeded archive", () => {
    const learned = learnBuilds(generatedArchive(400), { currentPatch: "16.16" });
    const jinx = learned.byChampion.Jinx;
    expect(jinx?.timelineGames).toBeGreaterThan(10);
    expect(jinx?.timings[0]?.samples).toBeGreaterThanOrEqual(3);
    expect(jinx?.byPartner.Thresh?.games).toBeGreaterThan(0);
    expect(Object.keys(jinx?.byContextBotLane2v2 ?? {}).length).toBeGreaterThan(0);
    expect(learned.learnedGames + learned.skippedGames).toBe(400);
  });

  it("skips what is not a record without throwing", () => {
    const learned = learnBuilds([null, 4, "x", {}, matchRecord({ champion: "" })] as never[], {});
    expect(learned).toMatchObject({ learnedGames: 0, skippedGames: 5, ready: true });
    expect(countsForMode(matchRecord({ queueId: 450 }), "sr")).toBe(false);
    expect(countsForMode(matchRecord({ queueId: 450 }), "all")).toBe(true);
  });
});

describe("batched learning", () => {
  it("gives the same result as one pass, yielding between batches", async () => {
    const records = generatedArchive(30);
    const progress: number[] = [];
    const batched = await learnBuildsInBatches(records, {
      currentPatch: "16.16",
      batchSize: 10,
      onProgress: (read) => progress.push(read),
    });
    expect(progress).toEqual([10, 20, 30]);
    expect(batched).toEqual(learnBuilds(records, { currentPatch: "16.16" }));
  });

  it("ends with the cancellation error or the signal's own reason", async () => {
    const records = generatedArchive(30);
    const controller = new AbortController();
    const run = learnBuildsInBatches(records, {
      batchSize: 5,
      signal: controller.signal,
      onProgress: (read) => {
        if (read === 10) controller.abort();
      },
    });
    await expect(run).rejects.toThrow("Build learning cancelled");
    const other = new AbortController();
    other.abort(new Error("archive cleared"));
    await expect(learnBuildsInBatches(records, { signal: other.signal })).rejects.toThrow("archive cleared");
  });
});

describe("local community aggregate", () => {
  it("counts rosters, bans of the patch's draft queues and drops thin champions", () => {
    const records = generatedArchive(60);
    const aggregate = localCommunityAggregate(
      [...records, matchRecord({ roster: [{ c: "Teemo", r: "Top", w: true, p: 1 }] })],
      { currentPatch: "16.16" },
    );
    expect(aggregate.scannedMatches).toBe(61);
    expect(aggregate.totalMatches).toBe(61);
    expect(aggregate.totalRows).toBe(601);
    expect(aggregate.byChampion.Teemo).toBeUndefined();
    expect(aggregate.byChampion.Jinx?.topRole).toBe("ADC");
    expect(aggregate.bannedMatches).toBeGreaterThan(0);
    expect(aggregate.banCohort?.cohortId).toBe(
      `archive|16.16|exact-patch|sr-draft|overall|n=${aggregate.bannedMatches}`,
    );
    const first = aggregate.byChampion.Jinx?.firstItems ?? [];
    expect(first.length).toBeLessThanOrEqual(6);
    expect(first.reduce((sum, option) => sum + option.share, 0)).toBeLessThanOrEqual(1 + 1e-9);
  });
});
