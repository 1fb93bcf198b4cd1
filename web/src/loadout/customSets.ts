// The player's own item orders per champion and seat, kept in web storage; a damaged record reads
// as empty instead of breaking the panel.
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";

export const CUSTOM_SET_KEY = "lumenvault-custom-set-v1";
export const CUSTOM_SET_SIZE = 6;

export interface CustomSets {
  v: 1;
  sets: Record<string, number[]>;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const firstNumbers = (value: unknown): number[] =>
  Array.isArray(value)
    ? value
        .filter((entry): entry is number => typeof entry === "number" && Number.isFinite(entry))
        .slice(0, CUSTOM_SET_SIZE)
    : [];

export const customSetKey = (champion: string, role: string): string => `${champion}::${role}`;

export function readCustomSets(storage: StorageLike | null = browserStorage()): CustomSets {
  let stored: unknown;
  try {
    stored = readJson(storage, CUSTOM_SET_KEY);
  } catch {
    stored = null;
  }
  if (!isObject(stored) || stored.v !== 1 || !isObject(stored.sets)) return { v: 1, sets: {} };
  const sets: Record<string, number[]> = {};
  for (const [key, list] of Object.entries(stored.sets)) {
    if (Array.isArray(list)) sets[key] = firstNumbers(list);
  }
  return { v: 1, sets };
}

export function readCustomSet(
  champion: string,
  role: string,
  storage: StorageLike | null = browserStorage(),
): number[] {
  return readCustomSets(storage).sets[customSetKey(champion, role)] ?? [];
}

/** Stores the first six numbers; an empty list removes the entry. Write errors are ignored. */
export function writeCustomSet(
  champion: string,
  role: string,
  items: readonly unknown[],
  storage: StorageLike | null = browserStorage(),
): void {
  try {
    const current = readCustomSets(storage);
    const key = customSetKey(champion, role);
    const kept = firstNumbers(items);
    if (kept.length === 0) delete current.sets[key];
    else current.sets[key] = kept;
    if (Object.keys(current.sets).length === 0) removeKey(storage, CUSTOM_SET_KEY);
    else writeText(storage, CUSTOM_SET_KEY, JSON.stringify(current));
  } catch {
    // A full or blocked storage only loses the saved order.
  }
}

/** The slots after adding one item: positive ids only, no duplicates, at most six. */
export function addCustomItem(slots: readonly number[], id: unknown): number[] {
  if (typeof id !== "number" || !Number.isSafeInteger(id) || id <= 0) return [...slots];
  if (slots.includes(id) || slots.length >= CUSTOM_SET_SIZE) return [...slots];
  return [...slots, id];
}

/** The item id a drop carries as plain text, or null. */
export function droppedItemId(text: string): number | null {
  const id = Number(text.trim());
  return Number.isSafeInteger(id) && id > 0 ? id : null;
}
