// Overlay preferences shared by the settings page, the overlay preview and the overlay views,
// with the two one-time migrations of older stored records.
import { browserStorage, readJson, readText, writeText, type StorageLike } from "../storage/storageLike";
import { isRecord } from "./windowSignals";

export const OVERLAY_PREFS_KEY = "lumenvault-overlay-prefs";
export const BENCH_CORNER_MARKER = "lumenvault-bench-corner-right-v1";
export const OBJECTIVES_MARKER = "lumenvault-objectives-native-v1";

export type OverlayCorner = "top-left" | "top-right" | "bottom-left" | "bottom-right";
export type NudgePanel = "card" | "skill" | "ward" | "tab" | "map" | "timers";
export type ScalePanel = "card" | "skill" | "timers";
export interface PanelPosition {
  x: number;
  y: number;
}

export interface OverlayPrefs {
  cs: boolean;
  skill: boolean;
  itemValue: boolean;
  kda: boolean;
  winProb: boolean;
  nextItem: boolean;
  objectives: boolean;
  relics: boolean;
  wardReminder: boolean;
  aramTimers: boolean;
  minimapTimers: boolean;
  junglePath: boolean;
  jungleRoute: boolean;
  loadingScreen: boolean;
  jungleStartBuff: "red" | "blue";
  mapSide: "left" | "right";
  mapScale: 80 | 90 | 100 | 110 | 120;
  scoreboardFirstRow: number;
  scoreboardRowPitch: number;
  skillStyle: "animated" | "static";
  corner: OverlayCorner;
  cardPosition: PanelPosition | null;
  skillPosition: PanelPosition | null;
  nudge: Record<NudgePanel, PanelPosition>;
  scale: Record<ScalePanel, number>;
  fixedLayout: boolean;
}

const NUDGE_PANELS: readonly NudgePanel[] = ["card", "skill", "ward", "tab", "map", "timers"];
const SCALE_PANELS: readonly ScalePanel[] = ["card", "skill", "timers"];
const CORNERS: readonly OverlayCorner[] = ["top-left", "top-right", "bottom-left", "bottom-right"];
const MAP_SCALES = [80, 90, 100, 110, 120] as const;

export const DEFAULT_OVERLAY_PREFS: Readonly<OverlayPrefs> = Object.freeze({
  cs: true,
  skill: true,
  itemValue: true,
  kda: true,
  winProb: true,
  nextItem: true,
  objectives: true,
  relics: true,
  wardReminder: false,
  aramTimers: false,
  minimapTimers: false,
  junglePath: false,
  jungleRoute: true,
  loadingScreen: true,
  jungleStartBuff: "red",
  mapSide: "right",
  mapScale: 100,
  scoreboardFirstRow: 354,
  scoreboardRowPitch: 76,
  skillStyle: "animated",
  corner: "top-right",
  cardPosition: null,
  skillPosition: null,
  nudge: Object.fromEntries(NUDGE_PANELS.map((panel) => [panel, { x: 0, y: 0 }])) as Record<
    NudgePanel,
    PanelPosition
  >,
  scale: { card: 100, skill: 100, timers: 100 },
  fixedLayout: true,
});

const freshDefaults = (): OverlayPrefs => JSON.parse(JSON.stringify(DEFAULT_OVERLAY_PREFS)) as OverlayPrefs;

const clampedNumber = (value: unknown, low: number, high: number, fallback: number): number =>
  typeof value === "number" && Number.isFinite(value)
    ? Math.min(high, Math.max(low, Math.round(value)))
    : fallback;

const MAX_POSITION = 100_000;
export function validPosition(value: unknown): PanelPosition | null {
  if (!isRecord(value)) return null;
  const { x, y } = value;
  if (typeof x !== "number" || typeof y !== "number" || !Number.isFinite(x) || !Number.isFinite(y))
    return null;
  if (Math.abs(x) > MAX_POSITION || Math.abs(y) > MAX_POSITION) return null;
  return { x, y };
}

const nudgeCoordinate = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? Math.min(800, Math.max(-800, value)) : 0;

