// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ROLE_ORDER } from "../data/champions/catalogue";
import {
  CHAMPION_BUILD_TABLE,
  MELEE_CHAMPIONS,
  allTemplates,
  archetypeFor,
  capBuildLength,
  championBuildRow,
  firstRecallFor,
  generateBuilds,
  isBootsItem,
  isMelee,
  isSurvivalItem,
  itemsClash,
  type EnemyContext,
  type GeneratedBuild,
} from "./dynamicBuilds";
import { EXCLUSIVE_GROUPS, itemNormalForm } from "./itemRules";

const ENEMY = { allyAdCount: 0, allyApCount: 0, allyApDeficit: false };
const THREE_TANKS: EnemyContext = {
  ...ENEMY,
  tankCount: 3,
  burstCount: 0,
  diveCount: 1,
  sustainCount: 1,
  ccIndex: 4,
  physicalThreats: 3,
  magicThreats: 2,
  filledEnemy: 5,
};
const THREE_ASSASSINS: EnemyContext = {
  ...ENEMY,
  tankCount: 0,
  burstCount: 3,
  diveCount: 3,
  sustainCount: 2,
  ccIndex: 6,
  physicalThreats: 2,
  magicThreats: 3,
  filledEnemy: 5,
  pokeCount: 2,
  laneOpponent: "zed",
};

describe("generated build table", () => {
  it("holds 173 champions, 90 melee, 35 bot laners and the telling rows", () => {
    expect(CHAMPION_BUILD_TABLE).toHaveLength(173);
    expect(MELEE_CHAMPIONS.size).toBe(90);
    expect(CHAMPION_BUILD_TABLE.filter((row) => row.botlane)).toHaveLength(35);
    expect(CHAMPION_BUILD_TABLE.filter((row) => row.source === "explicit+inferred")).toHaveLength(41);
    expect(championBuildRow("aphelios")).toEqual({
      slug: "aphelios",
      name: "Aphelios",
      tags: ["Marksman"],
      botlane: true,
      suggestedArchetype: "marksman",
      currentEngineArchetype: "crit_ad",
      source: "explicit+inferred",
    });
    expect(championBuildRow("azir")).toMatchObject({
      tags: ["Mage", "Marksman"],
      botlane: false,
      suggestedArchetype: "marksman",
      currentEngineArchetype: "battlemage",
    });
    expect(championBuildRow("aatrox")).toMatchObject({
      botlane: false,
      suggestedArchetype: "bruiser",
      currentEngineArchetype: null,
      source: "inferred",
    });
    expect(isMelee("yasuo")).toBe(true);
    expect(isMelee("jinx")).toBe(false);
  });

  it("has three templates per archetype with legal situational items", () => {
    const templates = allTemplates();
    expect(templates).toHaveLength(66);
    for (const template of templates) {
      expect(template.items).toHaveLength(5);
      expect(template.situational).toHaveLength(4);
      expect(template.baseConfidence).toBeGreaterThanOrEqual(74);
      expect(template.baseConfidence).toBeLessThanOrEqual(84);
      for (const item of template.situational) {
        expect(template.items.map(itemNormalForm)).not.toContain(itemNormalForm(item));
        expect(template.items.some((owned) => itemsClash(owned, item))).toBe(false);
      }
      const survival = [...template.items, ...template.situational].filter(isSurvivalItem).length;
      expect(survival, `${template.archetype} ${template.name}`).toBeLessThanOrEqual(4);
    }
  });

  it.each([
    ["renata", "Support", "enchanter"],
    ["ivern", "Support", "mage"],
    ["azir", "Mid", "battlemage"],
    ["azir", "ADC", "battlemage"],
    ["jinx", null, "crit_as"],
    ["no-such-champion", "ADC", "crit_as"],
    ["yasuo", "Mid", "melee_crit"],
    ["thresh", "Support", "catcher"],
    ["ashe", "Support", "marksman_support"],
    ["malphite", "Support", "engage_support"],
  ] as const)("archetypeFor %s on %s is %s", (champion, role, archetype) => {
    expect(archetypeFor(champion, role)).toBe(archetype);
  });

  it("lets two different items of one group clash, never an item with itself", () => {
    expect(itemsClash("Lord Dominik’s Regards", "Mortal Reminder")).toBe(true);
    expect(itemsClash("Sterak's Gage", "Immortal Shieldbow")).toBe(true);
    expect(itemsClash("Lord Dominik’s Regards", "Lord Dominik's Regards")).toBe(false);
    expect(itemsClash("Infinity Edge", "Mortal Reminder")).toBe(false);
    expect(isBootsItem("Mercury's Treads")).toBe(true);
    expect(isBootsItem("Infinity Edge")).toBe(false);
  });
});

const QUEST_ITEMS = ["Dream Maker", "Zaz'Zak's Realmspike", "Celestial Opposition", "Bloodsong"];
const RANGED_BLOCKED = ["tiamat", "ravenous hydra", "titanic hydra", "stridebreaker", "profane hydra"];

