// What the champion memory and duo synergy cards show, from the archive and the learned builds.
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedChampion } from "../builds/buildLearner";
import { countsForMode } from "../builds/learningFeatures";
import { LEARNABLE_MODES, type GameModeKey } from "../data/gameModes";

export interface DuoEntry {
  champion: string;
  games: number;
  wins: number;
  winRate: number;
  rawWinRate: number;
  deltaVsOverall: number;
}

export interface DuoSynergy {
  best: DuoEntry[];
  worst: DuoEntry[];
  overallWinRate: number;
  games: number;
}

const DUO_PRIOR_GAMES = 6;

export function duoSynergy(
  records: readonly unknown[],
  { gameMode = "sr", minGames = 4, limit = 3 }: { gameMode?: string; minGames?: number; limit?: number } = {},
): DuoSynergy | null {
  const counted = records.filter((record) => countsForMode(record, gameMode)) as MatchRecord[];
  if (counted.length === 0) return null;
  const overall = counted.filter((record) => record.win === true).length / counted.length;
  const allies = new Map<string, { games: number; wins: number }>();
  for (const record of counted) {
    const names = new Set(
      (Array.isArray(record.allies) ? record.allies : [])
        .filter((name): name is string => typeof name === "string")
        .map((name) => name.trim())
        .filter((name) => name !== ""),
    );
    for (const name of names) {
      const entry = allies.get(name) ?? { games: 0, wins: 0 };
      entry.games += 1;
      if (record.win === true) entry.wins += 1;
      allies.set(name, entry);
    }
  }
  const prior = overall === 0 ? 0.5 : overall;
  const entries: DuoEntry[] = [];
  for (const [champion, { games, wins }] of allies) {
    if (games < minGames) continue;
    const winRate = (wins + DUO_PRIOR_GAMES * prior) / (games + DUO_PRIOR_GAMES);
    entries.push({
      champion,
      games,
      wins,
      winRate,
      rawWinRate: wins / games,
      deltaVsOverall: (winRate - overall) * 100,
    });
  }
  entries.sort(
    (a, b) =>
      b.deltaVsOverall - a.deltaVsOverall || b.games - a.games || a.champion.localeCompare(b.champion, "en"),
  );
  const best = entries.filter((entry) => entry.deltaVsOverall > 0).slice(0, limit);
  const worst = [...entries]
    .reverse()
    .filter((entry) => entry.deltaVsOverall < 0)
    .slice(0, limit);
  if (best.length === 0 && worst.length === 0) return null;
  return { best, worst, overallWinRate: overall, games: counted.length };
}

export const MEMORY_MIN_GAMES = 1;
export const MEMORY_SETTLED_GAMES = 3;
export const MEMORY_MAX_CHAMPIONS = 8;

export const MEMORY_MODE_LABELS: Readonly<Record<GameModeKey, string>> = {
  sr: "memory.modeSr",
  aram: "memory.modeAram",
  mayhem: "memory.modeMayhem",
  mayhemClassic: "memory.modeMayhemClassic",
  brawl: "history.f.brawl",
  classic: "memory.modeClassic",
  arena: "memory.modeArena",
};

/** The modes the memory card offers: sr and aram always, every other learnable mode the archive holds. */
export function memoryModeOptions(records: readonly unknown[]): GameModeKey[] {
  if (records.length === 0) return ["sr", "aram"];
  const order: GameModeKey[] = ["sr", "aram", "mayhem", "mayhemClassic", "brawl", "classic", "arena"];
  return order.filter(
    (mode) =>
      mode === "sr" ||
      mode === "aram" ||
      (LEARNABLE_MODES.includes(mode) && records.some((record) => countsForMode(record, mode))),
  );
}

export function listedChampions(
  byChampion: Readonly<Record<string, LearnedChampion>> | undefined,
): LearnedChampion[] {
  return Object.values(byChampion ?? {})
    .filter((entry) => entry.games >= MEMORY_MIN_GAMES)
    .sort((a, b) => b.games - a.games || a.champion.localeCompare(b.champion, "en"))
    .slice(0, MEMORY_MAX_CHAMPIONS);
}

/** How many more games the best champion needs before the card lists anything settled. */
export function gamesStillNeeded(byChampion: Readonly<Record<string, LearnedChampion>> | undefined): number {
  const most = Math.max(0, ...Object.values(byChampion ?? {}).map((entry) => entry.games));
  return Math.max(1, MEMORY_SETTLED_GAMES - most);
}
