// Small readers over the League client's champion-select session document.
import { championIdByKey } from "../data/champions/catalogue";
import type { Lane } from "./types";

export type Doc = Record<string, unknown>;

export const asDoc = (value: unknown): Doc | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Doc) : null;

export const asList = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

export const members = (value: unknown): Doc[] =>
  asList(value)
    .map(asDoc)
    .filter((member): member is Doc => member !== null);

export const numberOf = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

/** A catalogue key for a numeric champion id; 0 and unknown ids are no champion. */
export function championKey(value: unknown): string | null {
  const id = numberOf(value);
  if (id === null || id <= 0) return null;
  return championIdByKey(id);
}

const POSITION_LANES: Readonly<Record<string, Lane>> = {
  top: "Top",
  jungle: "Jungle",
  middle: "Mid",
  bottom: "ADC",
  utility: "Support",
};

const ROSTER_LANES: Readonly<Record<string, Lane>> = {
  ...POSITION_LANES,
  mid: "Mid",
  adc: "ADC",
  support: "Support",
};

export function laneOfPosition(position: unknown): Lane | null {
  return typeof position === "string" ? (POSITION_LANES[position.toLowerCase()] ?? null) : null;
}

export function laneOfRosterPosition(position: unknown): Lane | null {
  return typeof position === "string" ? (ROSTER_LANES[position.toLowerCase()] ?? null) : null;
}

// The session's actions are a list of lists; a bare action at the outer level counts too.
export function flatActions(raw: Doc): Doc[] {
  const flat: Doc[] = [];
  for (const entry of asList(raw.actions)) {
    if (Array.isArray(entry)) flat.push(...members(entry));
    else {
      const action = asDoc(entry);
      if (action) flat.push(action);
    }
  }
  return flat;
}

export const actionType = (action: Doc): string =>
  typeof action.type === "string" ? action.type.toLowerCase() : "";

export const isActive = (action: Doc): boolean => action.isInProgress === true && action.completed !== true;

export function pushUnique<T>(list: T[], value: T | null | undefined): void {
  if (value !== null && value !== undefined && !list.includes(value)) list.push(value);
}
