// @vitest-environment node
import { afterEach, describe, expect, it } from "vitest";
import { aggregateSynergy, type SynergyAggregate } from "../synergy/synergyMeta";
import { duoSynergyScore, setMeasuredDuoScore, setSynergyTable, synergyTableOr } from "./duoSynergy";

// One measured ADC-Support pair of 30 games on a scale that puts its residual at z = 1.
const measuredAggregate = (): SynergyAggregate =>
  ({
    ...aggregateSynergy([]),
    rolePairs: {
      "v2:ADC:jinx|Support:thresh": {
        a: "jinx",
        b: "thresh",
        ra: "ADC",
        rb: "Support",
        games: 30,
        wins: 20,
        weight: 30,
        weightedWins: 20,
        source: "archive",
        sourcePatch: "16.16",
      },
    },
    rolePairScales: { "ADC|Support": { mean: 0, std: 0.125 } },
    laneDuoPatch: "16.16",
  }) as SynergyAggregate;

describe("the installed synergy table", () => {
  afterEach(() => {
    setSynergyTable(null);
    setMeasuredDuoScore(undefined);
  });

  it("scores a measured duo through the synergy module without any scorer wired", () => {
    setSynergyTable(measuredAggregate());
    expect(duoSynergyScore("ADC", "Jinx", "Support", "Thresh", synergyTableOr(undefined))).toEqual({
      score: 78,
      source: "measured",
      sampleSize: 30,
      patch: "16.16",
      winRate: 0.625,
    });
  });

  it("falls back to the heuristics for an unmeasured pair, no table, or a scorer switched off", () => {
    expect(duoSynergyScore("ADC", "Jinx", "Support", "Thresh", synergyTableOr(undefined)).source).toBe(
      "neutral",
    );
    setSynergyTable(measuredAggregate());
    expect(duoSynergyScore("ADC", "Jinx", "Support", "Lulu", synergyTableOr(undefined)).source).toBe(
      "neutral",
    );
    setMeasuredDuoScore(null);
    expect(duoSynergyScore("ADC", "Jinx", "Support", "Thresh", synergyTableOr(undefined)).source).toBe(
      "neutral",
    );
  });
});
