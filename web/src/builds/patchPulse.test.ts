// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  builtinItemDiff,
  diffItemTables,
  itemChangeSummary,
  itemChangeWeight,
  itemDirectionsById,
} from "./itemPatchDiff";
import { CURRENT_ITEM_TABLE } from "./itemTables.current";
import { PREVIOUS_ITEM_TABLE } from "./itemTables.previous";
import { patchChangelog, patchNotesUrl, patchPulse } from "./patchPulse";

describe("built-in item tables", () => {
  it("hold the same 254 ids with the telling rows", () => {
    expect(PREVIOUS_ITEM_TABLE).toHaveLength(254);
    expect(CURRENT_ITEM_TABLE.map(([id]) => id)).toEqual(PREVIOUS_ITEM_TABLE.map(([id]) => id));
    for (const table of [PREVIOUS_ITEM_TABLE, CURRENT_ITEM_TABLE]) {
      expect(table.find(([id]) => id === "1001")).toEqual([
        "1001",
        "Boots",
        300,
        { FlatMovementSpeedMod: 25 },
        expect.any(String),
      ]);
      expect(table.find(([id]) => id === "667666")?.slice(1, 4)).toEqual([
        "The Collector",
        3000,
        { FlatCritChanceMod: 0.25, FlatPhysicalDamageMod: 50 },
      ]);
    }
  });

  it("differ by exactly nine changes with their directions", () => {
    const diff = builtinItemDiff();
    expect(diff).toMatchObject({ fromPatch: "16.15", toPatch: "16.16", added: [], removed: [] });
    const byName = Object.fromEntries(diff.changed.map((change) => [change.name, change]));
    expect(Object.fromEntries(diff.changed.map((change) => [change.name, change.direction]))).toEqual({
      "Berserker's Greaves": "buff",
      "Gunmetal Greaves": "buff",
      "Sunfire Aegis": "nerf",
      "Black Cleaver": "buff",
      Tiamat: "buff",
      "Runaan's Hurricane": "buff",
      "Chainlaced Crushers": "nerf",
      "Spellslinger's Shoes": "changed",
      "Sundered Sky": "buff",
    });
    expect(byName["Spellslinger's Shoes"]?.textOnly).toBe(true);
    expect(byName["Sunfire Aegis"]).toMatchObject({ goldDelta: 100, stats: [], textOnly: false });
    expect(byName["Berserker's Greaves"]?.stats).toEqual([
      { stat: "PercentAttackSpeedMod", from: 0.25, to: 0.3, delta: 0.05 },
    ]);
    expect(itemDirectionsById().get(3068)).toBe("nerf");
  });

  it("writes the change summaries", () => {
    const byName = Object.fromEntries(builtinItemDiff().changed.map((change) => [change.name, change]));
    expect(itemChangeSummary(byName["Black Cleaver"]!)).toBe("+5 FlatPhysicalDamageMod");
    expect(itemChangeSummary(byName["Sunfire Aegis"]!)).toBe("+100 gold");
    expect(itemChangeSummary(byName["Chainlaced Crushers"]!)).toBe("-5 FlatSpellBlockMod");
    expect(itemChangeSummary(byName["Spellslinger's Shoes"]!)).toBe("değişti");
  });

  it("weighs changes, ignores regeneration and treats less death time as a buff", () => {
    expect([
      itemChangeWeight("buff"),
      itemChangeWeight("nerf"),
      itemChangeWeight("adjusted"),
      itemChangeWeight("changed"),
    ]).toEqual([0.6, 0.6, 0.8, 1]);
    const entry = (stats: Record<string, number>, gold = 1000) => ({
      id: "1",
      name: "X",
      gold,
      stats,
      text: "a",
    });
    const diff = (before: Record<string, number>, after: Record<string, number>, gold?: number) =>
      diffItemTables([entry(before)], [entry(after, gold)], "1", "2").changed[0]?.direction ?? null;
    expect(diff({ FlatHPRegenMod: 5 }, { FlatHPRegenMod: 9 })).toBeNull();
    expect(diff({ rPercentTimeDeadMod: 0.2 }, { rPercentTimeDeadMod: 0.1 })).toBe("buff");
    expect(diff({ FlatArmorMod: 20 }, { FlatArmorMod: 30 }, 1100)).toBe("adjusted");
  });
});

describe("patch pulse and notes", () => {
  it.each([
    [
      "en",
      "16.16.1",
      "https://www.leagueoflegends.com/en-us/news/game-updates/league-of-legends-patch-26-16-notes/",
    ],
    [
      "it",
      "16.16.1",
      "https://www.leagueoflegends.com/en-us/news/game-updates/league-of-legends-patch-26-16-notes/",
    ],
    ["tr", "15.24.1", "https://www.leagueoflegends.com/tr-tr/news/game-updates/patch-25-24-notes/"],
    ["ko", "25.3b", "https://www.leagueoflegends.com/ko-kr/news/game-updates/patch-25-3-notes/"],
    ["de", "unknown", "https://www.leagueoflegends.com/de-de/news/tags/patch-notes/"],
    ["en", null, "https://www.leagueoflegends.com/en-us/news/tags/patch-notes/"],
  ])("patchNotesUrl(%s, %s)", (locale, version, url) => {
    expect(patchNotesUrl(locale, version)).toBe(url);
  });

  it("is in sync for the built-in version and its own patch, not for another", () => {
    expect(patchPulse()).toEqual({
      ddragonVersion: "16.16.1",
      gamePatch: "26.16",
      catalogPatch: "26.16",
      inSync: true,
    });
    expect(patchPulse("16.16.3").inSync).toBe(true);
    expect(patchPulse("16.17.1")).toMatchObject({ gamePatch: "26.17", inSync: false });
  });

  it("keeps the curated meta list below 30 games and uses live rows above", () => {
    const thin = patchChangelog("16.16.1", [
      { championName: "Jinx", sampleSize: 29, winRate: 0.6, pickRate: 0.2 },
    ]);
    expect(thin).toMatchObject({ metaLive: true, metaPatch: "26.14" });
    expect(thin.metaTop[0]).toEqual({ champion: "jinx", tier: "C", score: 59 });
    expect(thin.highlightKeys.map((entry) => entry.key)).toEqual([
      "patch.hl.assets",
      "patch.hl.items",
      "patch.hl.meta",
      "patch.hl.botlane",
    ]);
    expect(thin.botlaneWatch).toHaveLength(8);
    const live = patchChangelog("16.16.1", [
      { championName: "MissFortune", sampleSize: 400, winRate: 0.53, pickRate: 0.16, banRate: 0.04 },
      { championName: "NoSuchChampion", sampleSize: 400, winRate: 0.6 },
    ]);
    // W = 50 + 0.03 × 220 = 56.6; P = √0.16 × 220 = 88; B = √0.04 × 180 = 36.
    expect(live.metaTop).toEqual([{ champion: "miss-fortune", tier: "B", score: 60 }]);
    expect(live.metaPatch).toBe("26.16");
    expect(live.strengthTop).toEqual([{ champion: "miss-fortune", score: 60 }]);
  });
});
