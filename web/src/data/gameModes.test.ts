import { describe, expect, it } from "vitest";
import {
  GAME_MODE_ORDER,
  GAME_MODE_PROFILES,
  LEARNABLE_MODES,
  LOADOUT_MODES,
  MODE_ONLY_SPELL_IDS,
  importBlockedMessage,
  itemSetUid,
  loadoutAllows,
  loadoutMode,
  loadoutTarget,
  profileForFilter,
  resolvePoolMode,
  resolveSceneMode,
  spellId,
  spellName,
  type GameModeKey,
  type LoadoutKind,
} from "./gameModes";

const KINDS: LoadoutKind[] = ["runes", "items", "spells", "autoPush"];

describe("profiles", () => {
  it("lists the seven modes in order, all learnable", () => {
    expect(GAME_MODE_ORDER).toEqual(["sr", "aram", "mayhem", "mayhemClassic", "brawl", "classic", "arena"]);
    expect(LEARNABLE_MODES).toEqual(GAME_MODE_ORDER);
  });

  it.each([
    ["sr", 11, "sr", "sr", "role", null, [], true, "standard", false, false, "normal_sr"],
    [
      "aram",
      12,
      "aram",
      "aram",
      "guardian",
      "Snowball",
      ["Smite", "Teleport"],
      true,
      "none",
      false,
      false,
      "aram",
    ],
    [
      "mayhem",
      12,
      "aram",
      "aram",
      "guardian",
      "Snowball",
      ["Smite", "Teleport"],
      true,
      "none",
      true,
      true,
      "mayhem",
    ],
    [
      "mayhemClassic",
      12,
      "aram",
      "aram",
      "guardian",
      "Snowball",
      ["Smite", "Teleport"],
      true,
      "none",
      true,
      false,
      "mayhemClassic",
    ],
    [
      "brawl",
      35,
      "brawl",
      "aram",
      "guardian",
      null,
      ["Smite", "Teleport"],
      false,
      "unknown",
      false,
      false,
      "brawl",
    ],
    ["classic", 453, "sr", "sr", "role", null, [], true, "standard", false, false, "classic"],
    [
      "arena",
      30,
      "arena",
      "arena",
      "role",
      null,
      ["Smite", "Teleport"],
      false,
      "standard",
      false,
      true,
      "arena",
    ],
  ] as const)(
    "%s",
    (
      mode,
      mapId,
      scene,
      metrics,
      starters,
      preferred,
      unavailable,
      consumables,
      recall,
      anvil,
      augment,
      bucket,
    ) => {
      expect(GAME_MODE_PROFILES[mode]).toEqual({
        mode,
        mapId,
        scene,
        metrics,
        learnable: true,
        communityChannel: mode,
        poolChannel: mode,
        starters,
        summoners: { forced: null, preferred, unavailable },
        consumables,
        recall,
        powers: { statAnvil: anvil, augment },
        profileBucket: bucket,
      });
    },
  );

  it("answers no profile for the filter all", () => {
    expect(profileForFilter("all")).toBeNull();
    expect(profileForFilter("brawl")?.mapId).toBe(35);
  });
});

describe("loadout modes", () => {
  it.each([
    ["sr", 11, "SR", true],
    ["aram", 12, "ARAM", true],
    ["mayhem", 12, "MAYHEM", true],
    ["mayhemClassic", 12, "MAYHEM_CLASSIC", true],
    ["brawl", 35, "BRAWL", true],
    ["classic", 453, "CLASSIC", false],
    ["arena", 30, "ARENA", false],
  ] as const)("%s targets map %i with tag %s, ready %s", (mode, mapId, tag, ready) => {
    expect(loadoutMode(mode)).toEqual({
      mode,
      mapId,
      itemSetUidTag: tag,
      contentReady: ready,
      runes: ready,
      items: ready,
      spells: ready,
      autoPush: ready,
    });
    expect(LOADOUT_MODES[mode].mapId).toBe(GAME_MODE_PROFILES[mode].mapId);
    for (const kind of KINDS) {
      expect(loadoutAllows(mode, kind)).toBe(ready);
      expect(loadoutTarget(mode, kind)).toEqual(ready ? { modeKey: mode, targetMapId: mapId } : null);
    }
  });

  it.each(["", "SR", " sr", "urf", null, undefined, "toString", "__proto__"])("has no row for %j", (key) => {
    expect(loadoutMode(key)).toBeNull();
    expect(loadoutTarget(key, "runes")).toBeNull();
    expect(loadoutAllows(key, "items")).toBe(false);
  });

  it.each([
    ["mayhemClassic", 103, "LUMENVAULT_MAYHEM_CLASSIC_103"],
    ["sr", 1, "LUMENVAULT_SR_1"],
    ["arena", 222, "LUMENVAULT_ARENA_222"],
    ["sr", 0, null],
    ["sr", -1, null],
    ["sr", 1.5, null],
    ["sr", 2 ** 53, null],
    ["sr", "103", null],
    ["urf", 103, null],
  ])("item-set uid of %s and %j is %j", (mode, champion, uid) => {
    expect(itemSetUid(mode, champion)).toBe(uid);
  });

  it.each([
    ["sr", "runes", "Import blocked: runes is unavailable in sr."],
    ["classic", "items", "Import blocked: mode-specific classic loadout content is not ready."],
    ["urf", "spells", "Import blocked: spells requires a known game mode."],
  ])("refusal text for %s / %s", (mode, what, text) => {
    expect(importBlockedMessage(mode, what)).toBe(text);
  });
});

describe("summoner spells", () => {
  it.each([
    ["Cleanse", 1],
    ["Exhaust", 3],
    ["Flash", 4],
    ["Ghost", 6],
    ["Heal", 7],
    ["Smite", 11],
    ["Teleport", 12],
    ["Ignite", 14],
    ["Barrier", 21],
    ["Clarity", 13],
    ["Snowball", 32],
  ])("%s is %i both ways", (name, id) => {
    expect(spellId(name)).toBe(id);
    expect(spellName(id)).toBe(name);
  });

  it("knows nothing else", () => {
    expect(spellId("flash")).toBeNull();
    expect(spellId("constructor")).toBeNull();
    expect(spellName(2)).toBeNull();
    expect([...MODE_ONLY_SPELL_IDS]).toEqual([32]);
  });
});

describe("scene and pool modes", () => {
  it.each([
    [null, false, "sr"],
    [null, true, "aram"],
    ["mayhem", false, "sr"],
    ["mayhem", true, "mayhem"],
    ["classic", true, "aram"],
    ["classic", false, "classic"],
    ["brawl", false, "brawl"],
    ["arena", true, "aram"],
  ] as const)("scene of %s with isAram %s is %s", (mode, isAram, expected) => {
    expect(resolveSceneMode(mode as GameModeKey | null, isAram)).toBe(expected);
  });

  it.each([
    ["mayhem", false, "mayhem", "sr"],
    ["classic", true, "mayhem", "mayhem"],
    ["sr", true, "mayhemClassic", "mayhemClassic"],
    ["aram", true, "mayhem", "aram"],
    ["classic", true, "brawl", "aram"],
    ["mayhem", true, "mayhemClassic", "mayhem"],
  ] as const)("pool of %s with isAram %s and fallback %s is %s", (mode, isAram, fallback, expected) => {
    expect(resolvePoolMode(mode, isAram, fallback)).toBe(expected);
  });
});
