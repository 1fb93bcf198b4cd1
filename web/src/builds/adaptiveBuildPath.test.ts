// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import { adaptBuildPath, type AdaptInput } from "./adaptiveBuildPath";
import { enemyThreatCounts, situationalItemScore } from "./enemyThreats";
import {
  chooseFinalBuildPath,
  finalBuildPaths,
  isFinalBuildPathId,
  sameHudBuildSummary,
  type HudBuildSummary,
} from "./finalBuildPaths";
import { resolveCompletedItem } from "./itemResolution";
import { fetchPatchStrength, parsePatchStrength, resetPatchStrength } from "./patchStrength";

const GOLD: Record<string, number> = {
  "6672": 3100,
  "3006": 1100,
  "3031": 3450,
  "3094": 2650,
  "3072": 3400,
  "3036": 3100,
  "3135": 3000,
  "3033": 3000,
};
const PLAN = {
  name: "Standard DPS",
  buildOrder: [
    "Kraken Slayer",
    "Berserker’s Greaves",
    "Infinity Edge",
    "Rapid Firecannon",
    "Bloodthirster",
    "Mortal Reminder",
  ],
  coreItems: ["Kraken Slayer", "Infinity Edge", "Rapid Firecannon"],
  draftAdaptedItems: [],
  situationalItems: ["Lord Dominik’s Regards", "Void Staff"],
};
const adapt = (input: Partial<AdaptInput>) =>
  adaptBuildPath({
    recommendedPlan: PLAN,
    purchasedItems: [],
    currentGold: null,
    catalog: { totalGoldById: GOLD },
    enemyContext: {},
    ...input,
  });
const TANKS = { tankCount: 3 };

describe("adaptive build path", () => {
  it.each([
    {
      name: "a second pair of boots is refused and the plan's boots drop",
      input: { purchasedItems: [3047, 3006] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.rejected).toContainEqual({
          item: "3006",
          reason: "exclusive-conflict",
          resolvedName: "Berserker's Greaves",
        });
        expect(result.conflicted).toContain("Berserker's Greaves");
        expect(result.remaining.some((item) => item.kind === "boots")).toBe(false);
      },
    },
    {
      name: "owning Lord Dominik's Regards drops Mortal Reminder",
      input: { purchasedItems: [{ id: 3036, name: "Lord Dominik's Regards" }] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.conflicted).toEqual(["Mortal Reminder"]);
        expect(result.remainingOrder).not.toContain("Mortal Reminder");
        expect(result.deviated).toBe(true);
      },
    },
    {
      name: "a seventh completed purchase hits the inventory cap",
      input: { purchasedItems: [6672, 3006, 3031, 3094, 3072, 3036, 3135] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.committed).toHaveLength(6);
        expect(result.rejected).toContainEqual({
          item: "3135",
          reason: "inventory-cap",
          resolvedName: "Void Staff",
        });
        expect(result.nextPurchase).toBeNull();
      },
    },
    {
      name: "components and consumables take no slot",
      input: { purchasedItems: [1036, 2003, "No Such Item"] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.committed).toEqual([]);
        expect(result.rejected.slice(0, 3).map((entry) => entry.reason)).toEqual([
          "not-completed-item",
          "not-completed-item",
          "unknown-item",
        ]);
        expect(result.nextPurchase?.item.name).toBe("Kraken Slayer");
      },
    },
    {
      name: "against three tanks Lord Dominik's Regards comes right after the last core item",
      input: { enemyContext: TANKS },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(situationalItemScore("Lord Dominik’s Regards", enemyThreatCounts(TANKS))).toBe(32);
        expect(result.remainingOrder).toEqual([
          "Kraken Slayer",
          "Berserker's Greaves",
          "Infinity Edge",
          "Rapid Firecannon",
          "Lord Dominik's Regards",
          "Void Staff",
        ]);
        expect(result.contextualResponses).toEqual(["Lord Dominik's Regards", "Void Staff"]);
        expect(result.conflicted).toEqual(["Mortal Reminder"]);
        expect(result.displaced).toEqual(["Bloodthirster"]);
      },
    },
    {
      name: "at equal scores and known gold the affordable answer comes first",
      input: { enemyContext: TANKS, currentGold: 3050.7, purchasedItems: [6672, 3006, 3031, 3094] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.currentGold).toBe(3050);
        expect(result.contextualResponses).toEqual(["Void Staff", "Lord Dominik's Regards"]);
        expect(result.nextPurchase).toMatchObject({ totalGold: 3000, affordable: true, goldNeeded: 0 });
      },
    },
    {
      name: "with unknown gold affordability is unknown",
      input: { currentGold: Number.NaN },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result.nextPurchase).toMatchObject({ totalGold: 3100, affordable: null, goldNeeded: null });
      },
    },
    ...["classic", "arena"].map((modeKey) => ({
      name: `mode ${modeKey} blocks the adaptation`,
      input: { enemyContext: { modeKey }, purchasedItems: [6672] },
      expect: (result: ReturnType<typeof adapt>) => {
        expect(result).toMatchObject({
          status: "blocked",
          blockedReason: "mode-content-unavailable",
          remaining: [],
          nextPurchase: null,
        });
        expect(result.adaptedOrder).toEqual(["Kraken Slayer"]);
        expect(result.displaced).toEqual(PLAN.buildOrder);
      },
    })),
  ])("$name", ({ input, expect: check }) => {
    check(adapt(input as Partial<AdaptInput>));
  });

  it("resolves references by id, name and record, refusing illegal items", () => {
    expect(resolveCompletedItem("Lord Dominik’s Regards").value).toEqual({
      id: 3036,
      name: "Lord Dominik's Regards",
      kind: "legendary",
    });
    expect(resolveCompletedItem({ id: 3006 }).value?.kind).toBe("boots");
    expect(resolveCompletedItem(-3).reason).toBe("unknown-item");
    expect(resolveCompletedItem(3036, { isLegalInMode: () => false }, "sr").reason).toBe("mode-illegal");
  });
});

