// The native HUD's setters and getters, and the live match data it shares with the overlays.
import {
  defaultHudSettings,
  emptyHudSnapshot,
  emptyOverlayState,
  unknownCompatibility,
  type GameHudSettings,
  type LiveGameSnapshot,
  type LiveOverlayState,
  type PresentModeInfo,
} from "./fallbacks";
import { callOr, callQuietly, errorText, invokeCommand, isDesktopShell } from "./invoke";

export interface NativeHudModules {
  cs: boolean;
  skill: boolean;
  itemValue: boolean;
  kda: boolean;
  winProb?: boolean;
  nextItem?: boolean;
  objectives?: boolean;
  relics?: boolean;
  wardReminder?: boolean;
  jungleRoute?: boolean;
  benchCorner?: string | null;
}

export interface NativeHudBuildStep {
  name: string;
  id: number;
}

export interface NativeHudUpgrade {
  into: number[];
  id: number;
}

export interface NativeHudBuildMeta {
  pathLabel?: string | null;
  adapted?: boolean | null;
  source?: string | null;
}

export interface NativeHudRouteStep {
  label: string;
  estFinishSec: number;
}

export interface NativeHudRelicRow {
  label: string;
  augment: boolean;
  picked: boolean;
}

export interface NativeHudNudge {
  dx: number;
  dy: number;
  scale: number;
}

export interface NativeHudLayout {
  cs: NativeHudNudge;
  skill: NativeHudNudge;
  tab?: NativeHudNudge;
  timers: NativeHudNudge;
}

export type NativeHudLayoutReadBack = Omit<NativeHudLayout, "tab">;

const PATH_LABEL_MAX_CHARACTERS = 48;

export const getLiveOverlayData = () => callOr<LiveOverlayState>(emptyOverlayState, "get_live_overlay_data");
export const getLiveHudData = () => callOr<LiveGameSnapshot>(emptyHudSnapshot, "get_live_hud_data");
export const getHudSettings = () => callOr<GameHudSettings>(defaultHudSettings, "get_hud_settings");
export const isNativeHudEnabled = () => callOr<boolean>(() => false, "native_hud_enabled");
export const getNativeHudCompatibility = () =>
  callOr<PresentModeInfo>(unknownCompatibility, "get_native_hud_compatibility");

export function setNativeHudModules(modules: NativeHudModules): Promise<void> {
  return callQuietly("set_native_hud_modules", {
    modules: {
      cs: modules.cs,
      skill: modules.skill,
      itemValue: modules.itemValue,
      kda: modules.kda,
      winProb: modules.winProb ?? true,
      nextItem: modules.nextItem ?? true,
      objectives: modules.objectives ?? true,
      relics: modules.relics ?? true,
      wardReminder: modules.wardReminder ?? true,
      jungleRoute: modules.jungleRoute ?? true,
      benchCorner: modules.benchCorner ?? null,
    },
  });
}

const nonBlank = (text: unknown): boolean => typeof text === "string" && text.trim() !== "";

// Callers hand over lists built from live data; anything else counts as an empty list.
function listOf<T>(value: readonly T[] | null | undefined): readonly T[] {
  return Array.isArray(value) ? value : [];
}

export function setNativeHudRelics(rows: readonly NativeHudRelicRow[]): Promise<void> {
  return callQuietly("set_native_hud_relics", { rows: listOf(rows).filter((row) => nonBlank(row?.label)) });
}

function hasItemId(entry: { id?: unknown } | null | undefined): boolean {
  const id = entry?.id;
  return typeof id === "number" && Number.isFinite(id) && id > 0;
}

// Counted in characters, not UTF-16 units, so a label never ends in half a surrogate pair.
function pathLabelOf(label: unknown): string | null {
  if (typeof label !== "string") return null;
  const trimmed = Array.from(label.trim()).slice(0, PATH_LABEL_MAX_CHARACTERS).join("");
  return trimmed === "" ? null : trimmed;
}

export function setNativeHudBuild(
  steps: readonly NativeHudBuildStep[],
  names?: readonly NativeHudBuildStep[] | null,
  upgrades?: readonly NativeHudUpgrade[] | null,
  meta?: NativeHudBuildMeta | null,
): Promise<void> {
  return callQuietly("set_native_hud_build", {
    steps: listOf(steps).filter(hasItemId),
    names: Array.isArray(names) ? names.filter(hasItemId) : null,
    upgrades: Array.isArray(upgrades)
      ? upgrades.filter(
          (upgrade) => hasItemId(upgrade) && Array.isArray(upgrade.into) && upgrade.into.length > 0,
        )
      : null,
    pathLabel: pathLabelOf(meta?.pathLabel),
    adapted: meta?.adapted ?? null,
    source: meta?.source ?? null,
  });
}

export function setNativeHudRoute(steps: readonly NativeHudRouteStep[]): Promise<void> {
  return callQuietly("set_native_hud_route", {
    steps: listOf(steps).filter(
      (step) => nonBlank(step?.label) && typeof step.estFinishSec === "number" && step.estFinishSec > 0,
    ),
  });
}

export function setNativeHudCsBaseline(baseline: {
  mean?: number | null;
  noise?: number | null;
}): Promise<void> {
  return callQuietly("set_native_hud_cs_baseline", {
    mean: baseline?.mean ?? null,
    noise: baseline?.noise ?? null,
  });
}

/** Null once the layout is in place and saved for the next start; else why it was not saved. */
export async function setNativeHudLayout(layout: NativeHudLayout): Promise<string | null> {
  if (!isDesktopShell()) return null;
  try {
    await invokeCommand("set_native_hud_layout", { layout });
    return null;
  } catch (error) {
    return errorText(error);
  }
}

const finite = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

function nudgeOf(entry: unknown): NativeHudNudge {
  const record = typeof entry === "object" && entry !== null ? (entry as Record<string, unknown>) : {};
  const scale = finite(record.scale);
  return {
    dx: finite(record.dx) ?? 0,
    dy: finite(record.dy) ?? 0,
    scale: scale === null || scale === 0 ? 100 : scale,
  };
}

export async function getNativeHudLayout(): Promise<NativeHudLayoutReadBack | null> {
  const answer = await callOr<unknown>(() => null, "get_native_hud_layout");
  if (typeof answer !== "object" || answer === null || Array.isArray(answer)) return null;
  const layout = answer as Record<string, unknown>;
  return { cs: nudgeOf(layout.cs), skill: nudgeOf(layout.skill), timers: nudgeOf(layout.timers) };
}

export const setNativeHudCalibrate = (on: boolean) => callQuietly("set_native_hud_calibrate", { on });
export const setNativeHudFixed = (on: boolean) => callQuietly("set_native_hud_fixed", { on });
export const setNativeHudForce = (on: boolean) => callQuietly("set_native_hud_force", { on });

export function logHudMetrics(record: unknown): Promise<void> {
  return callQuietly("log_hud_metrics", { payload: JSON.stringify(record) });
}
