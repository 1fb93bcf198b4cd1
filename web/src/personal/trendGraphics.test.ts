// @vitest-environment node
import { describe, expect, it } from "vitest";
import { sparklineGeometry, trendBadgeText } from "./trendGraphics";

describe("sparkline geometry", () => {
  it("places points across the width and between 3 and height - 3", () => {
    const geometry = sparklineGeometry([2, 4, 3], true, 84, 26)!;
    expect(geometry.points).toEqual([
      [0, 23],
      [42, 3],
      [84, 13],
    ]);
    expect(geometry.good).toBe(true);
  });

  it.each([
    ["one point", [5], true, null],
    ["a flat line", [5, 5], true, true],
    ["a fall of a higher-is-better metric", [5, 4], true, false],
    ["a fall of deaths", [5, 4], false, true],
  ])("%s", (_name, values, higherIsBetter, good) => {
    expect(sparklineGeometry(values, higherIsBetter)?.good ?? null).toBe(good);
  });

  it("draws a flat line mid-height and 72 x 22 when asked", () => {
    expect(sparklineGeometry([5, 5], true, 72, 22)?.points).toEqual([
      [0, 19],
      [72, 19],
    ]);
  });
});

describe("trend badge", () => {
  it.each([
    [null, true, false, "flat", "", null],
    [0.44, true, false, "up", "+0.4", true],
    [-0.6, false, false, "down", "\u22120.6", true],
    [-12.4, true, true, "down", "\u221212", false],
  ])("delta %s", (delta, higherIsBetter, whole, direction, text, improving) => {
    expect(trendBadgeText(delta, higherIsBetter, whole)).toEqual({ direction, text, improving });
  });
});
