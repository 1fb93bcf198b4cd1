import { beforeEach, describe, expect, it } from "vitest";
import { buildRunePagePayload } from "../data/runeIds";
import { runeSignature } from "./itemSetPayload";
import { addCustomItem, CUSTOM_SET_KEY, droppedItemId, readCustomSet, writeCustomSet } from "./customSets";
import { itemCatalogue, searchCatalogue, suggestedItemIds } from "./customItems";
import { compactCount, evidenceBadge, pathDescription } from "./pathLabels";
import { runesRow } from "./runeState";
import { highlightedItem } from "./highlightedItem";
import { chooseFinalBuildPath } from "../builds/finalBuildPaths";

const t = (key: string, vars: Record<string, string | number> = {}) =>
  `${key}${Object.keys(vars).length ? JSON.stringify(vars) : ""}`;

describe("custom item sets", () => {
  beforeEach(() => localStorage.clear());

  it.each([
    [
      "seven numbers and a text",
      { v: 1, sets: { "jinx::ADC": [1, 2, "x", 3, 4, 5, 6, 7] } },
      [1, 2, 3, 4, 5, 6],
    ],
    ["another version", { v: 2, sets: { "jinx::ADC": [1] } }, []],
    ["sets that are no object", { v: 1, sets: [1, 2] }, []],
    ["a list that is no list", { v: 1, sets: { "jinx::ADC": 3 } }, []],
  ])("reads a record with %s", (_name, stored, expected) => {
    localStorage.setItem(CUSTOM_SET_KEY, JSON.stringify(stored));
    expect(readCustomSet("jinx", "ADC")).toEqual(expected);
  });

  it("reads text that is no JSON as empty", () => {
    localStorage.setItem(CUSTOM_SET_KEY, "{broken");
    expect(readCustomSet("jinx", "ADC")).toEqual([]);
  });

  it("keeps the first six numbers and removes the entry when saved empty", () => {
    writeCustomSet("jinx", "ADC", [3031, 3006, Number.NaN, 3094, 3036, 3072, 3026, 3139]);
    writeCustomSet("ahri", "Mid", [3089]);
    expect(readCustomSet("jinx", "ADC")).toEqual([3031, 3006, 3094, 3036, 3072, 3026]);
    writeCustomSet("jinx", "ADC", []);
    expect(JSON.parse(localStorage.getItem(CUSTOM_SET_KEY)!)).toEqual({
      v: 1,
      sets: { "ahri::Mid": [3089] },
    });
  });

  it("adds an item once, refuses a seventh and reads dropped ids", () => {
    expect(addCustomItem([1, 2], 2)).toEqual([1, 2]);
    expect(addCustomItem([1, 2, 3, 4, 5, 6], 7)).toEqual([1, 2, 3, 4, 5, 6]);
    expect(addCustomItem([1], -3)).toEqual([1]);
    expect(addCustomItem([1], 3)).toEqual([1, 3]);
    expect([" 3031 ", "0", "abc", "2.5"].map(droppedItemId)).toEqual([3031, null, null, null]);
  });
});

describe("evidence badge", () => {
  it.each([
    [999, "999"],
    [1000, "1,0k"],
    [1500, "1,5k"],
    [12_345, "12k"],
    [0, "0"],
  ])("writes %s as %s", (n, text) => {
    expect(compactCount(n)).toBe(text);
  });

  it("prefers personal games, lists both parts and the win rate and thin note in its title", () => {
    expect(
      evidenceBadge({ personalGames: 4, communityGames: 1500, winRate: 0.534, thinPersonal: true }, t),
    ).toEqual({
      text: "4",
      title:
        'buildSet.evidence.personal{"n":4} · buildSet.evidence.community{"n":1500} — buildSet.evidence.winRate{"wr":"53%"} — buildSet.evidence.thin',
    });
    expect(evidenceBadge({ communityGames: 1500 }, t)?.text).toBe("1,5k");
    expect(evidenceBadge({ personalGames: 0, communityGames: 0 }, t)).toBeNull();
  });

  it("fills a path's description with games, wins and rate only when measured", () => {
    expect(pathDescription({ descriptionKey: "d", evidence: { games: 20, wins: 11 } }, t)).toBe(
      'd{"games":20,"wins":11,"wr":55}',
    );
    expect(pathDescription({ descriptionKey: "d", evidence: { games: 0, wins: 0 } }, t)).toBe("d");
  });
});

