// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { resetChampionCatalogue } from "../data/champions/catalogue";
import { draftOf } from "../../test/buildSets/draftFixture";
import { lockdownAnswers, scanEnemyDraft } from "./enemyScan";
import { itemPathsFor, loadoutPackages } from "./packages";
import { runePageFor, runePageForPath } from "./runePages";
import { ADC_RUNES, ARCHETYPE_RUNES } from "./runeTables";
import { SKILL_TABLE } from "./skills";
import { summonerSpellsFor } from "./spells";

beforeEach(() => resetChampionCatalogue());

const TANKS = ["malphite", "ornn", "sion"];

describe("enemy scan", () => {
  it("counts three tanks and gives an assassin Top laner a locked Conqueror", () => {
    const draft = draftOf({ role: "Top", enemies: TANKS });
    expect(scanEnemyDraft(draft).tankCount).toBe(3);
    const base = runePageFor("talon", draftOf({ role: "Top" }));
    const page = runePageFor("talon", draft);
    expect([page.keystone, page.primaryTree, page.secondaryTree, page.keystoneLocked]).toEqual([
      "Conqueror",
      "Precision",
      "Resolve",
      true,
    ]);
    expect(page.alternatives[0]).toBe(`${base.keystone} - burst against squishy targets`);
    expect(page.confidence).toBe(base.confidence + 5);
  });

  it("scores Leona and Blitzcrank at CC 6 with a cleanse answer from Leona only", () => {
    expect(scanEnemyDraft(draftOf({ enemies: [null, null, null, "leona", "blitzcrank"] })).ccIndex).toBe(6);
    expect(["leona", "blitzcrank"].map((champion) => lockdownAnswers(champion, "cleanse"))).toEqual([
      true,
      false,
    ]);
    expect(lockdownAnswers("blitzcrank", "airborne")).toBe(true);
    expect(lockdownAnswers("thresh", "airborne")).toBe(false);
  });
});

describe("rune page variants", () => {
  it("gives Jinx on Survive against divers Fleet Footwork with defensive shards", () => {
    const draft = draftOf({ enemies: ["darius", "vi", null, "kaisa"] });
    expect(scanEnemyDraft(draft).diveCount).toBeGreaterThanOrEqual(2);
    const base = runePageFor("jinx", draft);
    const page = runePageForPath("jinx", draft, "Survive Burst / Anti-Assassin", base);
    expect([page.keystone, page.primaryTree, page.secondaryTree, page.shards]).toEqual([
      "Fleet Footwork",
      "Precision",
      "Resolve",
      ["Attack Speed", "Adaptive Force", "Health"],
    ]);
    expect(page.confidence).toBe(base.confidence + 5);
  });

  it("lets Summon Aery pull the primary tree to Sorcery", () => {
    const draft = draftOf({ role: "Support" });
    const base = {
      ...runePageFor("lulu", draft),
      keystone: "Summon Aery",
      primaryTree: "Precision" as const,
    };
    const page = runePageForPath("lulu", draft, "Standard DPS", { ...base, secondaryTree: "Sorcery" });
    expect([page.primaryTree, page.secondaryTree]).toEqual(["Sorcery", "Inspiration"]);
  });

  it("has the texts of every table row", () => {
    for (const row of [...Object.values(ADC_RUNES), ...Object.values(ARCHETYPE_RUNES)]) {
      expect(row.alternatives).toHaveLength(2);
      expect(row.alternatives.every((text) => text.trim() !== "") && row.reason.trim() !== "").toBe(true);
    }
    for (const [, [, , note]] of SKILL_TABLE) expect(note.trim()).not.toBe("");
  });
});

describe("summoner spells", () => {
  it.each([
    ["aram Top melee", "darius", draftOf({ role: "Top", mode: "aram" }), null, ["Flash", "Snowball"]],
    ["Jungle", "vi", draftOf({ role: "Jungle" }), "Survive Burst / Anti-Assassin", ["Flash", "Smite"]],
    [
      "ADC on Survive against a cleansable team",
      "jinx",
      draftOf({ enemies: [null, null, null, "leona", "blitzcrank"] }),
      "Survive Burst / Anti-Assassin",
      ["Flash", "Cleanse"],
    ],
  ] as const)("%s", (_case, champion, draft, path, spells) => {
    expect(summonerSpellsFor(champion, draft, path)).toEqual(spells);
  });
});

describe("loadoutPackages", () => {
  it("answers nothing in the arena and for bad input", () => {
    expect(loadoutPackages("jinx", draftOf({ mode: "arena" }))).toEqual([]);
    expect(itemPathsFor("jinx", draftOf({ mode: "classic" }))).toEqual([]);
    expect(loadoutPackages("", draftOf())).toEqual([]);
  });

  it("explains the first package with the scan, byte for byte", () => {
    const packages = loadoutPackages("talon", draftOf({ role: "Top", enemies: TANKS }));
    expect(packages.map((entry) => entry.rank)).toEqual([0, 1, 2]);
    expect(packages[0]?.why).toBe(
      "En \u0130deal Draft AI Se\u00e7imi: 3 tank \u00b7 1 burst \u00b7 3 dive \u00b7 CC 2 (3/5 rakip taranarak optimize edildi).",
    );
    expect(packages[0]?.tags[0]).toBe(packages[0]?.rune.keystone);
  });

  it("keeps the item paths' order between equal scores", () => {
    let ties = 0;
    for (const champion of ["jinx", "ashe", "caitlyn", "darius", "lulu", "syndra", "vi", "leona", "zed"]) {
      for (const role of ["ADC", "Top", "Mid", "Support", "Jungle"] as const) {
        const draft = draftOf({ role, enemies: TANKS });
        const order = itemPathsFor(champion, draft).map((path) => path.name);
        const packages = loadoutPackages(champion, draft);
        packages.slice(1).forEach((entry, index) => {
          const previous = packages[index];
          if (!previous || previous.score !== entry.score) return;
          ties += 1;
          expect(order.indexOf(previous.id)).toBeLessThan(order.indexOf(entry.id));
        });
      }
    }
    expect(ties).toBeGreaterThan(0);
  });

  it("gives guardian starts where the mode asks for them", () => {
    const [first] = itemPathsFor("darius", draftOf({ role: "Top", mode: "aram" }));
    expect(first?.startingItems[0]).toBe("Guardian's Hammer");
    expect(first?.firstRecallTarget).toMatch(/^\u0130lk ma\u011faza \(~1400 alt\u0131n\): Guardian's Hammer/);
  });
});
