// The measured duo pairs the champion page reads: the best teammates of a champion and the pair
// win rate of a duo combo. Filled from the synergy aggregation once the frame hands it over.
export interface SynergyPair {
  a: string;
  b: string;
  roleA?: string | null;
  roleB?: string | null;
  games: number;
  wins: number;
}

export interface SynergyMeta {
  pairs: readonly SynergyPair[];
}

export const EMPTY_SYNERGY: SynergyMeta = Object.freeze({
  pairs: Object.freeze([]) as readonly SynergyPair[],
});

export const TEAMMATE_MIN_GAMES = 20;
export const TEAMMATE_LIMIT = 10;

const rate = (pair: SynergyPair) => (pair.games > 0 ? pair.wins / pair.games : 0);

export function bestTeammates(meta: SynergyMeta | null | undefined, champion: string): SynergyPair[] {
  return (meta?.pairs ?? [])
    .filter((pair) => pair.a === champion && pair.games >= TEAMMATE_MIN_GAMES)
    .sort((x, y) => rate(y) - rate(x))
    .slice(0, TEAMMATE_LIMIT);
}

export function duoRecord(
  meta: SynergyMeta | null | undefined,
  champion: string,
  role: string,
  partner: string,
  partnerRole: string,
): { winRate: number; games: number } | null {
  const pair = (meta?.pairs ?? []).find(
    (entry) =>
      entry.a === champion &&
      entry.b === partner &&
      (entry.roleA ?? role) === role &&
      (entry.roleB ?? partnerRole) === partnerRole &&
      entry.games > 0,
  );
  return pair ? { winRate: rate(pair), games: pair.games } : null;
}
