import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultHudSettings, emptyHudSnapshot } from "../api/fallbacks";
import { DEFAULT_OVERLAY_PREFS, type OverlayPrefs } from "../sharedRecords/overlayPrefs";
import { INACTIVE_ROUND_MS, OverlayController, pageClock, type OverlayPorts } from "./overlayController";

afterEach(() => {
  vi.useRealTimers();
});

describe("overlay controller", () => {
  it("keeps one live chain when started again while a round is still waiting for its answer", async () => {
    vi.useFakeTimers();
    let liveCalls = 0;
    const ports: OverlayPorts = {
      getLiveHudData: () => {
        liveCalls += 1;
        return new Promise((resolve) => setTimeout(() => resolve(emptyHudSnapshot()), 100));
      },
      getHudSettings: () => Promise.resolve(defaultHudSettings()),
      getGameflowPhase: () => Promise.resolve(null),
      isScoreboardKeyHeld: () => Promise.resolve(false),
      setOverlayShown: () => Promise.resolve(null),
      logHudMetrics: () => Promise.resolve(),
      loadStaticData: () => Promise.resolve(),
      hasGoldTable: () => false,
      readPrefsText: () => null,
      readPrefs: () => JSON.parse(JSON.stringify(DEFAULT_OVERLAY_PREFS)) as OverlayPrefs,
      readRole: () => null,
    };
    const controller = new OverlayController("card", ports, pageClock);
    controller.start();
    controller.stop();
    controller.start();
    expect(liveCalls).toBe(2);
    // Both first answers arrive; only the second run schedules its next round.
    await vi.advanceTimersByTimeAsync((100 + INACTIVE_ROUND_MS) * 3 + 50);
    expect(liveCalls).toBe(2 + 3);
    controller.stop();
    await vi.advanceTimersByTimeAsync(INACTIVE_ROUND_MS * 3);
    expect(liveCalls).toBe(5);
  });
});
