// How the player fares with given allies, from the archived records.
import { countsForMode } from "../builds/buildLearning";

export interface WinCount {
  games: number;
  wins: number;
}

export interface DuoRecords {
  pairs: Record<string, Record<string, WinCount>>;
  own: Record<string, WinCount>;
  overall: number;
  games: number;
}

const tally = (table: Record<string, WinCount>, key: string, won: boolean) => {
  const entry = Object.hasOwn(table, key) ? (table[key] as WinCount) : { games: 0, wins: 0 };
  entry.games += 1;
  if (won) entry.wins += 1;
  table[key] = entry;
};

export function buildDuoRecords(records: readonly unknown[] | null | undefined, mode = "sr"): DuoRecords {
  const pairs: DuoRecords["pairs"] = Object.create(null) as DuoRecords["pairs"];
  const own: DuoRecords["own"] = Object.create(null) as DuoRecords["own"];
  let games = 0;
  let wins = 0;
  for (const record of Array.isArray(records) ? records : []) {
    if (!countsForMode(record, mode)) continue;
    const { champion, win, allies } = record as { champion: string; win?: unknown; allies?: unknown };
    const won = win === true;
    games += 1;
    if (won) wins += 1;
    tally(own, champion, won);
    const seen = new Set<string>();
    for (const ally of Array.isArray(allies) ? allies : []) {
      const name = typeof ally === "string" ? ally.trim() : "";
      if (name === "" || name === champion || seen.has(name)) continue;
      seen.add(name);
      pairs[champion] ??= Object.create(null) as Record<string, WinCount>;
      tally(pairs[champion], name, won);
    }
  }
  return { pairs, own, overall: games > 0 ? wins / games : 0.5, games };
}
