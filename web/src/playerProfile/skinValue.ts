// The skins card's value summary: measured from the client's rarities when it gave details, else
// estimated from a built-in price table for plain ids.
import type { OwnedSkinDetail } from "../api/leagueClient";
import { summary, type SkinSummary } from "../skins";

const ULTIMATE_IDS = new Set([81005, 77003, 99010, 21016, 145001, 360014, 103086]);
const LEGENDARY_IDS = new Set([
  22008, 67006, 555009, 99026, 14002, 238006, 86006, 122006, 412018, 222006, 103015, 145006, 10006, 40004,
  23004, 2004, 20008, 3005, 36005, 157007, 92016,
]);

/** The built-in price of a plain skin id; null for base skins and ids of 0 or less. */
export function builtInPrice(id: number): number | null {
  if (!(id > 0) || id % 1000 === 0) return null;
  if (ULTIMATE_IDS.has(id)) return 3250;
  if (LEGENDARY_IDS.has(id)) return 1820;
  return id % 1000 >= 5 ? 1350 : 975;
}

export function idsSummary(ids: readonly number[]): SkinSummary {
  const result: SkinSummary = {
    totalSkins: 0,
    ultimateCount: 0,
    legendaryCount: 0,
    epicCount: 0,
    standardCount: 0,
    unknownCount: 0,
    estimatedRp: 0,
  };
  for (const id of ids) {
    const price = builtInPrice(id);
    if (price === null) continue;
    result.totalSkins += 1;
    result.estimatedRp += price;
    if (price >= 3250) result.ultimateCount += 1;
    else if (price >= 1820) result.legendaryCount += 1;
    else if (price >= 1350) result.epicCount += 1;
    else if (price >= 975) result.standardCount += 1;
  }
  return result;
}

export interface SkinValue {
  summary: SkinSummary;
  measured: boolean;
}

export function skinValue(
  ids: readonly number[] | null,
  details: readonly OwnedSkinDetail[] | null,
): SkinValue | null {
  if (details && details.length > 0) return { summary: summary(details), measured: true };
  if (ids && ids.length > 0) return { summary: idsSummary(ids), measured: false };
  return null;
}
