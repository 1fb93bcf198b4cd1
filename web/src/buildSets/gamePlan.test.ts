// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import {
  ROLE_ORDER,
  championCatalogue,
  championsForRole,
  resetChampionCatalogue,
} from "../data/champions/catalogue";
import { EXCLUSIVE_GROUPS, itemNormalForm } from "../builds/dynamicBuilds";
import { draftOf } from "../../test/buildSets/draftFixture";
import { scanEnemyDraft } from "./enemyScan";
import { gamePlanReport, laneProfile, pickAction, teamStrengthRows } from "./gamePlan";
import { itemPrioritiesFor } from "./itemPriorities";

beforeEach(() => resetChampionCatalogue());

const translate = (key: string, vars?: Record<string, string | number>) =>
  vars ? `${key}:${JSON.stringify(vars)}` : key;

describe("pick decision", () => {
  it.each([
    [80, [], "lock"],
    [80, ["vi", "darius", "sion"], "hover"],
    [70, [], "hover"],
    [67, [], "consider-alternative"],
  ])("confidence %s against %j → %s", (confidence, enemies, action) => {
    const scan = scanEnemyDraft(draftOf({ enemies }));
    expect(pickAction(confidence, scan)).toBe(action);
  });

  it("translates the headline with the action and champion name", () => {
    const report = gamePlanReport("jinx", draftOf(), translate);
    expect(report.pickDecision.headline).toContain("report.pick.headline");
    expect(report.pickDecision.headline).toContain('"champion":"Jinx"');
    expect(report.pickDecision.confidence).toBeGreaterThanOrEqual(20);
  });
});

describe("Summoner's Rift report", () => {
  it.each([
    [
      "caitlyn and leona",
      [null, null, null, "caitlyn", "leona"],
      65,
      1050,
      "Bu koridorda 1300 altın (B.F. Sword) için zorlamak riskli. 1050 altında Noonquiver bileşenleri odaklı erken base planla.",
    ],
    [
      "kaisa alone",
      [null, null, null, "kaisa"],
      40,
      1300,
      "Koridor izin veriyor: 1300 altında B.F. Sword hedefle, dalga senin lehine kilitliyken base at.",
    ],
  ])("gives Jinx against %s risk %s and gold %s", (_name, enemies, risk, gold, plan) => {
    const report = gamePlanReport("jinx", draftOf({ enemies }), translate);
    expect(report.wave).toMatchObject({ level2Risk: risk, firstBaseGold: gold, firstBasePlan: plan });
    expect(report.guidanceScope).toBe("full");
  });

  it("advises cleanse and a core quicksilver against Leona, Nautilus and Amumu", () => {
    const report = gamePlanReport(
      "jinx",
      draftOf({ enemies: [null, "amumu", null, "nautilus", "leona"] }),
      translate,
    );
    expect(report.cc).toMatchObject({ index: 9, cleanseAdvised: true, qssPriority: "core" });
    expect(report.cc.sources.map((source) => source.severity)).toEqual([3, 3, 3]);
    expect(report.jungle).toMatchObject({ enemyJungler: "amumu", archetype: "full-clear" });
  });

  it("lists assassins and off-bottom divers as flank threats", () => {
    const report = gamePlanReport("jinx", draftOf({ enemies: ["darius", null, "zed", "kaisa"] }), translate);
    expect(report.flanks.map((flank) => [flank.champion, flank.lane])).toEqual([
      ["darius", "Top"],
      ["zed", "Mid"],
    ]);
  });
});

describe("other modes", () => {
  it("answers Arena without guidance or item priorities", () => {
    const report = gamePlanReport("jinx", draftOf({ mode: "arena", enemies: ["leona"] }), translate);
    expect(report).toMatchObject({ guidanceScope: "unavailable", modeLabel: "Arena", itemPriorities: [] });
    expect(report.pickDecision).toMatchObject({ action: "hover", confidence: 0 });
    expect(report.cc.advice).toBe("Arena için mod-yerel loadout ve maç planı motoru hazır değil.");
    expect(report.recommendedSet.name).toBe("Standard DPS");
  });

  it("gives ARAM composition notes and no jungle", () => {
    const report = gamePlanReport(
      "jinx",
      draftOf({ mode: "aram", enemies: ["malphite", "ornn", "xerath", "lux"] }),
      translate,
    );
    expect(report.guidanceScope).toBe("composition-only");
    expect(report.jungle.advice).toBe("ARAM'da ormancı yok.");
    expect(report.aramNotes?.[0]).toBe(
      "Rakip poke ağır: can kalıntılarını (health relic) kaptırma; dalga netleme sonrası geri adım at.",
    );
    expect(report.aramNotes?.length).toBeGreaterThanOrEqual(2);
  });

  it("keeps the lane profile fixed outside the Rift", () => {
    expect(laneProfile("jinx", draftOf({ mode: "aram" }))).toMatchObject({ killThreat: 0, safety: 0 });
    const profile = laneProfile("jinx", draftOf({ enemies: [null, null, null, "caitlyn", "leona"] }));
    expect(profile).toMatchObject({ killThreat: 68, safety: 24, enemyAdc: "caitlyn", enemySupport: "leona" });
  });

  it("computes the team strength rows", () => {
    const draft = { ...draftOf(), allyTags: ["engage"], enemyTags: ["scaling", "front-to-back"] };
    const strength = teamStrengthRows(draft);
    expect(strength.rows[0]).toEqual({ label: "Early strength", ally: 62, enemy: 40 });
    expect(strength.rows[2]).toEqual({ label: "Late strength", ally: 54, enemy: 80 });
    expect(strength.adRatioAlly).toBe(50);
  });
});

describe("item priorities over random drafts", () => {
  it("never exceeds six, repeats an item or holds two items of one exclusive group", () => {
    let seed = 20261216;
    const next = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const all = championCatalogue().map((record) => record.id);
    const pick = <T>(list: readonly T[]) => list[Math.floor(next() * list.length)] as T;
    for (let round = 0; round < 150; round += 1) {
      const role = pick(ROLE_ORDER);
      const enemies = ROLE_ORDER.map(() => (next() < 0.8 ? pick(all) : null));
      const allies = ROLE_ORDER.map(() => (next() < 0.5 ? pick(all) : null));
      const champion = pick(championsForRole(role));
      const list = itemPrioritiesFor(champion, draftOf({ role, enemies, allies }));
      const keys = list.map((entry) => itemNormalForm(entry.item));
      expect(list.length).toBeLessThanOrEqual(6);
      expect(new Set(keys).size).toBe(keys.length);
      for (const group of EXCLUSIVE_GROUPS)
        expect(keys.filter((key) => group.has(key)).length).toBeLessThanOrEqual(1);
    }
  });
});
