// The composition radar: five team-strength axes drawn as two polygons in a 220 × 192 box.
import { teamStrengthRows } from "../buildSets/gamePlan";
import type { DraftState } from "../draft";
import { clamp } from "./teams";

export const RADAR_AXES = [
  { label: "Early strength", key: "radar.axis.early" },
  { label: "Mid strength", key: "radar.axis.mid" },
  { label: "Late strength", key: "radar.axis.late" },
  { label: "Frontline / peel", key: "radar.axis.front" },
  { label: "Pick / engage", key: "radar.axis.engage" },
] as const;

export const RADAR_BOX = { width: 220, height: 192, cx: 110, cy: 96, radius: 64 } as const;
export const RADAR_GUIDES = [1 / 3, 2 / 3, 1] as const;
export const RADAR_LABEL_VALUE = 132;

export interface RadarPoint {
  x: number;
  y: number;
}

/** The point of axis i at value v (0 to 100, clamped; labels sit beyond 100). */
export function radarPoint(axis: number, value: number, allowBeyond = false): RadarPoint {
  const v = allowBeyond ? value : clamp(value, 0, 100);
  const angle = ((-90 + axis * 72) * Math.PI) / 180;
  const r = (v / 100) * RADAR_BOX.radius;
  return { x: RADAR_BOX.cx + r * Math.cos(angle), y: RADAR_BOX.cy + r * Math.sin(angle) };
}

export interface RadarModel {
  axes: { key: string; ally: number; enemy: number; label: RadarPoint }[];
  ally: RadarPoint[] | null;
  enemy: RadarPoint[] | null;
}

export function radarModel(draft: DraftState | null): RadarModel | null {
  if (!draft) return null;
  const allyPicks = draft.allyTeam.some((slot) => slot.champion) || draft.unassignedAllyChampions.length > 0;
  const enemyPicks =
    draft.enemyTeam.some((slot) => slot.champion) || draft.unassignedEnemyChampions.length > 0;
  if (!allyPicks && !enemyPicks) return null;
  const rows = teamStrengthRows(draft).rows;
  const axes = RADAR_AXES.map((axis, index) => {
    const row = rows.find((entry) => entry.label === axis.label);
    return {
      key: axis.key,
      ally: row?.ally ?? 0,
      enemy: row?.enemy ?? 0,
      label: radarPoint(index, RADAR_LABEL_VALUE, true),
    };
  });
  return {
    axes,
    ally: allyPicks ? axes.map((axis, index) => radarPoint(index, axis.ally)) : null,
    enemy: enemyPicks ? axes.map((axis, index) => radarPoint(index, axis.enemy)) : null,
  };
}
