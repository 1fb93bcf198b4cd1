// How a ranked standing reads wherever one shows: "EMERALD IV", "MASTER" (the apex tiers have no
// division, and the client answers "NA" there), or nothing for an unranked queue (an empty tier).
const APEX_TIERS: ReadonlySet<string> = new Set(["MASTER", "GRANDMASTER", "CHALLENGER"]);
const DIVISIONS: ReadonlySet<string> = new Set(["I", "II", "III", "IV"]);
const UNRANKED_TIERS: ReadonlySet<string> = new Set(["", "NONE", "UNRANKED"]);

const upper = (value: unknown) => (typeof value === "string" ? value.trim().toUpperCase() : "");

/** The tier and its division when it has one; null when the standing is unranked. */
export function rankTitle(tier: unknown, division: unknown): string | null {
  const shownTier = upper(tier);
  if (UNRANKED_TIERS.has(shownTier)) return null;
  const shownDivision = upper(division);
  if (APEX_TIERS.has(shownTier) || !DIVISIONS.has(shownDivision)) return shownTier;
  return `${shownTier} ${shownDivision}`;
}
