// @vitest-environment node
import { describe, expect, it } from "vitest";
import { reasonDelta, topReasons } from "./pickReasons";

describe("pick reasons", () => {
  it("keeps the three largest by size, whatever their sign", () => {
    const reasons = [
      { key: "a", delta: 2 },
      { key: "b", delta: -12 },
      { key: "c", delta: 8 },
      { key: "d", delta: -5 },
    ];
    expect(topReasons(reasons).map((reason) => reason.key)).toEqual(["b", "c", "d"]);
  });

  it.each([
    [8, "en", "+0.4"],
    [-6, "en", "-0.3"],
    [0, "en", "+0.0"],
    [16, "de", "+0,8"],
  ])("shows delta %s in %s as %s", (delta, locale, text) => {
    const format = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    expect(reasonDelta(delta, format)).toBe(text);
  });
});
