// @vitest-environment node
import { describe, expect, it } from "vitest";
import { draftOf } from "../../test/buildSets/draftFixture";
import { gamePlanReport, laneProfile } from "../buildSets/gamePlan";
import { ROLE_ORDER, championCatalogue, championsForRole } from "../data/champions/catalogue";
import en from "../i18n/en";
import { fillTemplate } from "../i18n/fillTemplate";
import de from "../i18n/packs/de";
import tr from "../i18n/packs/tr";
import { localPlanText, planTextSource } from "./planTexts";

const translator =
  (table: Readonly<Record<string, string>>) => (key: string, vars?: Record<string, string | number>) =>
    fillTemplate(table[key] ?? key, vars ?? {}, "empty");
const english = translator(en);
const german = translator(de);
const turkish = translator(tr);

/** Every sentence of the engine's plan and lane profile the room shows. */
function sentencesOf(champion: string, draft: ReturnType<typeof draftOf>): string[] {
  const report = gamePlanReport(champion, draft, english);
  const lane = laneProfile(champion, draft);
  return [
    report.wave.level2Advice,
    report.wave.firstBasePlan,
    report.jungle.advice,
    report.waveManagement.advice,
    report.cc.advice,
    report.recommendedSet.reason,
    ...report.flanks.map((flank) => flank.note),
    ...report.itemPriorities.map((entry) => entry.reason),
    ...(report.aramNotes ?? []),
    lane.tradingStyle,
    lane.stance,
  ];
}

describe("game plan sentences in the player's language", () => {
  it("finds a key for every sentence of plans over random drafts in every mode, and words it back exactly", () => {
    let seed = 51_2026;
    const next = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const all = championCatalogue().map((record) => record.id);
    const pick = <T>(list: readonly T[]) => list[Math.floor(next() * list.length)] as T;
    const modes = ["sr", "sr", "sr", "aram", "mayhem", "brawl", "arena", "classic"];
    const seen = new Set<string>();
    for (let round = 0; round < 200; round += 1) {
      const role = pick(ROLE_ORDER);
      const draft = draftOf({
        role,
        mode: pick(modes),
        enemies: ROLE_ORDER.map(() => (next() < 0.8 ? pick(all) : null)),
        allies: ROLE_ORDER.map(() => (next() < 0.5 ? pick(all) : null)),
      });
      for (const sentence of sentencesOf(pick(championsForRole(role)), draft)) {
        const source = planTextSource(sentence);
        expect(source, sentence).not.toBeNull();
        seen.add(source!.key);
        // The source language's table words the sentence exactly as the engine did.
        const own =
          source!.key.startsWith("plan.why.") || source!.key.startsWith("plan.set.") ? english : turkish;
        expect(localPlanText(sentence, own)).toBe(sentence);
        expect(localPlanText(sentence, german)).not.toMatch(/\{|plan\./);
      }
    }
    expect(seen.size).toBeGreaterThan(50);
  });

  it.each([
    [
      "a risky lane, with the Turkish item phrase translated",
      [null, null, null, "caitlyn", "leona"],
      "1300 Gold (B.F. Sword) zu erzwingen ist auf dieser Lane riskant. Plane einen frühen Recall um 1050 Gold für Mittagsköcher-Komponenten.",
    ],
    [
      "an open lane",
      [null, null, null, "kaisa"],
      "Die Lane erlaubt es: Zieh B.F. Sword bei 1300 Gold an und recall, während die Welle zu deinen Gunsten steht.",
    ],
  ])("words Jinx's first-base plan in German for %s", (_case, enemies, expected) => {
    const report = gamePlanReport("jinx", draftOf({ enemies }), english);
    expect(localPlanText(report.wave.firstBasePlan, german)).toBe(expected);
  });

  it("shows a sentence no key knows as the engine wrote it", () => {
    expect(localPlanText("Yeni bir cümle.", german)).toBe("Yeni bir cümle.");
  });
});
