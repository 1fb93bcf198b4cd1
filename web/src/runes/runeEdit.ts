// A rune page as an editable state: the edit actions of the rune editor and the way back to a page
// the League client can import.
import { isValidSecondaryPairForStyle } from "../data/runeIds";
import type { RuneTree } from "../data/ddragonParse";

export interface StatShard {
  id: number;
  name: string;
  icon: string;
}

const shard = (id: number, name: string, file: string): StatShard => ({
  id,
  name,
  icon: `perk-images/StatMods/${file}`,
});

const ADAPTIVE = shard(5008, "Adaptive Force", "StatModsAdaptiveForceIcon.png");
const SCALING_HEALTH = shard(5001, "Scaling Health", "StatModsHealthScalingIcon.png");

export const STAT_SHARD_ROWS: readonly (readonly StatShard[])[] = [
  [
    ADAPTIVE,
    shard(5005, "Attack Speed", "StatModsAttackSpeedIcon.png"),
    shard(5007, "Ability Haste", "StatModsCDRScalingIcon.png"),
  ],
  [ADAPTIVE, shard(5010, "Movement Speed", "StatModsMovementSpeedIcon.png"), SCALING_HEALTH],
  [
    shard(5011, "Health", "StatModsHealthPlusIcon.png"),
    shard(5013, "Tenacity", "StatModsTenacityIcon.png"),
    SCALING_HEALTH,
  ],
];

export interface RunePage {
  name: string;
  primaryStyleId: number;
  subStyleId: number;
  selectedPerkIds: number[];
}

export interface SecondaryPick {
  row: number;
  id: number;
}

export interface RuneEditState {
  primaryId: number | null;
  secondaryId: number | null;
  keystone: number | null;
  minors: [number | null, number | null, number | null];
  secondaryPicks: SecondaryPick[];
  shards: [number | null, number | null, number | null];
}

export type RuneEditAction =
  | { kind: "primaryTree"; treeId: number }
  | { kind: "secondaryTree"; treeId: number }
  | { kind: "keystone"; runeId: number }
  | { kind: "minor"; row: number; runeId: number }
  | { kind: "secondary"; row: number; runeId: number }
  | { kind: "shard"; row: number; runeId: number };

const idOrNull = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) && value > 0 ? value : null;

const triple = (values: readonly unknown[]): [number | null, number | null, number | null] => [
  idOrNull(values[0]),
  idOrNull(values[1]),
  idOrNull(values[2]),
];

export function editStateFromPage(
  trees: readonly RuneTree[],
  page: RunePage | null | undefined,
): RuneEditState | null {
  if (!page) return null;
  const primary = trees.find((tree) => tree.id === page.primaryStyleId);
  const secondary = trees.find((tree) => tree.id === page.subStyleId);
  if (!primary || !secondary) return null;
  const perks = Array.isArray(page.selectedPerkIds) ? page.selectedPerkIds : [];
  const secondaryPicks: SecondaryPick[] = [];
  for (const id of [perks[4], perks[5]]) {
    const row = secondary.slots.findIndex((slot, index) => index > 0 && slot.some((rune) => rune.id === id));
    if (row > 0 && typeof id === "number") secondaryPicks.push({ row, id });
  }
  return {
    primaryId: primary.id,
    secondaryId: secondary.id,
    keystone: idOrNull(perks[0]),
    minors: triple(perks.slice(1, 4)),
    secondaryPicks,
    shards: triple(perks.slice(6, 9)),
  };
}

const setAt = <T extends [unknown, unknown, unknown]>(values: T, row: number, value: T[number]): T => {
  if (row < 0 || row > 2 || !Number.isInteger(row)) return values;
  const next = [...values] as T;
  next[row] = value;
  return next;
};

export function applyRuneEdit(
  state: RuneEditState,
  action: RuneEditAction,
  treeOrder?: readonly number[],
): RuneEditState {
  switch (action.kind) {
    case "primaryTree": {
      if (action.treeId === state.primaryId) return state;
      const cleared = {
        ...state,
        primaryId: action.treeId,
        keystone: null,
        minors: [null, null, null] as RuneEditState["minors"],
      };
      if (action.treeId !== state.secondaryId) return cleared;
      const secondaryId = treeOrder
        ? (treeOrder.find((id) => id !== action.treeId) ?? state.secondaryId)
        : state.secondaryId;
      return { ...cleared, secondaryId, secondaryPicks: [] };
    }
    case "secondaryTree":
      if (action.treeId === state.secondaryId || action.treeId === state.primaryId) return state;
      return { ...state, secondaryId: action.treeId, secondaryPicks: [] };
    case "keystone":
      return { ...state, keystone: action.runeId };
    case "minor":
      return { ...state, minors: setAt(state.minors, action.row, action.runeId) };
    case "shard":
      return { ...state, shards: setAt(state.shards, action.row, action.runeId) };
    case "secondary": {
      const picks = state.secondaryPicks;
      const inRow = picks.find((pick) => pick.row === action.row);
      if (inRow) {
        return {
          ...state,
          secondaryPicks:
            inRow.id === action.runeId
              ? picks.filter((pick) => pick !== inRow)
              : picks.map((pick) => (pick === inRow ? { row: action.row, id: action.runeId } : pick)),
        };
      }
      const added = { row: action.row, id: action.runeId };
      return {
        ...state,
        secondaryPicks: picks.length < 2 ? [...picks, added] : [picks[1] as SecondaryPick, added],
      };
    }
  }
}

export function pageFromEditState(state: RuneEditState, name: string): RunePage | null {
  const { primaryId, secondaryId, keystone, minors, secondaryPicks, shards } = state;
  if (primaryId === null || secondaryId === null || primaryId === secondaryId || keystone === null)
    return null;
  if (minors.some((id) => id === null) || shards.some((id) => id === null) || secondaryPicks.length !== 2)
    return null;
  const ordered = [...secondaryPicks].sort((a, b) => a.row - b.row).map((pick) => pick.id);
  if (!isValidSecondaryPairForStyle(secondaryId, ordered)) return null;
  return {
    name,
    primaryStyleId: primaryId,
    subStyleId: secondaryId,
    selectedPerkIds: [keystone, ...(minors as number[]), ...ordered, ...(shards as number[])],
  };
}
