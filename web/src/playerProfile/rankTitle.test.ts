// @vitest-environment node
import { describe, expect, it } from "vitest";
import { rankTitle } from "./rankTitle";

describe("rank titles", () => {
  it.each([
    ["EMERALD", "IV", "EMERALD IV"],
    ["gold", "ii", "GOLD II"],
    ["MASTER", "NA", "MASTER"],
    ["GRANDMASTER", "I", "GRANDMASTER"],
    ["CHALLENGER", "", "CHALLENGER"],
    ["DIAMOND", "NA", "DIAMOND"],
    ["SILVER", "", "SILVER"],
    ["", "NA", null],
    ["NONE", "", null],
    ["UNRANKED", "", null],
    [undefined, undefined, null],
  ])("%s %s reads %s", (tier, division, expected) => {
    expect(rankTitle(tier, division)).toBe(expected);
  });
});
