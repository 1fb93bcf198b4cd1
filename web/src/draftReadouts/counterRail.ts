// The counter rail: measured champions that beat the player's lane opponent, and the list of
// the player's measured partners among the other allies.
import { partnerLane } from "../draft/lanes";
import { countersOf, type MatchupTable } from "../evidence/matchupTable";
import type { DraftState, Lane } from "../draft";

export interface CounterRailRow {
  id: string;
  winRate: number;
  games: number;
}

const RAIL_ROWS = 8;
const RAIL_MIN_GAMES = 20;

export function counterRailRows(
  pool: readonly string[],
  laneEnemy: string | null,
  role: Lane,
  matchups: MatchupTable | null,
): CounterRailRow[] {
  if (!laneEnemy || !matchups) return [];
  const inPool = new Set(pool);
  return countersOf(matchups, laneEnemy, role, RAIL_ROWS * RAIL_ROWS)
    .filter((entry) => entry.games >= RAIL_MIN_GAMES && (inPool.size === 0 || inPool.has(entry.champion)))
    .slice(0, RAIL_ROWS)
    .map((entry) => ({ id: entry.champion, winRate: entry.winRate, games: entry.games }));
}

/** A measured duo of two lane-placed champions. */
export interface DuoRecord {
  winRate: number;
  games: number;
}

export type DuoLookup = (roleA: Lane, championA: string, roleB: Lane, championB: string) => DuoRecord | null;

export interface SeatSynergyRow {
  id: string;
  role: Lane;
  winRate: number;
  games: number;
  botPair: boolean;
}

export function seatSynergy(
  draft: DraftState | null,
  selected: string | null,
  lookup: DuoLookup | null,
): SeatSynergyRow[] {
  if (!draft || !selected || !lookup) return [];
  const role = draft.playerRole;
  const bot = role === "ADC" || role === "Support";
  const rows: SeatSynergyRow[] = [];
  for (const slot of draft.allyTeam) {
    if (!slot.champion || slot.lane === role) continue;
    const entry = lookup(role, selected, slot.lane, slot.champion);
    if (!entry) continue;
    rows.push({
      id: slot.champion,
      role: slot.lane,
      winRate: entry.winRate,
      games: entry.games,
      botPair: bot && slot.lane === partnerLane(role),
    });
  }
  return rows.sort((a, b) => b.winRate - a.winRate);
}
