// List operations the generator builds every path with: boots placement, insertion at a
// position among the non-boots items, range swaps and the length cap.
import { isMelee } from "./championRange.generated";
import { clashesWithAny, includesItem, isBootsItem, itemNormalForm, itemsClash, sameItem } from "./itemRules";

export const MAX_BUILD_ITEMS = 6;

export const nonBootsItems = (list: readonly string[]): string[] => list.filter((item) => !isBootsItem(item));

// How many non-boots items stand before the boots, or null without boots.
function bootsSlot(list: readonly string[]): { boots: string; slot: number } | null {
  const index = list.findIndex(isBootsItem);
  if (index < 0) return null;
  return { boots: list[index] ?? "", slot: list.slice(0, index).filter((item) => !isBootsItem(item)).length };
}

function withBoots(rest: readonly string[], boots: { boots: string; slot: number } | null): string[] {
  const list = [...rest];
  if (boots) list.splice(Math.min(boots.slot, list.length), 0, boots.boots);
  return list.slice(0, MAX_BUILD_ITEMS);
}

/** The boots after `after` non-boots items, replacing any boots the list held. */
export function placeBoots(list: readonly string[], boots: string, after: number): string[] {
  return withBoots(nonBootsItems(list), { boots, slot: after });
}

/** Clashing items and an existing copy leave; the item takes the position; the boots keep theirs. */
export function insertItemAt(list: readonly string[], item: string, position: number): string[] {
  const boots = bootsSlot(list);
  const rest = nonBootsItems(list).filter((entry) => !sameItem(entry, item) && !itemsClash(entry, item));
  rest.splice(Math.max(0, Math.min(position, rest.length)), 0, item);
  return withBoots(rest, boots);
}

const RANGED_BLOCKED: ReadonlyMap<string, string> = new Map([
  ["tiamat", "Bloodthirster"],
  ["ravenous hydra", "Bloodthirster"],
  ["titanic hydra", "Bloodthirster"],
  ["stridebreaker", "Blade of the Ruined King"],
  ["profane hydra", "Lord Dominik’s Regards"],
]);
const MELEE_BLOCKED: ReadonlyMap<string, string> = new Map([["runaan's hurricane", "Titanic Hydra"]]);

export function usableBy(champion: string, item: string): boolean {
  const blocked = isMelee(champion) ? MELEE_BLOCKED : RANGED_BLOCKED;
  return !blocked.has(itemNormalForm(item));
}

/** Items the champion's range cannot use become their replacement, or leave the list. */
export function applyRangeSwaps(champion: string, list: readonly string[]): string[] {
  const blocked = isMelee(champion) ? MELEE_BLOCKED : RANGED_BLOCKED;
  const result: string[] = [];
  for (const item of list) {
    const replacement = blocked.get(itemNormalForm(item));
    if (replacement === undefined) {
      result.push(item);
      continue;
    }
    const others = [...result, ...list.filter((entry) => entry !== item)];
    if (!usableBy(champion, replacement) || includesItem(others, replacement)) continue;
    if (clashesWithAny(others, replacement)) continue;
    result.push(replacement);
  }
  return result;
}

/**
 * Cuts a list to the build length: 6 items, 5 when the start holds World Atlas. Non-boots items
 * outside the first three base items leave from the end first, then any item from the end.
 */
export function capBuildLength(
  items: readonly string[],
  startingItems: readonly string[],
  baseItems: readonly string[],
): string[] {
  const cap = startingItems.some((item) => sameItem(item, "World Atlas"))
    ? MAX_BUILD_ITEMS - 1
    : MAX_BUILD_ITEMS;
  const list = [...items];
  const protectedItems = baseItems.slice(0, 3);
  for (let index = list.length - 1; index >= 0 && list.length > cap; index -= 1) {
    const item = list[index] ?? "";
    if (!isBootsItem(item) && !includesItem(protectedItems, item)) list.splice(index, 1);
  }
  return list.slice(0, cap);
}
