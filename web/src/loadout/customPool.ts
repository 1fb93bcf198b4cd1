// The items the player's own games with a champion in a role favour, for the custom item path:
// each first-bought item's win rate, weighted by patch and shrunk towards the champion's base rate.
import type { MatchRecord } from "../archive/recordTypes";
import { resolveChampionKey } from "../data/champions/championKeys";
import { countsForMode, patchWeight, shrinkRate } from "../builds/learningFeatures";
import type { Lane } from "../draft";

export interface CustomPoolEntry {
  itemId: number;
  games: number;
  wins: number;
  shrunk: number;
}

interface ItemTally {
  games: number;
  wins: number;
  weightedGames: number;
  weightedWins: number;
}

export function customItemPool(
  records: readonly MatchRecord[],
  champion: string | null,
  role: Lane | null,
  currentPatch: string,
  mode: string,
): CustomPoolEntry[] {
  if (!champion || !role) return [];
  let counted = 0;
  let won = 0;
  const items = new Map<number, ItemTally>();
  for (const record of records) {
    if (record.role !== role || resolveChampionKey(record.champion) !== champion) continue;
    if (!countsForMode(record, mode)) continue;
    counted += 1;
    if (record.win) won += 1;
    const purchases = record.tl?.purchases;
    if (!Array.isArray(purchases) || purchases.length === 0) continue;
    const weight = patchWeight(record.patch, currentPatch);
    for (const itemId of new Set(purchases.map(([id]) => id))) {
      if (!Number.isFinite(itemId)) continue;
      const tally = items.get(itemId) ?? { games: 0, wins: 0, weightedGames: 0, weightedWins: 0 };
      tally.games += 1;
      tally.weightedGames += weight;
      if (record.win) {
        tally.wins += 1;
        tally.weightedWins += weight;
      }
      items.set(itemId, tally);
    }
  }
  const base = counted > 0 ? won / counted : 0.5;
  return [...items]
    .map(([itemId, tally]) => ({
      itemId,
      games: tally.games,
      wins: tally.wins,
      shrunk: shrinkRate(tally.weightedWins, tally.weightedGames, base),
    }))
    .sort((a, b) => b.shrunk - a.shrunk || b.games - a.games || a.itemId - b.itemId);
}
