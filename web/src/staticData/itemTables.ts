// The current item tables: the baked ones until a downloaded item index replaces them.
import { BAKED_CONSUMABLES, BAKED_ITEM_NAMES } from "./bakedItems";
import { itemNameKey, type ItemIndex } from "../data/ddragonParse";

export interface ItemTables {
  byName: ReadonlyMap<string, string>;
  namesById: ReadonlyMap<string, string>;
  consumables: ReadonlySet<number>;
  apItems: ReadonlySet<number>;
  goldById: ReadonlyMap<string, number>;
  satisfiedBy: ReadonlyMap<string, readonly number[]>;
  revision: number;
}

function bakedNameKeys(): Map<string, string> {
  const keys = new Map<string, string>();
  // Ascending ids: the shop item keeps its name key over the mode copies with long ids.
  const ids = Object.keys(BAKED_ITEM_NAMES).sort((a, b) => Number(a) - Number(b));
  for (const id of ids) {
    const key = itemNameKey(BAKED_ITEM_NAMES[id] ?? "");
    if (key !== "" && !keys.has(key)) keys.set(key, id);
  }
  return keys;
}

export const BAKED_NAME_KEYS: ReadonlyMap<string, string> = bakedNameKeys();

let revision = 0;

function bakedTables(): ItemTables {
  return {
    byName: BAKED_NAME_KEYS,
    namesById: new Map(Object.entries(BAKED_ITEM_NAMES)),
    consumables: new Set(BAKED_CONSUMABLES),
    apItems: new Set(),
    goldById: new Map(),
    satisfiedBy: new Map(),
    revision: ++revision,
  };
}

let current: ItemTables = bakedTables();

export function currentItemTables(): ItemTables {
  return current;
}

const entriesOf = <T>(record: Record<string, T> | undefined) =>
  record && typeof record === "object" ? Object.entries(record) : [];

// A cached index is outside input too: only finite numbers enter the id sets.
const finiteNumbers = (list: unknown): number[] =>
  Array.isArray(list) ? list.filter((id): id is number => typeof id === "number" && Number.isFinite(id)) : [];

/** Makes a parsed item index the current tables. */
export function applyItemIndex(index: ItemIndex): void {
  current = {
    byName: new Map(entriesOf(index.byName).filter(([, id]) => typeof id === "string")),
    namesById: new Map(entriesOf(index.namesById).filter(([, name]) => typeof name === "string")),
    consumables: new Set(finiteNumbers(index.consumables)),
    apItems: new Set(finiteNumbers(index.apItems)),
    goldById: new Map(entriesOf(index.goldById).filter(([, gold]) => typeof gold === "number")),
    satisfiedBy: new Map(
      entriesOf(index.satisfiedBy)
        .filter(([, into]) => Array.isArray(into))
        .map(([id, into]) => [id, into.filter((next) => typeof next === "number" && Number.isFinite(next))]),
    ),
    revision: ++revision,
  };
}

export function hasItemNames(index: unknown): index is ItemIndex {
  if (typeof index !== "object" || index === null) return false;
  const byName = (index as { byName?: unknown }).byName;
  return typeof byName === "object" && byName !== null && Object.keys(byName).length > 0;
}

/** Back to the baked tables (tests). */
export function resetItemTables(): void {
  current = bakedTables();
}
