// What the champion page reads of the synergy aggregate: a champion's best measured teammates and
// the pair win rate of a duo combo in its two roles.
import { directedPairList } from "../synergy/synergyLists";
import { DUO_MIN_GAMES, type SynergyAggregate, type SynergyRow } from "../synergy/synergyTypes";

export const TEAMMATE_LIMIT = 10;

export function bestTeammates(
  aggregate: SynergyAggregate | null | undefined,
  champion: string,
): SynergyRow[] {
  if (!aggregate) return [];
  return directedPairList(aggregate, DUO_MIN_GAMES)
    .filter((row) => row.a === champion)
    .sort((x, y) => y.winRate - x.winRate)
    .slice(0, TEAMMATE_LIMIT);
}

export function duoRecord(
  aggregate: SynergyAggregate | null | undefined,
  champion: string,
  role: string,
  partner: string,
  partnerRole: string,
): { winRate: number; games: number } | null {
  if (!aggregate) return null;
  for (const tally of Object.values(aggregate.rolePairs)) {
    const forward =
      tally.a === champion && tally.ra === role && tally.b === partner && tally.rb === partnerRole;
    const backward =
      tally.b === champion && tally.rb === role && tally.a === partner && tally.ra === partnerRole;
    if ((forward || backward) && tally.games > 0)
      return { winRate: tally.wins / tally.games, games: tally.games };
  }
  return null;
}
