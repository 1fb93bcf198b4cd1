// Stored skin data belongs to one player: the trimmed PUUID, or "anon" without one.
export function ownerKey(puuid: string | null | undefined): string {
  const trimmed = typeof puuid === "string" ? puuid.trim() : "";
  return trimmed === "" ? "anon" : trimmed;
}

export const isFiniteNumber = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value);

export const nonEmptyArray = (value: unknown): value is unknown[] => Array.isArray(value) && value.length > 0;
