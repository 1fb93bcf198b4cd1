// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { AllySynergyEntry, ThreatEntry } from "../buildSets/duoSynergy";
import { laneSynergySummary } from "./laneSynergy";
import { testDraft, type TeamPicks } from "../../test/draft/drafts";

const ally = (champion: string, score: number, source: AllySynergyEntry["source"]): AllySynergyEntry => ({
  champion,
  lane: "Support",
  score,
  source,
});
const threat = (champion: string, value: number): ThreatEntry => ({ champion, lane: null, threat: value });

describe("laneSynergySummary", () => {
  it.each([
    [
      "skips neutral rows",
      [ally("thresh", 90, "neutral"), ally("lulu", 80, "heuristic"), ally("leona", 70, "measured")],
      "lulu",
    ],
    ["needs a score above 68", [ally("lulu", 68, "heuristic"), ally("leona", 68, "measured")], null],
    ["is empty without allies", [], null],
  ])("best partner %s", (_case, rows, partner) => {
    expect(laneSynergySummary(testDraft(), "jinx", rows, []).bestPartner?.champion ?? null).toBe(partner);
  });

  it.each([
    [[threat("zed", 72), threat("lux", 60), threat("caitlyn", 45)], "zed"],
    [[threat("caitlyn", 45), threat("lux", 45)], null],
  ])("top threat of %j is %s", (rows, top) => {
    expect(laneSynergySummary(testDraft(), "jinx", [], rows).topThreat?.champion ?? null).toBe(top);
  });

  it.each<[string, TeamPicks, string | null, string | null]>([
    ["two allies name no gap", { Mid: "lux", ADC: "jinx" }, null, null],
    ["no engage", { Top: "ahri", Mid: "lux", ADC: "caitlyn" }, null, "engage"],
    ["the selected pick counts as an ally", { Top: "ahri", Mid: "lux" }, "caitlyn", "engage"],
    ["engage without peel", { Top: "garen", Jungle: "vi", ADC: "caitlyn" }, null, "peel"],
    ["no front-to-back", { Top: "garen", ADC: "caitlyn", Support: "thresh" }, null, "frontline"],
    ["one damage type", { Top: "ornn", Mid: "lulu", Support: "thresh" }, null, "damageMix"],
    ["a complete team", { Top: "ornn", ADC: "jinx", Support: "thresh" }, null, null],
  ])("gap: %s", (_case, picks, selected, gap) => {
    expect(laneSynergySummary(testDraft(picks), selected, [], []).gap).toBe(gap);
  });
});
