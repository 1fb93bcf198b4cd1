// The HUD settings page's arithmetic: the native payloads of the overlay preferences, the nudge and
// size steps, the read-back of a dragged layout and the status badge.
import type { NativeHudLayout, NativeHudLayoutReadBack, NativeHudModules } from "../api/hud";
import type { PresentModeInfo } from "../api/fallbacks";
import type { OverlayPrefs, ScalePanel } from "../sharedRecords/overlayPrefs";

export const NUDGE_STEP = 4;
export const NUDGE_LIMIT = 800;
export const SCALE_MIN = 60;
export const SCALE_MAX = 140;
export const SCALE_STEP = 5;

/** The panels the page moves and sizes; the same names key nudge and scale. */
export const LAYOUT_PANELS: readonly ScalePanel[] = ["card", "skill", "timers"];

export function modulesPayload(prefs: OverlayPrefs): NativeHudModules {
  return {
    cs: prefs.cs,
    skill: prefs.skill,
    itemValue: prefs.itemValue,
    kda: prefs.kda,
    winProb: prefs.winProb,
    nextItem: prefs.nextItem,
    objectives: prefs.objectives,
    relics: prefs.relics,
    wardReminder: prefs.wardReminder,
    jungleRoute: prefs.jungleRoute,
    benchCorner: prefs.corner,
  };
}

export function layoutPayload(prefs: OverlayPrefs): NativeHudLayout {
  const of = (panel: ScalePanel) => ({
    dx: prefs.nudge[panel].x,
    dy: prefs.nudge[panel].y,
    scale: prefs.scale[panel],
  });
  return {
    cs: of("card"),
    skill: of("skill"),
    tab: { dx: 0, dy: 0 } as NativeHudLayout["tab"],
    timers: of("timers"),
  };
}

const clampOffset = (value: number) => Math.min(NUDGE_LIMIT, Math.max(-NUDGE_LIMIT, Math.round(value)));
export const clampScale = (value: number) =>
  Number.isFinite(value) ? Math.min(SCALE_MAX, Math.max(SCALE_MIN, Math.round(value))) : 100;

export function nudged(prefs: OverlayPrefs, panel: ScalePanel, dx: number, dy: number): OverlayPrefs {
  const at = prefs.nudge[panel];
  return {
    ...prefs,
    nudge: { ...prefs.nudge, [panel]: { x: clampOffset(at.x + dx), y: clampOffset(at.y + dy) } },
  };
}

export function scaled(prefs: OverlayPrefs, panel: ScalePanel, value: number): OverlayPrefs {
  return { ...prefs, scale: { ...prefs.scale, [panel]: clampScale(value) } };
}

export function resetLayout(prefs: OverlayPrefs): OverlayPrefs {
  const origin = { x: 0, y: 0 };
  return {
    ...prefs,
    nudge: { card: origin, skill: origin, ward: origin, map: origin, timers: origin, tab: prefs.nudge.tab },
    scale: { card: 100, skill: 100, timers: 100 },
  };
}

/** The preferences with the offsets and sizes the native side reports after a drag. */
export function fromReadBack(prefs: OverlayPrefs, layout: NativeHudLayoutReadBack): OverlayPrefs {
  const position = (entry: { dx?: number; dy?: number } | undefined) => ({
    x: clampOffset(entry?.dx ?? 0),
    y: clampOffset(entry?.dy ?? 0),
  });
  return {
    ...prefs,
    nudge: {
      ...prefs.nudge,
      card: position(layout.cs),
      skill: position(layout.skill),
      timers: position(layout.timers),
    },
    scale: {
      card: clampScale(layout.cs?.scale ?? 100),
      skill: clampScale(layout.skill?.scale ?? 100),
      timers: clampScale(layout.timers?.scale ?? 100),
    },
  };
}

export interface HudBadge {
  key: string;
  tone: "good" | "warn";
}

export interface HudStatus {
  inShell: boolean;
  nativeEnabled: boolean;
  compat: PresentModeInfo | null;
}

export function hudBadge({ inShell, nativeEnabled, compat }: HudStatus): HudBadge {
  const available = inShell && nativeEnabled;
  const exclusive = compat?.exclusiveFullscreen === true;
  const unknownMode = compat?.modeDetectionFailed === true;
  const tone = available && !exclusive && !unknownMode ? "good" : "warn";
  if (exclusive) return { key: "overlay.compatExclusiveStatus", tone };
  if (unknownMode) return { key: "overlay.compatUnknownStatus", tone };
  if (available) return { key: "overlay.hudReady", tone };
  return { key: inShell ? "overlay.hudDisabled" : "overlay.hudDesktopOnly", tone };
}

/** Whether the native side's answer is a present-mode report the status badge can read. */
export const isPresentModeInfo = (value: unknown): value is PresentModeInfo =>
  typeof value === "object" &&
  value !== null &&
  typeof (value as PresentModeInfo).exclusiveFullscreen === "boolean" &&
  typeof (value as PresentModeInfo).modeDetectionFailed === "boolean";

/** Two preference records that would store the same text. */
export const sameOverlayPrefs = (a: OverlayPrefs, b: OverlayPrefs): boolean =>
  JSON.stringify(a) === JSON.stringify(b);
