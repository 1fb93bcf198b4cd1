import { afterEach, describe, expect, it, vi } from "vitest";
import type { NativeHudRelicRow } from "../api/hud";
import { startRelicLoop } from "./relicLoop";
import { powerRows } from "./relicRows";

const translate = (key: string) => key;

afterEach(() => {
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

  it("sends no rows outside a game, again 10 s after the previous pass", async () => {
    vi.useFakeTimers();
    const sent: Array<readonly NativeHudRelicRow[]> = [];
    const stop = startRelicLoop({
      desktop: true,
      locale: "en",
      translate,
      send: async (rows) => void sent.push(rows),
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(sent).toEqual([[]]);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(sent).toEqual([[], []]);
    stop();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(sent).toHaveLength(2);
  });
});
