import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import {
  IMPORT_REFUSAL,
  importItemSet,
  importRunePage,
  importSummonerSpells,
  type ItemSetPayload,
} from "./imports";
import { registerImportCounter } from "./importCounter";

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
  registerImportCounter(null);
});

const OK = { value: { ok: true, message: "done" } };
const PAGE = {
  name: "Lumenvault Ahri",
  primaryStyleId: 8100,
  subStyleId: 8200,
  selectedPerkIds: [8112, 8139],
};
const SET: ItemSetPayload = {
  title: "Ahri",
  associatedChampions: [103],
  blocks: [{ title: "Core", items: [6655, 3020] }],
  items: [],
  missingItems: [],
};

const inside = (answers = {}) => (bridge = installFakeBridge({ answers }));
const notReady = (mode: string) => `Import blocked: mode-specific ${mode} loadout content is not ready.`;

describe("import guards", () => {
  it.each([
    [
      "runes, unknown mode",
      () => importRunePage(PAGE, "urf"),
      "Import blocked: runes requires a known game mode.",
    ],
    ["runes, classic", () => importRunePage(PAGE, "classic"), notReady("classic")],
    ["items, arena", () => importItemSet(SET, "arena"), notReady("arena")],
    ["items, no mode", () => importItemSet(SET, null), "Import blocked: items requires a known game mode."],
    ["spells, arena", () => importSummonerSpells("Flash", "Heal", "arena"), notReady("arena")],
    [
      "items, two champions",
      () => importItemSet({ ...SET, associatedChampions: [103, 222] }, "sr"),
      "Item-set import blocked: exactly one valid champion is required.",
    ],
    [
      "items, champion 0",
      () => importItemSet({ ...SET, associatedChampions: [0] }, "sr"),
      "Item-set import blocked: exactly one valid champion is required.",
    ],
    [
      "items, unmapped names",
      () => importItemSet({ ...SET, missingItems: ["  Kraken Slayer ", "   "] }, "sr"),
      "Item-set import blocked: 1 recommended item(s) could not be mapped (Kraken Slayer).",
    ],
    [
      "items, two unmapped names",
      () => importItemSet({ ...SET, missingItems: ["Kraken Slayer", "Hullbreaker"] }, "sr"),
      "Item-set import blocked: 2 recommended item(s) could not be mapped (Kraken Slayer, Hullbreaker).",
    ],
    [
      "items, only empty blocks",
      () => importItemSet({ ...SET, blocks: [{ title: "Core", items: [] }], items: [] }, "sr"),
      "Item-set import blocked: the set has no mapped items.",
    ],
    [
      "spells, unknown mode before names",
      () => importSummonerSpells("Nope", "Nada", "urf"),
      "Import blocked: spells requires a known game mode.",
    ],
  ])("%s is refused in and outside the shell without a call", async (_name, call, message) => {
    await expect(call()).resolves.toEqual({ ok: false, message });
    inside();
    await expect(call()).resolves.toEqual({ ok: false, message });
    expect(bridge!.calls).toEqual([]);
  });

  it("checks the shell before the spell names", async () => {
    await expect(importSummonerSpells("Flash", "Nope", "sr")).resolves.toBe(IMPORT_REFUSAL);
    inside();
    await expect(importSummonerSpells("Flash", "Nope", "sr")).resolves.toEqual({
      ok: false,
      message: "Unknown summoner spell: Flash / Nope.",
    });
    expect(bridge!.calls).toEqual([]);
  });

  it("accepts a set whose own item list holds the items", async () => {
    inside({ import_item_set: OK });
    await expect(importItemSet({ ...SET, blocks: [], items: [3020] }, "brawl")).resolves.toEqual(OK.value);
  });
});

describe("import arguments", () => {
  it("adds the mode's target to a rune page, replacing the page's own", async () => {
    inside({ import_rune_page: OK });
    await importRunePage({ ...PAGE, modeKey: "arena", targetMapId: 30 }, "mayhemClassic");
    expect(bridge!.calls).toEqual([
      { cmd: "import_rune_page", args: { page: { ...PAGE, modeKey: "mayhemClassic", targetMapId: 12 } } },
    ]);
  });

  it("adds mode, map and the mode-specific uid to an item set", async () => {
    inside({ import_item_set: OK });
    await importItemSet({ ...SET, uid: "LUMENVAULT_SR_1" }, "mayhemClassic");
    expect(bridge!.calls[0]).toEqual({
      cmd: "import_item_set",
      args: {
        set: { ...SET, modeKey: "mayhemClassic", targetMapId: 12, uid: "LUMENVAULT_MAYHEM_CLASSIC_103" },
      },
    });
  });

  it("sends spell ids with the mode's target", async () => {
    inside({ import_summoner_spells: OK });
    await importSummonerSpells("Snowball", "Flash", "aram");
    expect(bridge!.calls[0]).toEqual({
      cmd: "import_summoner_spells",
      args: { spell1Id: 32, spell2Id: 4, modeKey: "aram", targetMapId: 12 },
    });
  });

  it("hands the native refusal back unchanged", async () => {
    const refusal = { ok: false, message: "League client is not running." };
    inside({ import_rune_page: { value: refusal } });
    await expect(importRunePage(PAGE, "sr")).resolves.toEqual(refusal);
  });
});

describe("import counting", () => {
  it.each([
    ["rune page", () => importRunePage(PAGE, "sr"), "import_rune_page", "rune"],
    ["item set", () => importItemSet(SET, "sr"), "import_item_set", "item"],
  ])("a successful %s counts once", async (_name, call, cmd, kind) => {
    const counter = vi.fn();
    registerImportCounter(counter);
    inside({ [cmd]: OK });
    await call();
    expect(counter.mock.calls).toEqual([[kind]]);
    bridge!.setAnswer(cmd, { value: { ok: false, message: "no" } });
    await call();
    bridge!.setAnswer(cmd, { error: "League client is not running." });
    await call();
    expect(counter).toHaveBeenCalledTimes(1);
  });

  it("counts nothing for spells", async () => {
    const counter = vi.fn();
    registerImportCounter(counter);
    inside({ import_summoner_spells: OK });
    await importSummonerSpells("Flash", "Heal", "sr");
    expect(counter).not.toHaveBeenCalled();
  });

  it("keeps the success when counting fails", async () => {
    registerImportCounter(() => {
      throw new Error("storage full");
    });
    inside({ import_rune_page: OK });
    await expect(importRunePage(PAGE, "sr")).resolves.toEqual(OK.value);
  });
});
