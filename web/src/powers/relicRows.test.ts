import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import type { NativeHudRelicRow } from "../api/hud";
import { startRelicLoop } from "./relicLoop";
import { powerRows } from "./relicRows";

const translate = (key: string) => key;

let bridge: FakeBridgeHandle | null = null;

afterEach(() => {
  bridge?.uninstall();
  bridge = null;
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe("relic rows", () => {
  it("gives stat-anvil rows only in Mayhem, and none in a mode without powers", async () => {
    const fetch = vi.fn(async () => new Response("[]"));
    vi.stubGlobal("fetch", fetch);
    const input = {
      champion: "yasuo",
      planItems: ["Infinity Edge"],
      planIsAp: false,
      locale: "en",
      translate,
    };
    const rows = await powerRows({ ...input, mode: "mayhem" });
    expect(rows).toHaveLength(5);
    expect(rows.every((row) => !row.augment)).toBe(true);
    expect(rows[0]).toEqual({ label: "anvil.tier.gold anvil.stat.ad", augment: false, picked: false });
    expect(fetch).not.toHaveBeenCalled();
    expect(await powerRows({ ...input, mode: "sr" })).toEqual([]);
  });

  it("tells the HUD once that there are no rows outside a game, while a pass still runs every 10 s", async () => {
    vi.useFakeTimers();
    bridge = installFakeBridge({ answers: { get_gameflow_session: { error: "no client" } } });
    const passes = () => bridge!.calls.filter((call) => call.cmd === "get_gameflow_session").length;
    const sent: Array<readonly NativeHudRelicRow[]> = [];
    const stop = startRelicLoop({
      desktop: true,
      locale: "en",
      translate,
      send: async (rows) => void sent.push(rows),
    });
    await vi.waitFor(() => expect(sent).toEqual([[]]), { timeout: 20_000 });
    for (let pass = 2; pass <= 4; pass += 1) {
      await vi.advanceTimersByTimeAsync(10_000);
      await vi.waitFor(() => expect(passes()).toBe(pass), { timeout: 20_000 });
    }
    expect(sent).toEqual([[]]);
    stop();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(passes()).toBe(4);
  });

  it("asks neither the client nor the game while the client reads no phase, and keeps its 10 s once it does", async () => {
    vi.useFakeTimers();
    bridge = installFakeBridge({
      answers: {
        get_gameflow_session: { value: { phase: "InProgress", gameData: { queue: { id: 1700 } } } },
        get_live_overlay_data: { value: { in_game: false, champion: null, own_items: [] } },
        set_native_hud_relics: { value: null },
      },
    });
    const count = (cmd: string) => bridge!.calls.filter((call) => call.cmd === cmd).length;
    const closed = startRelicLoop({ desktop: true, clientAnswers: false, locale: "en", translate });
    await vi.waitFor(() => expect(count("set_native_hud_relics")).toBe(1), { timeout: 20_000 });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(count("get_gameflow_session")).toBe(0);
    expect(count("get_live_overlay_data")).toBe(0);
    expect(count("set_native_hud_relics")).toBe(1);
    expect(vi.getTimerCount()).toBe(0);
    closed();

    // The phase that appears restarts the loop, which asks at once and then every 10 s.
    const answering = startRelicLoop({ desktop: true, clientAnswers: true, locale: "en", translate });
    await vi.waitFor(() => expect(count("get_live_overlay_data")).toBe(1), { timeout: 20_000 });
    for (let round = 2; round <= 3; round += 1) {
      await vi.advanceTimersByTimeAsync(10_000);
      await vi.waitFor(() => expect(count("get_live_overlay_data")).toBe(round), { timeout: 20_000 });
      expect(count("get_gameflow_session")).toBe(round);
    }
    answering();
  });

  // Each case runs three rounds of the loop against the fake bridge and counts what was asked.
  it.each([
    { state: "no client", session: null, liveAsks: 0 },
    {
      state: "a Summoner's Rift lobby",
      session: { phase: "Lobby", gameData: { queue: { id: 420 } } },
      liveAsks: 0,
    },
    {
      state: "an arena game",
      session: { phase: "InProgress", gameData: { queue: { id: 1700 } } },
      liveAsks: 3,
    },
  ])("asks the game every round only in a mode with powers: $state", async ({ session, liveAsks }) => {
    vi.useFakeTimers();
    bridge = installFakeBridge({
      answers: {
        get_gameflow_session: session === null ? { error: "no client" } : { value: session },
        get_live_overlay_data: { value: { in_game: false, champion: null, own_items: [] } },
        set_native_hud_relics: { value: null },
      },
    });
    const count = (cmd: string) => bridge!.calls.filter((call) => call.cmd === cmd).length;
    const stop = startRelicLoop({ desktop: true, locale: "en", translate });
    // The first round ends when its (empty) rows are sent; the next starts 10 s after one ends.
    await vi.waitFor(() => expect(count("set_native_hud_relics")).toBe(1), { timeout: 20_000 });
    for (let round = 2; round <= 3; round += 1) {
      await vi.advanceTimersByTimeAsync(10_000);
      await vi.waitFor(() => expect(count("get_gameflow_session")).toBe(round), { timeout: 20_000 });
      await vi.waitFor(() => expect(count("get_live_overlay_data")).toBe(Math.min(round, liveAsks)), {
        timeout: 20_000,
      });
    }
    stop();
    expect(count("get_gameflow_session")).toBe(3);
    expect(count("get_live_overlay_data")).toBe(liveAsks);
    expect(count("set_native_hud_relics")).toBe(1);
  });
});
