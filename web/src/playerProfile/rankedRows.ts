// Ranked rows from the client's ranked document or the statistics service's entries.
import { TIER_ORDER } from "../coach/coachProfile";
export interface RankedRow {
  queueType: string;
  tier: string;
  rank: string;
  leaguePoints: number;
  wins: number;
  losses: number;
}

export const KNOWN_TIERS: ReadonlySet<string> = new Set<string>(TIER_ORDER);

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === "string" ? value : "");
const count = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

function rowOf(entry: unknown): RankedRow | null {
  if (!isObject(entry)) return null;
  const tier = text(entry.tier).toUpperCase();
  const queueType = text(entry.queueType) || text(entry.queue);
  if (!KNOWN_TIERS.has(tier) || queueType === "") return null;
  return {
    queueType,
    tier,
    rank: text(entry.division) || text(entry.rank),
    leaguePoints: count(entry.leaguePoints ?? entry.lp),
    wins: count(entry.wins),
    losses: count(entry.losses),
  };
}

const rowsOf = (entries: readonly unknown[]) =>
  entries.map(rowOf).filter((row): row is RankedRow => row !== null);

/** The client's document: its "queues" array, or else the values of "queueMap". */
export function readClientRanked(document: unknown): RankedRow[] {
  if (!isObject(document)) return [];
  if (Array.isArray(document.queues)) return rowsOf(document.queues);
  if (isObject(document.queueMap)) return rowsOf(Object.values(document.queueMap));
  return [];
}

export function readServiceRanked(answer: unknown): RankedRow[] {
  return Array.isArray(answer) ? rowsOf(answer) : [];
}

export const soloRow = (rows: readonly RankedRow[]) =>
  rows.find((row) => row.queueType.toUpperCase() === "RANKED_SOLO_5X5") ?? null;

export const MIN_GAMES_FOR_RATE = 5;

/** The rounded win rate, only from five games on. */
export function shownWinRate(wins: number, losses: number): number | null {
  return wins + losses >= MIN_GAMES_FOR_RATE ? Math.round((wins / (wins + losses)) * 100) : null;
}