describe("runes row", () => {
  const page = buildRunePagePayload("Lumenvault · Jinx", "Lethal Tempo", "Sorcery", false, null)!;
  const written = runeSignature(page);
  const edited = { ...page, selectedPerkIds: [...page.selectedPerkIds].reverse() };

  it.each([
    ["not imported", false, written, null, false, { done: false, editedNote: false }],
    ["imported, no edit", true, written, null, false, { done: true, editedNote: false }],
    ["imported, then edited", true, written, edited, false, { done: false, editedNote: true }],
    [
      "the edited page re-imported",
      true,
      runeSignature(edited),
      edited,
      false,
      { done: true, editedNote: false },
    ],
    ["edited while the checklist is stale", true, written, edited, true, { done: false, editedNote: false }],
  ])("%s", (_name, imported, sig, editedPage, stale, expected) => {
    expect(runesRow(imported, sig, editedPage, stale)).toEqual(expected);
  });
});

describe("custom item rows", () => {
  const catalogue = itemCatalogue([
    { id: 3031, name: "Infinity Edge" },
    { id: 223031, name: "Infinity Edge" },
    { id: 3006, name: "Berserker's Greaves" },
    { id: 1055, name: "Doran's Blade" },
  ]);

  it("keeps one row per name with its lowest id, sorted by name", () => {
    expect(catalogue.map((item) => item.id)).toEqual([3006, 1055, 3031]);
    expect(searchCatalogue(catalogue, "EDGE")).toEqual({
      rows: [{ id: 3031, name: "Infinity Edge" }],
      more: 0,
    });
  });

  it("maps suggested names by their letters and digits, dropping unknown ones", () => {
    expect(
      suggestedItemIds(["infinity edge", "Berserkers Greaves", "Nothing", "Infinity-Edge"], catalogue),
    ).toEqual([3031, 3006]);
  });

  it("caps the catalogue at 250 rows and counts the rest", () => {
    const many = itemCatalogue(
      Array.from({ length: 260 }, (_, i) => ({ id: i + 1, name: `Item ${String(i).padStart(3, "0")}` })),
    );
    expect(searchCatalogue(many, "")).toMatchObject({ more: 10 });
    expect(searchCatalogue(many, "").rows).toHaveLength(250);
  });
});

describe("path choice", () => {
  const paths = [
    { pathId: "stable_wr", option: { id: "a" } },
    { pathId: "draft_best", option: { id: "b" } },
    { pathId: "custom", option: null },
  ];

  it.each([
    ["the stored path", "stable_wr", "stable_wr"],
    ["no stored path", null, "draft_best"],
    ["a stored path without an option", "custom", "draft_best"],
    ["a stored path that is no path", "nonsense", "draft_best"],
  ])("follows %s", (_name, stored, expected) => {
    expect(chooseFinalBuildPath(paths, stored)?.pathId).toBe(expected);
  });
});

describe("the highlighted item of the full build", () => {
  it.each([
    [
      "a component before the first completed item",
      { buildOrder: ["Long Sword", "Kraken Slayer"] },
      "Kraken Slayer",
    ],
    [
      "boots first, being completed",
      { buildOrder: ["Berserker's Greaves", "Kraken Slayer"] },
      "Berserker's Greaves",
    ],
    [
      "a choice of two items",
      { buildOrder: ["Dagger", "Infinity Edge or Kraken Slayer"] },
      "Infinity Edge or Kraken Slayer",
    ],
    [
      "the core items when the order is empty",
      { buildOrder: [], coreItems: ["Long Sword", "Infinity Edge"] },
      "Infinity Edge",
    ],
    ["components only", { buildOrder: ["Long Sword", "Dagger"] }, "Long Sword"],
    ["no items", {}, null],
  ])("%s", (_name, build, expected) => {
    expect(highlightedItem(build)).toBe(expected);
  });
});
