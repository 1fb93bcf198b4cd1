// @vitest-environment node
import { describe, expect, it } from "vitest";
import { pathSegment } from "./pathSegment";

describe("pathSegment", () => {
  it.each<[string | number, string]>([
    [".", "%252E"],
    ["..", "%252E%252E"],
    ["...", "..."],
    [".x", ".x"],
    ["a.b", "a.b"],
    ["../x", "..%2Fx"],
    ["%2E%2E", "%252E%252E"],
    ["p/1", "p%2F1"],
    ["Fake Name", "Fake%20Name"],
    ["TR#1", "TR%231"],
    ["a?b", "a%3Fb"],
    [16.2, "16.2"],
  ])("%j is written %j and stays one segment", (value, written) => {
    expect(pathSegment(value)).toBe(written);
    const url = new URL(`https://stats.test/stats/timeline/${pathSegment(value)}/p1`);
    expect(url.pathname).toBe(`/stats/timeline/${written}/p1`);
  });
});
