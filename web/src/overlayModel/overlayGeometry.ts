// Sizes and anchors of the overlay zones: the scoreboard strip rows, the minimap layer and the
// native placement request each zone sends.
import type { GameHudSettings, LiveRoster } from "../api/fallbacks";
import { teamSide } from "../hud/objectiveTimers";
import type { OverlayPrefs, PanelPosition } from "../sharedRecords/overlayPrefs";
import { localPlayer, type OverlayZone } from "./overlayZones";
import type { Ability } from "./skillSequence";

// Fractions of the screen height, as the game lays out its hold-scoreboard panel.
const PANEL_TOP = 0.2225;
const PANEL_HEADER = 0.252;
const PANEL_FIRST_ROW = 0.3275;
const PANEL_ROW_PITCH = 0.0704;
const PANEL_HEIGHT = 0.4245;
const DEFAULT_FIRST_ROW = 354;
const DEFAULT_ROW_PITCH = 76;
const PANEL_TOP_1080 = 240;

export const STRIP_MAX = { width: 300, height: 760 } as const;
export const MIN_PLACED = { width: 28, height: 18 } as const;

export interface StripRows {
  header: number;
  firstRow: number;
  pitch: number;
}

export function stripRows(
  height: number,
  prefs: Pick<OverlayPrefs, "scoreboardFirstRow" | "scoreboardRowPitch">,
): StripRows {
  const header = Math.round(((PANEL_HEADER - PANEL_TOP) / PANEL_HEIGHT) * height);
  const calibrated =
    Math.abs(prefs.scoreboardFirstRow - DEFAULT_FIRST_ROW) > 1 ||
    Math.abs(prefs.scoreboardRowPitch - DEFAULT_ROW_PITCH) > 1;
  if (calibrated) {
    return {
      header,
      firstRow: Math.round(((prefs.scoreboardFirstRow - PANEL_TOP_1080) * height) / 1080),
      pitch: Math.round((height / 1080) * prefs.scoreboardRowPitch),
    };
  }
  return {
    header,
    firstRow: Math.round(((PANEL_FIRST_ROW - PANEL_TOP) / PANEL_HEIGHT) * height),
    pitch: Math.round((PANEL_ROW_PITCH / PANEL_HEIGHT) * height),
  };
}

export function mapLayerSide(screenHeight: number, mapScale: number): number {
  const k = Math.max(0.67, Math.min(2, Math.max(720, screenHeight) / 1080));
  return Math.round(Math.max(170, Math.min(430, (250 * k * mapScale) / 100)));
}

export const mapPanelWidth = (side: number): number => Math.round(Math.max(142, Math.min(224, 0.62 * side)));

export interface MeasuredBox {
  width: number;
  height: number;
}

/** The content box with its 2-pixel margin, or null when too small to place. */
export function placedSize(box: MeasuredBox): MeasuredBox | null {
  const width = Math.max(1, Math.ceil(box.width + 2));
  const height = Math.max(1, Math.ceil(box.height + 2));
  if (width < MIN_PLACED.width || height < MIN_PLACED.height) return null;
  return { width, height };
}

export type Placement =
  | {
      kind: "native";
      corner: string;
      size: MeasuredBox | null;
      offset: PanelPosition | null;
    }
  | { kind: "pinned"; size: MeasuredBox; position: PanelPosition };

export function placementFor(
  zone: OverlayZone,
  size: MeasuredBox,
  prefs: OverlayPrefs,
  ability: Ability | null,
  insideShell: boolean,
): Placement | null {
  switch (zone) {
    case "tab":
      return {
        kind: "native",
        corner: "scoreboard",
        size: {
          width: Math.min(size.width, STRIP_MAX.width),
          height: Math.min(size.height, STRIP_MAX.height),
        },
        offset: prefs.nudge.tab,
      };
    case "ward":
      return { kind: "native", corner: "trinket", size: null, offset: prefs.nudge.ward };
    case "map":
      return {
        kind: "native",
        corner: prefs.mapSide === "left" ? "minimap-left" : "minimap-right",
        size: null,
        offset: prefs.nudge.map,
      };
    case "skill":
      return ability
        ? { kind: "native", corner: `skill-${ability}`, size: null, offset: prefs.nudge.skill }
        : null;
    case "card":
      if (prefs.cardPosition && insideShell) return { kind: "pinned", size, position: prefs.cardPosition };
      return { kind: "native", corner: prefs.corner, size, offset: null };
  }
}

/** Which team the game shows in the left column, and the colour that column takes. */
export function stripColumns(roster: LiveRoster, hud: GameHudSettings) {
  const local = localPlayer(roster);
  const localSide = local ? teamSide(local.team) : "blue";
  const localOnOrder = (local?.team ?? "").toUpperCase() === "ORDER";
  const left: "red" | "blue" = hud.mirrored_scoreboard && local && !localOnOrder ? "red" : "blue";
  const leftColour: "red" | "blue" = hud.relative_team_colors ? localSide : left;
  return { left, right: left === "blue" ? ("red" as const) : ("blue" as const), leftColour };
}