describe("final build paths", () => {
  const options = [
    { id: "Anti-Tank", rank: 2, sampleSize: 4 },
    { id: "Standard DPS", rank: 1, sampleSize: 9 },
    { id: "Survive Burst / Anti-Assassin", rank: 3 },
  ];

  it("falls back to the first option without build sets; only the custom path is no fallback", () => {
    const paths = finalBuildPaths(
      [
        { id: "Anti-Tank", rank: 2 },
        { id: "Mixed", rank: 1 },
      ],
      [],
    );
    expect(paths.map((path) => path.option?.id)).toEqual(["Mixed", "Mixed", "Mixed", "Mixed"]);
    expect(paths.map((path) => path.fallback)).toEqual([true, true, true, false]);
    expect(paths.map((path) => path.option?.label)).toEqual([
      "Draft Best",
      "Stable High WR",
      "Durable",
      "Your Set",
    ]);
    expect(paths.map((path) => path.option?.rank)).toEqual([0, 1, 2, 3]);
  });

  it("takes each path from its set", () => {
    const personal = { id: "Personal", rank: 5, playedEvidence: { games: 12, wins: 8 } };
    const paths = finalBuildPaths(options, [
      { setId: "draft_engine", option: options[0]! },
      { setId: "personal_choice", option: personal },
    ]);
    expect(paths.map((path) => path.option?.id)).toEqual([
      "Anti-Tank",
      "Personal",
      "Survive Burst / Anti-Assassin",
      "Anti-Tank",
    ]);
    expect(paths[1]).toMatchObject({
      descriptionKey: "finalBuild.path.stable_wr.measured",
      evidence: { kind: "played-sequence", sourceSetId: "personal_choice", games: 12, wins: 8 },
      fallback: false,
    });
    expect(chooseFinalBuildPath(paths, "durable")?.pathId).toBe("durable");
    expect(chooseFinalBuildPath(paths, "nonsense")?.pathId).toBe("draft_best");
    expect(chooseFinalBuildPath(finalBuildPaths([], []), null)).toBeNull();
    expect(isFinalBuildPathId("stable_wr")).toBe(true);
    expect(isFinalBuildPathId("Stable")).toBe(false);
  });

  it("compares HUD summaries by their names and next purchase", () => {
    const summary: HudBuildSummary = {
      source: "lumenvault",
      pathId: "draft_best",
      pathLabel: "Draft Best",
      adapted: false,
      adaptationReason: null,
      currentGold: 500,
      committedOrder: ["Kraken Slayer"],
      committedOffPlan: [],
      adaptedOrder: ["Kraken Slayer", "Infinity Edge"],
      contextualResponses: [],
      displaced: [],
      remainingOrder: ["Infinity Edge"],
      nextPurchase: { name: "Infinity Edge", totalGold: 3450, affordable: false, goldNeeded: 2950 },
    };
    expect(sameHudBuildSummary(summary, { ...summary, adaptedOrder: [...summary.adaptedOrder] })).toBe(true);
    expect(sameHudBuildSummary(summary, { ...summary, remainingOrder: ["Infinity", "Edge"] })).toBe(false);
    expect(sameHudBuildSummary(summary, { ...summary, nextPurchase: null })).toBe(false);
    expect(sameHudBuildSummary(summary, null)).toBe(false);
  });
});

describe("patch strength", () => {
  afterEach(() => resetPatchStrength());
  const snapshot = (count: number) => ({
    scale: "curated-50",
    patch: "16.16",
    strength: Object.fromEntries([
      ...Array.from({ length: count }, (_, index) => [`champion-${index}`, 50]),
      ["bad", 101],
      ["", 50],
    ]),
    source: "riot-match-v5",
  });

  it("needs 20 valid champions", () => {
    expect(parsePatchStrength(snapshot(19))).toBeNull();
    expect(parsePatchStrength(snapshot(20))).toMatchObject({
      patch: "16.16",
      source: "curated",
      snapshot: null,
    });
    expect(Object.keys(parsePatchStrength(snapshot(20))!.strength)).toHaveLength(20);
    expect(parsePatchStrength({ ...snapshot(20), scale: "other" })).toBeNull();
  });

  it("holds one answer per patch and shares a request in flight", async () => {
    const fetcher = vi.fn(async () => snapshot(25));
    const [a, b] = await Promise.all([
      fetchPatchStrength(fetcher, "16.16"),
      fetchPatchStrength(fetcher, "16.16"),
    ]);
    expect(a).toBe(b);
    await fetchPatchStrength(fetcher, "16.16");
    expect(fetcher).toHaveBeenCalledTimes(1);
    const failing = vi.fn(async () => {
      throw new Error("down");
    });
    expect(await fetchPatchStrength(failing, "16.15")).toBeNull();
    expect(await fetchPatchStrength(failing, "16.15")).toBeNull();
    expect(failing).toHaveBeenCalledTimes(1);
  });
});
