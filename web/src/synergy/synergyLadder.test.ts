// @vitest-environment node
import { describe, expect, it } from "vitest";
import { synergyQueryRevision, validateSynergyQuery } from "../stats/queryRules";
import { filterRows, ladderQueries, sortRows, type LadderRow } from "./synergyLadder";

const row = (
  a: string,
  b: string,
  ra: LadderRow["ra"],
  rb: LadderRow["rb"],
  delta: number,
  winRate: number,
  games: number,
) => ({ a, b, ra, rb, delta, winRate, games, wins: 0, rawWinRate: 0, baseWinRate: 0.5 }) as LadderRow;
const ROWS = [
  row("jinx", "thresh", "ADC", "Support", 3, 0.55, 10),
  row("ahri", "jinx", "Mid", "ADC", 5, 0.52, 4),
  row("darius", "lee-sin", "Top", "Jungle", 3, 0.6, 30),
];

describe("synergy ladder", () => {
  it("asks the role against the four other roles with valid, capped champion lists", () => {
    const queries = ladderQueries("ADC", "16.16");
    expect(
      queries.map((query) => validateSynergyQuery(query)).map((query) => `${query?.ra}|${query?.rb}`),
    ).toEqual(["Top|ADC", "Jungle|ADC", "Mid|ADC", "ADC|Support"]);
    expect(queries.every((query) => synergyQueryRevision(query) !== null)).toBe(true);
    expect(ladderQueries("all", "16.16")).toEqual([]);
    expect(ladderQueries("ADC", "")).toEqual([]);
  });

  it.each<[string, Parameters<typeof filterRows>[1], Parameters<typeof filterRows>[2], string, string[]]>([
    ["all roles", "all", "all", "", ["jinx", "ahri", "darius"]],
    ["ADC with any partner", "ADC", "all", "", ["jinx", "ahri"]],
    ["ADC with Support", "ADC", "Support", "", ["jinx"]],
    ["a search in either name", "all", "all", "LEE", ["darius"]],
  ])("filters %s", (_name, role, partner, search, firsts) => {
    expect(filterRows(ROWS, role, partner, search).map((entry) => entry.a)).toEqual(firsts);
  });

  it.each<[Parameters<typeof sortRows>[1], Parameters<typeof sortRows>[2], string[]]>([
    ["synergy", "desc", ["ahri", "darius", "jinx"]],
    ["synergy", "asc", ["darius", "jinx", "ahri"]],
    ["winRate", "desc", ["darius", "jinx", "ahri"]],
    ["games", "asc", ["ahri", "jinx", "darius"]],
  ])("sorts by %s %s, ties by delta then games", (column, direction, order) => {
    expect(sortRows(ROWS, column, direction).map((entry) => entry.a)).toEqual(order);
  });
});
