import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import {
  getNativeHudLayout,
  logHudMetrics,
  setNativeHudBuild,
  setNativeHudCsBaseline,
  setNativeHudModules,
  setNativeHudRelics,
  setNativeHudRoute,
} from "./hud";
import { getOwnMatchHistory, readClientItemSet, resolveSummonerNames } from "./leagueClient";
import { archiveAppend, archiveRelease, isArchiveBusyError, isStaleGenerationError } from "./stores";
import { updateDiscordPresence } from "./shellCommands";
import { positionOverlay } from "./windows";

let bridge: FakeBridgeHandle;
afterEach(() => {
  bridge?.uninstall();
  vi.restoreAllMocks();
});

function inside(answers: Record<string, unknown> = {}) {
  bridge = installFakeBridge({
    answers: Object.fromEntries(Object.entries(answers).map(([cmd, value]) => [cmd, { value }])),
  });
  return bridge;
}

const argsOf = (cmd: string) => bridge.calls.filter((call) => call.cmd === cmd).map((call) => call.args);

describe("HUD setters", () => {
  it("fills in module defaults", async () => {
    inside({ set_native_hud_modules: null });
    await setNativeHudModules({ cs: true, skill: false, itemValue: true, kda: false, nextItem: false });
    expect(argsOf("set_native_hud_modules")).toEqual([
      {
        modules: {
          cs: true,
          skill: false,
          itemValue: true,
          kda: false,
          winProb: true,
          nextItem: false,
          objectives: true,
          relics: true,
          wardReminder: true,
          jungleRoute: true,
          benchCorner: null,
        },
      },
    ]);
  });

  it("sends the native HUD's switches, each one and in its order", async () => {
    // The native side lists its switches once, one X(field, "key", ...) line each.
    const list = readFileSync(resolve(__dirname, "../../../src/hud/state/hud_switches.h"), "utf8");
    const nativeKeys = [...list.matchAll(/^\s*X\(\w+, "(\w+)"/gm)].map((match) => match[1]);
    expect(nativeKeys).toHaveLength(11);
    inside({ set_native_hud_modules: null });
    await setNativeHudModules({ cs: true, skill: true, itemValue: true, kda: true });
    const [{ modules }] = argsOf("set_native_hud_modules") as [{ modules: object }];
    expect(Object.keys(modules)).toEqual(nativeKeys);
  });

  it("drops relic rows without a label", async () => {
    inside({ set_native_hud_relics: null });
    const kept = { label: "Cosmic", augment: true, picked: true };
    await setNativeHudRelics([kept, { label: "  ", augment: false, picked: false }]);
    expect(argsOf("set_native_hud_relics")).toEqual([{ rows: [kept] }]);
  });

  it("keeps only build entries with a real item id", async () => {
    inside({ set_native_hud_build: null });
    const good = { name: "Boots", id: 1001 };
    await setNativeHudBuild(
      [good, { name: "zero", id: 0 }, { name: "nan", id: Number.NaN }, { name: "neg", id: -3 }],
      [good, { name: "x", id: 0 }],
      [
        { id: 1001, into: [3006] },
        { id: 1001, into: [] },
        { id: 0, into: [3006] },
      ],
      { pathLabel: `  ${"a".repeat(60)}  `, adapted: true, source: "draft" },
    );
    expect(argsOf("set_native_hud_build")).toEqual([
      {
        steps: [good],
        names: [good],
        upgrades: [{ id: 1001, into: [3006] }],
        pathLabel: "a".repeat(48),
        adapted: true,
        source: "draft",
      },
    ]);
  });

  it.each([
    ["blank path label", { pathLabel: "   " }],
    ["no meta", undefined],
  ])("sends nulls for %s and absent lists", async (_name, meta) => {
    inside({ set_native_hud_build: null });
    await setNativeHudBuild([], undefined, undefined, meta);
    expect(argsOf("set_native_hud_build")).toEqual([
      { steps: [], names: null, upgrades: null, pathLabel: null, adapted: null, source: null },
    ]);
  });

  it("never cuts a path label inside a character", async () => {
    inside({ set_native_hud_build: null });
    await setNativeHudBuild([], null, null, { pathLabel: "🔥".repeat(50) });
    expect(argsOf("set_native_hud_build")[0]?.pathLabel).toBe("🔥".repeat(48));
  });

  it("keeps route steps with a label and a finish time", async () => {
    inside({ set_native_hud_route: null });
    const kept = { label: "Red", estFinishSec: 95 };
    await setNativeHudRoute([kept, { label: "Blue", estFinishSec: 0 }, { label: " ", estFinishSec: 120 }]);
    expect(argsOf("set_native_hud_route")).toEqual([{ steps: [kept] }]);
  });

  it("treats a list that is no list as empty", async () => {
    inside({ set_native_hud_route: null, set_native_hud_relics: null });
    await setNativeHudRoute(null as unknown as []);
    await setNativeHudRelics(undefined as unknown as []);
    expect(bridge.calls.map((call) => call.args)).toEqual([{ steps: [] }, { rows: [] }]);
  });

  it("sends a missing baseline half as null", async () => {
    inside({ set_native_hud_cs_baseline: null });
    await setNativeHudCsBaseline({ mean: 6.5 });
    await setNativeHudCsBaseline({});
    expect(argsOf("set_native_hud_cs_baseline")).toEqual([
      { mean: 6.5, noise: null },
      { mean: null, noise: null },
    ]);
  });

  it("sends metrics as JSON text", async () => {
    inside({ log_hud_metrics: null });
    await logHudMetrics({ zone: "map", dpr: 1.25 });
    expect(argsOf("log_hud_metrics")).toEqual([{ payload: '{"zone":"map","dpr":1.25}' }]);
  });
});

describe("HUD layout read-back", () => {
  it.each([
    ["not an object", "layout", null],
    ["a list", [1, 2], null],
    [
      "partial entries",
      { cs: { dx: 4, dy: "x", scale: 0 }, skill: { scale: 120 }, tab: { dx: 9 } },
      {
        cs: { dx: 4, dy: 0, scale: 100 },
        skill: { dx: 0, dy: 0, scale: 120 },
        timers: { dx: 0, dy: 0, scale: 100 },
      },
    ],
  ])("%s", async (_name, answer, expected) => {
    inside({ get_native_hud_layout: answer });
    await expect(getNativeHudLayout()).resolves.toEqual(expected);
  });
});

describe("client queries", () => {
  it("asks for 20 matches by default", async () => {
    inside({ get_own_match_history: [] });
    await getOwnMatchHistory();
    await getOwnMatchHistory(5);
    expect(argsOf("get_own_match_history")).toEqual([{ count: 20 }, { count: 5 }]);
  });

  it("resolves no names without a call for an empty list", async () => {
    inside({ resolve_summoner_names: { 1: "a#b" } });
    await expect(resolveSummonerNames([])).resolves.toEqual({});
    expect(bridge.calls).toEqual([]);
  });

  it("keeps named numeric ids of the answer", async () => {
    inside({
      resolve_summoner_names: { "11": "Faker#KR1", "12": "", x: "No#1", "": "Blank#1", "-4": "Neg#1" },
    });
    await expect(resolveSummonerNames([11, 12])).resolves.toEqual({ 11: "Faker#KR1", [-4]: "Neg#1" });
    expect(argsOf("resolve_summoner_names")).toEqual([{ ids: [11, 12] }]);
  });

  it.each([
    ["unknown mode", 222, "urf"],
    ["champion 0", 0, "sr"],
    ["fractional champion", 1.5, "sr"],
    ["unsafe champion", 2 ** 53, "sr"],
  ])("reads no item set for %s", async (_name, champion, mode) => {
    inside({ read_client_item_set: { order: [1], ours: true } });
    await expect(readClientItemSet(champion, mode)).resolves.toBeNull();
    expect(bridge.calls).toEqual([]);
  });

  it("reads the item set of a mode that is not ready for imports", async () => {
    inside({ read_client_item_set: { order: [3020], ours: false } });
    await expect(readClientItemSet(222, "arena")).resolves.toEqual({ order: [3020], ours: false });
    expect(argsOf("read_client_item_set")).toEqual([{ championKey: 222, modeKey: "arena", targetMapId: 30 }]);
  });
});

describe("stores and presence", () => {
  it("sends a missing ticket as null and releases nothing without one", async () => {
    inside({ archive_append: null, archive_release: null });
    await archiveAppend("lp-v1.ndjson", "x\n");
    await archiveRelease(null);
    expect(bridge.calls).toEqual([
      { cmd: "archive_append", args: { name: "lp-v1.ndjson", text: "x\n", ticket: null } },
    ]);
  });

  it.each([
    ["a text", "archive write failed: archive-stale-generation", true, false],
    ["an error object", new Error("archive-busy: writer active"), false, true],
    ["a message record", { message: "archive-stale-generation" }, true, false],
    ["anything else", 42, false, false],
  ])("recognises archive codes in %s", (_name, error, stale, busy) => {
    expect(isStaleGenerationError(error)).toBe(stale);
    expect(isArchiveBusyError(error)).toBe(busy);
  });

  it("sends absent presence fields as null", async () => {
    inside({ update_discord_presence: null });
    await updateDiscordPresence("ARAM", "Jinx", "lv_ingame", { startUnix: 1700000000 });
    expect(argsOf("update_discord_presence")).toEqual([
      { state: "ARAM", details: "Jinx", smallIcon: "lv_ingame", largeImage: null, startUnix: 1700000000 },
    ]);
  });

  it("places an overlay with size and nudge", async () => {
    inside({ position_overlay: null });
    await expect(
      positionOverlay("bottom-left", "overlay-map", { width: 300, height: 200 }, { x: 5, y: -5 }),
    ).resolves.toBe(true);
    expect(argsOf("position_overlay")).toEqual([
      { corner: "bottom-left", label: "overlay-map", width: 300, height: 200, dx: 5, dy: -5 },
    ]);
  });
});
