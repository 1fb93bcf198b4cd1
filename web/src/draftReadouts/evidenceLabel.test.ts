// @vitest-environment node
import { describe, expect, it } from "vitest";
import { evidenceLabel } from "./evidenceLabel";

const t = (key: string, vars?: Record<string, string | number>) =>
  vars
    ? `${key}(${Object.entries(vars)
        .map(([name, value]) => `${name}=${value}`)
        .join(",")})`
    : key;
const evidence = (
  source: "measured" | "heuristic" | "neutral",
  sampleSize: number,
  winRate: number | null,
  patch: string | null = null,
) => ({
  source,
  sampleSize,
  winRate,
  patch,
});

describe("evidenceLabel", () => {
  it.each([
    ["nothing for no evidence", null, null],
    ["nothing for a neutral source", evidence("neutral", 50, 0.5), null],
    ["the estimate for a heuristic source", evidence("heuristic", 0, null), "lane.evidence.heuristic"],
    ["nothing for a measured entry without games", evidence("measured", 0, 0.6), null],
    [
      "the rate in whole percent",
      evidence("measured", 140, 0.546),
      "lane.evidence.measuredRate(wr=55,n=140)",
    ],
    ["the games alone without a usable rate", evidence("measured", 30, 1), "lane.evidence.measured(n=30)"],
    [
      "the patch after the label",
      evidence("measured", 30, null, "16.16"),
      "lane.evidence.measured(n=30) · 16.16",
    ],
  ])("%s", (_case, input, label) => {
    expect(evidenceLabel(input, t)).toBe(label);
  });
});
