// @vitest-environment node
import { describe, expect, it } from "vitest";
import { DEFAULT_OVERLAY_PREFS, loadOverlayPrefs, type OverlayPrefs } from "../sharedRecords/overlayPrefs";
import {
  fromReadBack,
  hudBadge,
  layoutPayload,
  modulesPayload,
  nudged,
  resetLayout,
  scaled,
} from "./hudSettingsModel";

const prefs = (change: Partial<OverlayPrefs> = {}): OverlayPrefs => ({
  ...(JSON.parse(JSON.stringify(DEFAULT_OVERLAY_PREFS)) as OverlayPrefs),
  ...change,
});

function memoryStorage(entries: Record<string, string>) {
  const map = new Map(Object.entries(entries));
  return {
    getItem: (key: string) => map.get(key) ?? null,
    setItem: (key: string, value: string) => void map.set(key, value),
    removeItem: (key: string) => void map.delete(key),
  };
}

describe("native payloads of the overlay preferences", () => {
  it.each([
    ["top-left", { cs: false, loadingScreen: false }],
    ["bottom-right", { wardReminder: true, relics: false }],
  ] as const)(
    "sends the module switches with the corner %s and keeps the loading screen local",
    (corner, change) => {
      const payload = modulesPayload(prefs({ corner, ...change }));
      expect(payload.benchCorner).toBe(corner);
      expect(payload).not.toHaveProperty("loadingScreen");
      for (const [key, value] of Object.entries(change)) {
        if (key !== "loadingScreen") expect(payload[key as keyof typeof payload]).toBe(value);
      }
    },
  );

  it("sends card as cs, tab at the origin without a size, and the stored offsets and sizes", () => {
    const stored = prefs();
    stored.nudge.card = { x: 12, y: -8 };
    stored.nudge.tab = { x: 300, y: 300 };
    stored.scale.timers = 85;
    expect(layoutPayload(stored)).toEqual({
      cs: { dx: 12, dy: -8, scale: 100 },
      skill: { dx: 0, dy: 0, scale: 100 },
      tab: { dx: 0, dy: 0 },
      timers: { dx: 0, dy: 0, scale: 85 },
    });
  });

  it("reads a stored card size of 150 and offset of 900 as 140 and 800 and sends them so", () => {
    const storage = memoryStorage({
      "lumenvault-overlay-prefs": JSON.stringify({ scale: { card: 150 }, nudge: { card: { x: 900, y: 0 } } }),
    });
    expect(layoutPayload(loadOverlayPrefs(storage)).cs).toEqual({ dx: 800, dy: 0, scale: 140 });
  });
});

describe("layout steps", () => {
  it("stops at 800 after 250 presses to the right", () => {
    let current = prefs();
    for (let press = 0; press < 250; press += 1) current = nudged(current, "skill", 4, 0);
    expect(current.nudge.skill).toEqual({ x: 800, y: 0 });
  });

  it.each([
    [72.4, 72],
    [59, 60],
    [141, 140],
    [Number.NaN, 100],
  ])("holds the slider value %s to %s", (value, expected) => {
    expect(scaled(prefs(), "card", value).scale.card).toBe(expected);
  });

  it("resets card, skill, ward, map and timers and keeps the scoreboard offset", () => {
    const moved = prefs();
    for (const panel of ["card", "skill", "ward", "map", "timers", "tab"] as const)
      moved.nudge[panel] = { x: 40, y: 40 };
    moved.scale = { card: 60, skill: 140, timers: 90 };
    const reset = resetLayout(moved);
    expect(reset.nudge).toEqual({
      card: { x: 0, y: 0 },
      skill: { x: 0, y: 0 },
      ward: { x: 0, y: 0 },
      map: { x: 0, y: 0 },
      timers: { x: 0, y: 0 },
      tab: { x: 40, y: 40 },
    });
    expect(reset.scale).toEqual({ card: 100, skill: 100, timers: 100 });
  });

  it("takes a read-back layout with missing values as offsets 0 and sizes 100", () => {
    const next = fromReadBack(prefs(), {
      cs: { dx: 20, dy: -4 } as never,
      skill: {} as never,
      timers: { dx: 3, dy: 9, scale: 120 },
    });
    expect(next.nudge.card).toEqual({ x: 20, y: -4 });
    expect(next.nudge.skill).toEqual({ x: 0, y: 0 });
    expect(next.scale).toEqual({ card: 100, skill: 100, timers: 120 });
  });
});

describe("status badge", () => {
  const compat = (exclusiveFullscreen: boolean, modeDetectionFailed: boolean) => ({
    presentMode: null,
    exclusiveFullscreen,
    modeDetectionFailed,
  });
  it.each([
    [true, true, compat(true, true), "overlay.compatExclusiveStatus", "warn"],
    [true, true, compat(false, true), "overlay.compatUnknownStatus", "warn"],
    [true, true, compat(false, false), "overlay.hudReady", "good"],
    [true, true, null, "overlay.hudReady", "good"],
    [true, false, compat(false, false), "overlay.hudDisabled", "warn"],
    [false, true, null, "overlay.hudDesktopOnly", "warn"],
  ])("in shell %s, enabled %s, %j → %s", (inShell, nativeEnabled, info, key, tone) => {
    expect(hudBadge({ inShell, nativeEnabled, compat: info })).toEqual({ key, tone });
  });
});
