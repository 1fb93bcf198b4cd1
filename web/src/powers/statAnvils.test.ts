import { describe, expect, it } from "vitest";
import type { StorageLike } from "../storage/storageLike";
import { pickPower, powerPicks, readPowerPrefs, unpickPower } from "./powerPrefs";
import { preferredAnvilStats, rankAnvils, statAnvilCatalogue } from "./statAnvils";

function memoryStorage(initial: Record<string, string> = {}): StorageLike {
  const values = new Map(Object.entries(initial));
  return {
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
    removeItem: (key) => void values.delete(key),
  };
}

describe("stat anvils", () => {
  it("reads all 37 catalogue rows with their tiers, stats and mirror icons", () => {
    const catalogue = statAnvilCatalogue();
    expect(catalogue).toHaveLength(37);
    expect(catalogue.find((anvil) => anvil.id === "ARAM_StatAnvil_Hybrid3")).toMatchObject({
      tier: "silver",
      stat: "hybrid",
      variant: 3,
    });
    expect(catalogue.find((anvil) => anvil.id === "ARAM_PrisStatAnvil_CritDamage")?.iconUrl).toMatch(
      /\/latest\/game\/assets\/ux\/cherry\/augments\/statanvil\/prismatic_apen\.png$/,
    );
  });

  it("prefers crit for a melee AD champion with Infinity Edge", () => {
    const needs = {
      damageType: "AD",
      planIsAp: false,
      items: ["Infinity Edge"],
      isTank: false,
      isRanged: false,
    };
    expect(preferredAnvilStats(needs)).toEqual(["ad", "crit", "critDamage", "as", "ms", "omnivamp"]);
    expect(preferredAnvilStats({ ...needs, planIsAp: true, isTank: true, isRanged: true })).toEqual([
      "ap",
      "ah",
      "mpen",
      "hp",
      "ar",
      "mr",
      "tenacity",
    ]);
  });

  it("lists a picked silver AH anvil first on an AD champion", () => {
    const ranked = rankAnvils("yasuo", ["Infinity Edge"], false, new Set(["ARAM_StatAnvil_AH"]));
    expect(ranked[0]?.id).toBe("ARAM_StatAnvil_AH");
    expect(ranked.slice(1).map((anvil) => anvil.id)).toEqual([
      "ARAM_GoldStatAnvil_AD",
      "ARAM_StatAnvil_AD",
      "ARAM_GoldStatAnvil_CritChance",
      "ARAM_StatAnvil_CritChance",
    ]);
  });
});

describe("power picks", () => {
  it("reads anything unreadable as no picks", () => {
    for (const stored of ["{oops", "[]", '{"byChampion":3}']) {
      const storage = memoryStorage({ "lumenvault-anvil-prefs-v1": stored });
      expect(readPowerPrefs("anvil", storage)).toEqual({ byChampion: {} });
    }
  });

  it("keeps eight powers per champion: a ninth single pick replaces none with higher counts", () => {
    const counts = Object.fromEntries(Array.from({ length: 8 }, (_, index) => [`P${index}`, 2]));
    const storage = memoryStorage({
      "lumenvault-anvil-prefs-v1": JSON.stringify({ byChampion: { yasuo: counts } }),
    });
    const prefs = pickPower("anvil", "yasuo", "P9", storage);
    expect(powerPicks(prefs, "yasuo")).toEqual(new Set(Object.keys(counts)));
    expect(readPowerPrefs("anvil", storage)).toEqual(prefs);
  });

  it("counts picks down and forgets an emptied champion", () => {
    const storage = memoryStorage();
    pickPower("augment", "lux", "A", storage);
    pickPower("augment", "lux", "A", storage);
    expect(unpickPower("augment", "lux", "A", storage).byChampion.lux).toEqual({ A: 1 });
    expect(unpickPower("augment", "lux", "A", storage)).toEqual({ byChampion: {} });
  });
});
