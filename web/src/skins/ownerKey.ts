// Stored skin data belongs to one player: the trimmed PUUID, or "anon" without one.
export function ownerKey(puuid: string | null | undefined): string {
  const trimmed = typeof puuid === "string" ? puuid.trim() : "";
  return trimmed === "" ? "anon" : trimmed;
}

export const isFiniteNumber = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value);

export const nonEmptyArray = (value: unknown): value is unknown[] => Array.isArray(value) && value.length > 0;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null;

/** Stored entries of one shape; anything else in the list is dropped. */
export function entriesOf<T>(value: unknown, keep: (entry: Record<string, unknown>) => boolean): T[] {
  return Array.isArray(value) ? (value.filter((entry) => isObject(entry) && keep(entry)) as T[]) : [];
}

export const hasSkinFields = (entry: Record<string, unknown>) =>
  isFiniteNumber(entry.id) &&
  isFiniteNumber(entry.championId) &&
  typeof entry.name === "string" &&
  (entry.rarity === null || entry.rarity === undefined || typeof entry.rarity === "string");
