import { describe, expect, it, vi } from "vitest";
import { context } from "../../test/powers/relicContextText";
import { anvilGroups } from "./anvilStrip";
import { pickPower, readPowerPrefs } from "./powerPrefs";
import { RELIC_CONTEXT_KEY, parseRelicContext, subscribeRelicContext } from "./relicContext";
import type { PowersContext } from "./relicLoop";
import { relicSelection } from "./relicSelection";

const live = (patch: Partial<PowersContext>): PowersContext => ({
  champion: "kaisa",
  mode: "arena",
  inGame: true,
  hasPowers: true,
  ownItems: [3089],
  ownIsAp: true,
  ownItemNames: ["Rabadon's Deathcap"],
  ...patch,
});

describe("relic context record", () => {
  it.each([
    ["unreadable JSON", "{", null],
    ["no champion", context({ champion: "" }), null],
    ["a mode that is not text", context({ mode: 3 }), null],
    [
      "only text items, a bool AP flag and a numeric time",
      context({ planItems: ["A", 2, null], planIsAp: 1, ts: "x" }),
      {
        champion: "Jinx",
        mode: "mayhem",
        planItems: ["A"],
        planIsAp: true,
        ts: 0,
      },
    ],
  ])("reads %s", (_name, text, expected) => {
    expect(parseRelicContext(text)).toEqual(expected);
  });

  it("calls back only when the stored text changes, on the storage event or the 2-second re-read", () => {
    vi.useFakeTimers();
    const seen: Array<string | null> = [];
    const stop = subscribeRelicContext((record) => seen.push(record?.champion ?? null));
    try {
      localStorage.setItem(RELIC_CONTEXT_KEY, context({}));
      window.dispatchEvent(new StorageEvent("storage", { key: RELIC_CONTEXT_KEY }));
      window.dispatchEvent(new StorageEvent("storage", { key: RELIC_CONTEXT_KEY }));
      vi.advanceTimersByTime(2_000);
      localStorage.setItem(RELIC_CONTEXT_KEY, context({ champion: "Ashe" }));
      vi.advanceTimersByTime(2_000);
      localStorage.removeItem(RELIC_CONTEXT_KEY);
      window.dispatchEvent(new StorageEvent("storage", { key: null }));
      expect(seen).toEqual(["Jinx", "Ashe", null]);
    } finally {
      stop();
      vi.useRealTimers();
      localStorage.clear();
    }
  });
});

describe("relic selection", () => {
  it.each([
    ["mayhem", true, true],
    ["mayhemClassic", true, false],
    ["arena", false, true],
    ["sr", false, false],
  ])("mode %s: stat anvils %s, augments %s", (mode, statAnvils, augments) => {
    expect(relicSelection(null, parseRelicContext(context({ mode })))).toMatchObject({
      statAnvils,
      augments,
    });
  });

  it("follows the live match over an older relic context, with the plan from the items owned", () => {
    const stored = parseRelicContext(context({ mode: "arena" }));
    expect(relicSelection(live({}), stored)).toMatchObject({
      champion: "kaisa",
      mode: "arena",
      fromLive: true,
      plan: { items: ["Rabadon's Deathcap"], isAp: true },
    });
    expect(relicSelection(live({ mode: null, ownItemNames: [] }), stored)).toMatchObject({
      mode: "arena",
      plan: null,
    });
    expect(relicSelection(live({ inGame: false }), stored)).toMatchObject({
      champion: "Jinx",
      fromLive: false,
      plan: { items: ["Infinity Edge"], isAp: false },
    });
    expect(relicSelection(null, null)).toBeNull();
  });
});

describe("anvil order", () => {
  it("puts picks first, then the build's stats by priority and tier, six in the best group", () => {
    const { best, rest } = anvilGroups(
      "jinx",
      { items: ["Infinity Edge"], isAp: false },
      new Set(["ARAM_StatAnvil_AH"]),
    );
    expect(best.map((anvil) => anvil.id)).toEqual([
      "ARAM_StatAnvil_AH",
      "ARAM_GoldStatAnvil_AD",
      "ARAM_StatAnvil_AD",
      "ARAM_GoldStatAnvil_CritChance",
      "ARAM_StatAnvil_CritChance",
      "ARAM_PrisStatAnvil_CritDamage",
    ]);
    expect(best.length + rest.length).toBe(37);
  });
});

describe("pick marks", () => {
  it("keeps counts 3 and 1, and drops a ninth single mark when eight are kept", () => {
    for (const id of ["AS", "AS", "AS", "MR"]) pickPower("anvil", "jinx", id);
    expect(readPowerPrefs("anvil").byChampion.jinx).toEqual({ AS: 3, MR: 1 });
    for (const id of ["A", "B", "C", "D", "E", "F", "G"]) pickPower("anvil", "jinx", id);
    const kept = readPowerPrefs("anvil").byChampion.jinx!;
    expect(Object.keys(kept)).toEqual(["AS", "MR", "A", "B", "C", "D", "E", "F"]);
    localStorage.clear();
  });
});
