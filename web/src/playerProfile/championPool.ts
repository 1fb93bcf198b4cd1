// The pool tab's rows for one role: the player's starred champions first, then the champions played there.
import type { MatchRecord } from "../archive/recordTypes";
import { championIdByName } from "../data/champions/catalogue";
import type { LaneName } from "../sharedRecords";

export interface PoolChampion {
  /** The champion key where the catalogue knows the champion, else the archive's name. */
  champion: string;
  games: number;
  wins: number;
  starred: boolean;
}

export function poolChampions(
  records: readonly MatchRecord[],
  role: LaneName,
  starred: readonly string[],
): PoolChampion[] {
  const collected = new Map<string, PoolChampion>();
  for (const champion of starred) collected.set(champion, { champion, games: 0, wins: 0, starred: true });
  const wanted = role.toLowerCase();
  for (const record of records) {
    // Records from before roles were kept count as bottom lane.
    if ((record.role ?? "ADC").toLowerCase() !== wanted) continue;
    const champion = championIdByName(record.champion) ?? record.champion;
    const entry = collected.get(champion) ?? { champion, games: 0, wins: 0, starred: false };
    entry.games += 1;
    if (record.win) entry.wins += 1;
    collected.set(champion, entry);
  }
  // Array sort is stable, so ties keep the collection order.
  return [...collected.values()].sort((a, b) => Number(b.starred) - Number(a.starred) || b.games - a.games);
}
