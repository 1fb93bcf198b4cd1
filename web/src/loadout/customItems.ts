// The rows the custom item path offers: the option's own items as suggestions and the whole item
// catalogue, searchable and capped.
import type { ItemListing } from "../staticData/lookups";

export const CATALOGUE_LIMIT = 250;

/** Lower case, letters and digits only: how item names are matched. */
export const itemNameForm = (name: string): string => name.toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");

/** One row per name, the lowest id, sorted by name. */
export function itemCatalogue(items: readonly ItemListing[]): ItemListing[] {
  const byName = new Map<string, ItemListing>();
  for (const item of items) {
    const held = byName.get(item.name);
    if (!held || item.id < held.id) byName.set(item.name, item);
  }
  return [...byName.values()].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : a.id - b.id));
}

export function searchCatalogue(
  catalogue: readonly ItemListing[],
  search: string,
): { rows: ItemListing[]; more: number } {
  const wanted = search.trim().toLowerCase();
  const found =
    wanted === "" ? catalogue : catalogue.filter((item) => item.name.toLowerCase().includes(wanted));
  return { rows: found.slice(0, CATALOGUE_LIMIT), more: Math.max(0, found.length - CATALOGUE_LIMIT) };
}

/** The option's core and situational items as catalogue ids; unknown names are dropped. */
export function suggestedItemIds(names: readonly string[], catalogue: readonly ItemListing[]): number[] {
  const byForm = new Map(catalogue.map((item) => [itemNameForm(item.name), item.id]));
  const ids: number[] = [];
  for (const name of names) {
    const id = byForm.get(itemNameForm(name));
    if (id !== undefined && !ids.includes(id)) ids.push(id);
  }
  return ids;
}
