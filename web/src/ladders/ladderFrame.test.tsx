import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { LadderPage, type LadderPageProps } from "./LadderPage";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import { sampleConfidence, tierClass, tierFromWinRate } from "../tierLists/tierGrades";

describe("tier grades", () => {
  it.each([
    [0.58, "S+"],
    [0.5799, "S"],
    [0.54, "S"],
    [0.51, "A"],
    [0.48, "B"],
    [0.45, "C"],
    [0.4499, "D"],
  ])("win rate %s is %s", (rate, tier) => {
    expect(tierFromWinRate(rate)).toBe(tier);
  });

  it("writes the tier class with '+' as '-plus'", () => {
    expect(tierClass("S+")).toBe("tier-s-plus");
    expect(tierClass("B")).toBe("tier-b");
  });

  it.each([
    [30, 100, "high"],
    [15, 60, "high"],
    [6, 24, "medium"],
    [5, 20, "low"],
  ])("%s games: score %s, %s", (games, score, level) => {
    expect(sampleConfidence(games)).toEqual({ score, level });
  });
});

describe("ladder formatters", () => {
  const en = ladderFormatters("en");
  it.each([
    [-0.04, "0.0%"],
    [0, "0.0%"],
    [2.35, "+2.4%"],
    [-1.25, "\u22121.3%"],
  ])("signed points %s", (points, text) => {
    expect(en.signedPoints(points)).toBe(text);
  });

  it("writes shares with one decimal and groups counts in the page's locale", () => {
    expect(en.percent(0.5488)).toBe("54.9%");
    expect(en.integer(12345.6)).toBe("12,346");
    expect(ladderFormatters("de").integer(12345)).toBe("12.345");
    expect(ladderFormatters("xx").percent(0.5)).toBe("50.0%");
  });
});

describe("LadderPage", () => {
  let shown: Rendered | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
  });

  const props: LadderPageProps = {
    icon: "aram",
    kicker: "ARAM",
    title: "Ladder",
    subtitle: "Sub",
    contextChips: ["chip"],
    sampleLabel: "Evidence",
    sampleValue: "12",
    sourceTitle: "Source",
    sourceBody: "Body",
    query: "",
    onQueryChange: () => {},
    tableTitle: "Table",
    visibleCount: 2,
    totalCount: 3,
    emptyTitle: "Waiting for data",
    emptyBody: "Play some games",
    isEmpty: false,
    children: <table className="rows" />,
  };

  it.each([
    ["empty", { isEmpty: true }, "empty", false],
    ["no results", { visibleCount: 0 }, "no-results", false],
    ["rows", {}, null, true],
  ] as const)("%s", async (_name, change, state, table) => {
    shown = await render(<LadderPage {...props} {...change} />);
    const panel = shown.container.querySelector(".ladder-state");
    expect(panel?.getAttribute("data-state") ?? null).toBe(state);
    expect(shown.container.querySelector("table.rows") !== null).toBe(table);
    if (state === "empty") expect(panel?.textContent).toContain("Waiting for data");
    if (state === "no-results") {
      expect(shown.container.querySelector(".ladder-count")?.textContent).toBe("0 of 3 champions");
    }
  });
});