function readPrefs(stored: Record<string, unknown>): OverlayPrefs {
  const on = (key: keyof OverlayPrefs) => stored[key] === undefined || Boolean(stored[key]);
  const flag = (key: keyof OverlayPrefs) => Boolean(stored[key]);
  const nudgeSource = isRecord(stored.nudge) ? stored.nudge : {};
  const scaleSource = isRecord(stored.scale) ? stored.scale : {};
  return {
    cs: flag("cs"),
    skill: flag("skill"),
    itemValue: flag("itemValue"),
    kda: flag("kda"),
    winProb: on("winProb"),
    nextItem: on("nextItem"),
    objectives: on("objectives"),
    relics: on("relics"),
    wardReminder: flag("wardReminder"),
    aramTimers: flag("aramTimers"),
    minimapTimers: flag("minimapTimers"),
    junglePath: flag("junglePath"),
    jungleRoute: on("jungleRoute"),
    loadingScreen: on("loadingScreen"),
    jungleStartBuff: stored.jungleStartBuff === "blue" ? "blue" : "red",
    mapSide: stored.mapSide === "left" ? "left" : "right",
    mapScale: (MAP_SCALES as readonly unknown[]).includes(stored.mapScale)
      ? (stored.mapScale as OverlayPrefs["mapScale"])
      : 100,
    scoreboardFirstRow: clampedNumber(stored.scoreboardFirstRow, 60, 420, 354),
    scoreboardRowPitch: clampedNumber(stored.scoreboardRowPitch, 40, 170, 76),
    skillStyle: stored.skillStyle === "static" ? "static" : "animated",
    corner: CORNERS.includes(stored.corner as OverlayCorner) ? (stored.corner as OverlayCorner) : "top-right",
    cardPosition: validPosition(stored.cardPosition),
    skillPosition: validPosition(stored.skillPosition),
    nudge: Object.fromEntries(
      NUDGE_PANELS.map((panel) => {
        const entry = isRecord(nudgeSource[panel]) ? (nudgeSource[panel] as Record<string, unknown>) : {};
        return [panel, { x: nudgeCoordinate(entry.x), y: nudgeCoordinate(entry.y) }];
      }),
    ) as Record<NudgePanel, PanelPosition>,
    scale: Object.fromEntries(
      SCALE_PANELS.map((panel) => [panel, clampedNumber(scaleSource[panel], 60, 140, 100)]),
    ) as Record<ScalePanel, number>,
    fixedLayout: stored.fixedLayout !== false,
  };
}

export function loadOverlayPrefs(storage: StorageLike | null = browserStorage()): OverlayPrefs {
  if (readText(storage, OVERLAY_PREFS_KEY) === null) {
    for (const marker of [BENCH_CORNER_MARKER, OBJECTIVES_MARKER]) {
      if (readText(storage, marker) !== "1") writeText(storage, marker, "1");
    }
    return freshDefaults();
  }
  const stored = readJson(storage, OVERLAY_PREFS_KEY);
  if (!isRecord(stored)) return freshDefaults();
  const prefs = readPrefs(stored);
  let migrated = false;
  // Older builds kept the bench card top-left; it moved right once, for everyone, one time.
  if (readText(storage, BENCH_CORNER_MARKER) === null && writeText(storage, BENCH_CORNER_MARKER, "1")) {
    if (prefs.corner === "top-left") {
      prefs.corner = "top-right";
      migrated = true;
    }
  }
  // Objective timers became native; older records that had them off get them back once.
  if (readText(storage, OBJECTIVES_MARKER) === null && writeText(storage, OBJECTIVES_MARKER, "1")) {
    if (!prefs.objectives) migrated = true;
    prefs.objectives = true;
  }
  if (migrated) writeText(storage, OVERLAY_PREFS_KEY, JSON.stringify(prefs));
  return prefs;
}

export function saveOverlayPrefs(prefs: OverlayPrefs, storage: StorageLike | null = browserStorage()): void {
  writeText(storage, OVERLAY_PREFS_KEY, JSON.stringify(prefs));
  writeText(storage, BENCH_CORNER_MARKER, "1");
  writeText(storage, OBJECTIVES_MARKER, "1");
}

export function saveOverlayPanelPosition(
  panel: string,
  position: unknown,
  storage: StorageLike | null = browserStorage(),
): OverlayPrefs {
  const prefs = loadOverlayPrefs(storage);
  const valid = validPosition(position);
  if (panel === "skill") prefs.skillPosition = valid;
  else prefs.cardPosition = valid;
  saveOverlayPrefs(prefs, storage);
  return prefs;
}

export const needsStatsCard = (prefs: OverlayPrefs): boolean =>
  prefs.cs || prefs.kda || prefs.winProb || prefs.nextItem || prefs.objectives;
