// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { draft } from "../../test/loadingScreen/scoutDraft";
import { rankLabel, scoutLabels } from "./loadingBoard";
import { startPhaseWatch } from "./phaseWatch";

describe("loading board", () => {
  it("scouts every other Riot ID once, without the local player and labels without #", () => {
    expect(scoutLabels(draft(), "ahri")).toEqual([
      "Ally One#TR1",
      "Ally Two#TR1",
      "Ally Three#TR1",
      "Enemy Mid#EUW",
      "Enemy Bot#EUW",
      "Enemy Sup#EUW",
    ]);
  });

  it.each([
    [[{ queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", wins: 10, losses: 8 }], "GOLD II · %56 (18)"],
    [[{ queueType: "RANKED_SOLO_5x5", tier: "MASTER", rank: "", wins: 0 }], "MASTER"],
    [[{ queueType: "RANKED_FLEX_SR", tier: "GOLD", rank: "I", wins: 1, losses: 1 }], null],
    ["not a list", null],
  ])("labels %j as %s", (entries, label) => {
    expect(rankLabel(entries)).toBe(label);
  });

  it.each([
    ["InProgress", 0, false],
    ["InProgress", null, false],
    ["InProgress", 12.5, true],
    ["GameStart", 0, false],
    ["EndOfGame", null, true],
    [null, 30, false],
  ])("phase %s with clock %s closes: %s", async (phase, clock, closes) => {
    vi.useFakeTimers();
    const close = vi.fn(() => Promise.resolve());
    const stop = startPhaseWatch({
      getPhase: () => Promise.resolve(phase),
      getGameTime: () => Promise.resolve(clock),
      close,
    });
    await vi.advanceTimersByTimeAsync(2_500);
    stop();
    vi.useRealTimers();
    expect(close).toHaveBeenCalledTimes(closes ? 3 : 0);
  });
});
