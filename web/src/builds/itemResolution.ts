// Resolving item references (id, name or {id, name}) to completed items of the catalogue.
import { BAKED_BOOTS, BAKED_ITEM_NAMES, BAKED_LEGENDARY_ITEMS } from "../staticData/bakedItems";
import { itemNameKey } from "../data/ddragonParse";
import { BAKED_NAME_KEYS } from "../staticData/itemTables";
import { itemNormalForm, itemsClash } from "./itemRules";

export interface ResolvedItem {
  id: number;
  name: string;
  kind: "boots" | "legendary";
}

export type ItemReference = number | string | { id?: unknown; name?: unknown } | null | undefined;

export interface ItemCatalog {
  namesById?: Readonly<Record<string, string>>;
  idsByName?: Readonly<Record<string, string | number>>;
  legendaryItemIds?: readonly number[];
  bootsItemIds?: readonly number[];
  totalGoldById?: Readonly<Record<string, number>>;
  isLegalInMode?: (itemId: number, name: string, modeKey: string | null) => boolean;
}

export type RejectReason =
  | "unknown-item"
  | "not-completed-item"
  | "mode-illegal"
  | "duplicate"
  | "exclusive-conflict"
  | "inventory-cap";

const LEGENDARY: ReadonlySet<number> = new Set(BAKED_LEGENDARY_ITEMS);
const BOOTS: ReadonlySet<number> = new Set(BAKED_BOOTS);

const own = <T>(record: Readonly<Record<string, T>> | undefined, key: string): T | undefined =>
  record && typeof record === "object" && Object.hasOwn(record, key) ? record[key] : undefined;

function idForName(name: string, catalog: ItemCatalog): number | null {
  const key = itemNameKey(name);
  const found = own(catalog.idsByName, name) ?? own(catalog.idsByName, key) ?? BAKED_NAME_KEYS.get(key);
  const id = Number(found);
  return Number.isInteger(id) && id > 0 ? id : null;
}

export function resolveCompletedItem(
  reference: ItemReference,
  catalog: ItemCatalog = {},
  modeKey: string | null = null,
): { value: ResolvedItem | null; reason: RejectReason | null } {
  const record = typeof reference === "object" && reference !== null ? reference : null;
  const givenId =
    typeof reference === "number" ? reference : record && typeof record.id === "number" ? record.id : null;
  const givenName =
    typeof reference === "string"
      ? reference
      : record && typeof record.name === "string"
        ? record.name
        : null;
  const id = givenId ?? (givenName ? idForName(givenName, catalog) : null);
  if (id === null || !Number.isInteger(id) || id <= 0) return { value: null, reason: "unknown-item" };
  const boots = BOOTS.has(id) || (catalog.bootsItemIds ?? []).includes(id);
  const legendary = LEGENDARY.has(id) || (catalog.legendaryItemIds ?? []).includes(id);
  if (!boots && !legendary) return { value: null, reason: "not-completed-item" };
  const name = own(catalog.namesById, String(id)) ?? own(BAKED_ITEM_NAMES, String(id)) ?? givenName;
  if (!name) return { value: null, reason: "unknown-item" };
  if (catalog.isLegalInMode && !catalog.isLegalInMode(id, name, modeKey))
    return { value: null, reason: "mode-illegal" };
  return { value: { id, name, kind: boots ? "boots" : "legendary" }, reason: null };
}

export const sameResolvedItem = (a: ResolvedItem, b: ResolvedItem): boolean =>
  a.id === b.id || itemNormalForm(a.name) === itemNormalForm(b.name);

export const resolvedItemsClash = (a: ResolvedItem, b: ResolvedItem): boolean =>
  sameResolvedItem(a, b) ? false : (a.kind === "boots" && b.kind === "boots") || itemsClash(a.name, b.name);

export const referenceLabel = (reference: ItemReference): string => {
  if (typeof reference === "string") return reference;
  if (typeof reference === "number") return String(reference);
  if (reference && typeof reference === "object") {
    if (typeof reference.name === "string") return reference.name;
    if (typeof reference.id === "number") return String(reference.id);
  }
  return "";
};
