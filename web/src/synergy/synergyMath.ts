// Keys, shrinking and role-pair scales shared by the local and the community aggregates.
import { resolveChampionKey } from "../data/champions/championKeys";
import { compareCodeUnits } from "../stats/canonicalJson";
import { rolePairKey as sharedRolePairKey, roleScaleKey } from "../stats/queryRules";
import {
  LANE_DUO_SCALE_KEY,
  SCALE_MIN_GAMES,
  SCALE_MIN_PAIRS,
  SHRINK_GAMES,
  emptyRecord,
  type PairTally,
  type RolePairScale,
  type RolePairTally,
  type SynergyAggregate,
} from "./synergyTypes";

/** A champion name as its catalogue key when the catalogue knows it, else unchanged. */
export const championKeyOf = (name: string): string => resolveChampionKey(name) ?? name;

/** The two champions of a pair in code-unit order. */
export const orderPair = (a: string, b: string): [string, string] =>
  compareCodeUnits(a, b) <= 0 ? [a, b] : [b, a];

export function pairKey(a: string, b: string): string {
  const [first, second] = orderPair(a, b);
  return `${first}::${second}`;
}

export const rolePairKey = sharedRolePairKey;

export function shrink(wins: number, games: number, prior: number): number {
  if (!(games > 0)) return prior;
  return (wins + SHRINK_GAMES * prior) / (games + SHRINK_GAMES);
}

/** Champion win rate from the totals, the pool's when the champion has no games. */
export function championRate(aggregate: SynergyAggregate, champion: string): number {
  const total = aggregate.championTotals[champion];
  return total && total.games > 0 ? total.wins / total.games : aggregate.poolWinRate;
}

/** Mean and population deviation of the residuals per pair of roles. */
export function roleScales(
  pairs: Record<string, PairTally>,
  rolePairs: Record<string, RolePairTally>,
  poolWinRate: number,
): Record<string, RolePairScale> {
  const groups = new Map<string, number[]>();
  for (const rolePair of Object.values(rolePairs)) {
    if (rolePair.games < SCALE_MIN_GAMES) continue;
    const pair = pairs[pairKey(rolePair.a, rolePair.b)];
    const base = pair && pair.weight > 0 ? shrink(pair.weightedWins, pair.weight, poolWinRate) : poolWinRate;
    const residual = shrink(rolePair.weightedWins, rolePair.weight, base) - base;
    const key = roleScaleKey(rolePair.ra, rolePair.rb) as string;
    const group = groups.get(key);
    if (group) group.push(residual);
    else groups.set(key, [residual]);
  }
  const scales = emptyRecord<RolePairScale>();
  for (const [key, residuals] of groups) {
    if (residuals.length < SCALE_MIN_PAIRS) continue;
    const mean = residuals.reduce((sum, value) => sum + value, 0) / residuals.length;
    const variance = residuals.reduce((sum, value) => sum + (value - mean) ** 2, 0) / residuals.length;
    const std = Math.sqrt(variance);
    if (std > 0) scales[key] = { mean, std };
  }
  return scales;
}

export function laneDuosOf(rolePairs: Record<string, RolePairTally>): Record<string, RolePairTally> {
  const duos = emptyRecord<RolePairTally>();
  for (const rolePair of Object.values(rolePairs)) {
    if (rolePair.ra === "ADC" && rolePair.rb === "Support") duos[`${rolePair.a}|${rolePair.b}`] = rolePair;
  }
  return duos;
}

export const laneDuoScaleOf = (scales: Record<string, RolePairScale>): RolePairScale | null =>
  scales[LANE_DUO_SCALE_KEY] ?? null;
