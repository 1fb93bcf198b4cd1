import { act } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { setStaticDataAddresses } from "../../config/addresses";
import ViewSlot from "../../frame/ViewSlot";
import { anvilGroups } from "../../powers/anvilStrip";
import { resetArenaAugments } from "../../powers/arenaAugments";
import { POWER_PREFS_KEYS, pickPower, readPowerPrefs } from "../../powers/powerPrefs";
import { RELIC_CONTEXT_KEY, parseRelicContext, subscribeRelicContext } from "../../powers/relicContext";
import type { PowersContext } from "../../powers/relicLoop";
import { installFakeBridge, type FakeBridgeHandle } from "../../../test/fakeBridge";
import { startFakeCdn, type FakeCdn } from "../../../test/cdn/fakeCdn";
import { render, waitFor, type Rendered } from "../../../test/render";
import { relicSelection } from "./relicSelection";

const context = (patch: Record<string, unknown>) =>
  JSON.stringify({
    champion: "Jinx",
    mode: "mayhem",
    planItems: ["Infinity Edge"],
    planIsAp: false,
    ts: 1,
    ...patch,
  });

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

describe("relic window", () => {
  let cdn: FakeCdn;
  let shown: Rendered | null = null;
  let bridge: FakeBridgeHandle | null = null;

  beforeAll(async () => {
    cdn = await startFakeCdn();
    setStaticDataAddresses({ mirror: cdn.base });
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    bridge?.uninstall();
    bridge = null;
    localStorage.clear();
  });
  afterAll(async () => {
    setStaticDataAddresses({});
    resetArenaAugments();
    await cdn.close();
  });

  const open = async () => {
    shown = await render(<ViewSlot view="relics" />);
    return shown.container;
  };

  it("shows the header and the empty text without a context or a match", async () => {
    const container = await open();
    expect(container.querySelector(".relic-window h1")?.textContent).toBe("Augments & anvils");
    expect(container.querySelector(".relic-window-empty")?.textContent).toContain("Pick a champion");
  });

  it("follows a context written by another window and keeps the anvil picks per champion", async () => {
    const container = await open();
    localStorage.setItem(RELIC_CONTEXT_KEY, context({ mode: "mayhemClassic" }));
    await act(async () => {
      window.dispatchEvent(new StorageEvent("storage", { key: RELIC_CONTEXT_KEY }));
    });
    expect(container.querySelector(".relic-window-context")?.textContent).toBe("Jinx · Mayhem Classic");
    expect(container.querySelectorAll(".anvil-best .anvil-tile")).toHaveLength(6);
    expect(container.querySelector(".augment-reference")).toBeNull();
    const tile = (id: string) => container.querySelector(`[data-anvil=${id}]`) as HTMLElement;
    await act(async () => (container.querySelector(".anvil-toggle") as HTMLElement).click());
    await act(async () => tile("ARAM_StatAnvil_AS").click());
    await act(async () => tile("ARAM_StatAnvil_MR").click());
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.anvil)!)).toEqual({
      byChampion: { jinx: { ARAM_StatAnvil_AS: 1, ARAM_StatAnvil_MR: 1 } },
    });
    expect(tile("ARAM_StatAnvil_MR").getAttribute("aria-pressed")).toBe("true");
    expect(tile("ARAM_StatAnvil_MR").textContent).toContain("Your pick");
    // A click on a picked tile takes one count off.
    await act(async () => tile("ARAM_StatAnvil_AS").click());
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.anvil)!)).toEqual({
      byChampion: { jinx: { ARAM_StatAnvil_MR: 1 } },
    });
  });

  it("follows the live Arena match in the shell, over an older context", async () => {
    localStorage.setItem(RELIC_CONTEXT_KEY, context({ mode: "mayhem" }));
    bridge = installFakeBridge({
      windowLabel: "relics",
      answers: {
        get_live_overlay_data: {
          value: { in_game: true, champion: "Kai'Sa", game_time: 100, own_items: [], level: 3 },
        },
        get_gameflow_session: { value: { gameData: { queue: { id: 1700 } } } },
      },
    });
    const container = await open();
    await waitFor(() =>
      expect(container.querySelector(".relic-window-context")?.textContent).toBe("Kai'Sa · Arena · in game"),
    );
    expect(container.querySelector(".anvil-strip")).toBeNull();
    await waitFor(() =>
      expect(container.querySelector(".augment-reference[data-mode=arena]")).not.toBeNull(),
    );
  });
});