// The rules every path keeps, as a list of broken ones (one assertion for thousands of paths).
function brokenRules(champion: string, build: GeneratedBuild): string[] {
  const broken: string[] = [];
  const atlas = build.startingItems.includes("World Atlas");
  const items = build.buildOrder.filter((item) => !QUEST_ITEMS.includes(item));
  const normal = items.map(itemNormalForm);
  if (items.length > (atlas ? 5 : 6)) broken.push("length");
  if (build.buildOrder.length - items.length > (atlas ? 1 : 0)) broken.push("quest item");
  if (new Set(build.buildOrder.map(itemNormalForm)).size !== build.buildOrder.length) broken.push("repeat");
  if (items.filter(isSurvivalItem).length > 2) broken.push("survival");
  if (items.filter(isBootsItem).length > 1) broken.push("boots");
  for (const group of EXCLUSIVE_GROUPS)
    if (normal.filter((item) => group.has(item)).length > 1) broken.push("group");
  if (
    isMelee(champion)
      ? normal.includes("runaan's hurricane")
      : RANGED_BLOCKED.some((item) => normal.includes(item))
  ) {
    broken.push("range");
  }
  if (!(build.confidence >= 0 && build.confidence <= 100)) broken.push("confidence");
  return broken.map((rule) => `${champion} ${build.name}: ${rule}`);
}

describe("build path generator", () => {
  it("keeps every path legal for every champion, role and enemy", () => {
    const broken: string[] = [];
    for (const row of CHAMPION_BUILD_TABLE) {
      for (const role of ROLE_ORDER) {
        for (const context of [null, THREE_TANKS, THREE_ASSASSINS]) {
          const builds = generateBuilds(row.slug, context, role);
          if (builds.length !== 3) broken.push(`${row.slug} ${role}: ${builds.length} paths`);
          for (const build of builds) broken.push(...brokenRules(row.slug, build));
          const confidences = builds.map((build) => build.confidence);
          if (confidences.some((value, index) => index > 0 && value > confidences[index - 1]!)) {
            broken.push(`${row.slug} ${role}: order`);
          }
        }
      }
    }
    expect(broken).toEqual([]);
  });

  it("puts Kraken Slayer first and Lord Dominik’s Regards second for jinx against three tanks", () => {
    const [first] = generateBuilds("jinx", THREE_TANKS, "ADC");
    expect(first?.name).toBe("Anti-Tank");
    const core = first?.buildOrder.filter((item) => !isBootsItem(item));
    expect(core?.[0]).toBe("Kraken Slayer");
    expect(core?.[1]).toBe("Lord Dominik’s Regards");
    expect(first?.dataSource).toBe("curated");
    expect(first?.whenToChoose.endsWith("(5/5 rakip).")).toBe(true);
  });

  it("keeps the templates without an enemy and says the draft is awaited", () => {
    const builds = generateBuilds("jinx", null, "ADC");
    for (const build of builds) {
      expect(build.dataSource).toBe("demo");
      expect(build.whenToChoose.endsWith(" (Taslak bekleniyor).")).toBe(true);
      expect(build.explanation.endsWith(" (Taslak bekleniyor).")).toBe(true);
    }
    const standard = builds.find((build) => build.name === "Standard DPS");
    expect(standard?.buildOrder).toEqual([
      "Kraken Slayer",
      "Berserker’s Greaves",
      "Runaan’s Hurricane",
      "Infinity Edge",
      "Rapid Firecannon",
      "Bloodthirster",
    ]);
    expect(standard?.draftAdaptedItems).toEqual([]);
    expect(standard?.firstRecallTarget).toBe("Noonquiver or Recurve Bow");
    expect(standard?.powerSpike.startsWith("Order: 1. Kraken Slayer → 2. Berserker’s Greaves")).toBe(true);
  });

  it("gives a ranged champion Blade of the Ruined King for Stridebreaker", () => {
    expect(archetypeFor("urgot", "Top")).toBe("juggernaut");
    expect(isMelee("urgot")).toBe(false);
    const standard = generateBuilds("urgot", null, "Top").find((build) => build.name === "Standard DPS");
    expect(standard?.buildOrder[0]).toBe("Blade of the Ruined King");
    expect(standard?.buildOrder).not.toContain("Stridebreaker");
    const darius = generateBuilds("darius", null, "Top").find((build) => build.name === "Standard DPS");
    expect(darius?.buildOrder[0]).toBe("Stridebreaker");
  });

  it("puts the support quest item right after the first non-boots item", () => {
    for (const [champion, quest] of [
      ["lulu", "Dream Maker"],
      ["thresh", "Celestial Opposition"],
      ["lux", "Zaz'Zak's Realmspike"],
      ["senna", "Bloodsong"],
    ] as const) {
      for (const build of generateBuilds(champion, THREE_ASSASSINS, "Support")) {
        const first = build.buildOrder.findIndex((item) => !isBootsItem(item));
        expect(build.buildOrder[first + 1], champion).toBe(quest);
        expect(build.startingItems).toEqual(["World Atlas", "Health Potion"]);
      }
    }
  });

  it("names the first recall component and cuts a build to its length", () => {
    expect(firstRecallFor("Infinity Edge")).toBe("B.F. Sword or Pickaxe");
    expect(firstRecallFor("Something New")).toBe("Core Component");
    const items = ["A", "Boots", "B", "C", "D", "E", "F"];
    expect(capBuildLength(items, ["Doran’s Blade"], ["A", "B", "C"])).toEqual([
      "A",
      "Boots",
      "B",
      "C",
      "D",
      "E",
    ]);
    expect(capBuildLength(items, ["World Atlas"], ["A", "B", "C"])).toEqual(["A", "Boots", "B", "C", "D"]);
  });
});
