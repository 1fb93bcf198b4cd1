// Shrunk win rates, deltas and the lane-duo score drawn from a synergy aggregate.
import { compareCodeUnits } from "../stats/canonicalJson";
import { roleScaleKey, type Role } from "../stats/queryRules";
import { championKeyOf, championRate, pairKey, rolePairKey, shrink } from "./synergyMath";
import {
  DUO_MIN_GAMES,
  type PairTally,
  type RolePairTally,
  type RoleSynergyRow,
  type SynergyAggregate,
  type SynergyRow,
} from "./synergyTypes";

const SCORE_CENTRE = 68;
const SCORE_SPREAD = 10;
const SCORE_LIMIT = 20;

export interface LaneDuoScore {
  score: number;
  winRate: number;
  games: number;
  patch: string | null;
}

function row(tally: PairTally, a: string, b: string, base: number): SynergyRow {
  const winRate = shrink(tally.weightedWins, tally.weight, base);
  return {
    a,
    b,
    games: tally.games,
    wins: tally.wins,
    rawWinRate: tally.games > 0 ? tally.wins / tally.games : 0,
    winRate,
    delta: (winRate - base) * 100,
    baseWinRate: base,
  };
}

function roleRow(
  tally: RolePairTally,
  a: string,
  b: string,
  ra: Role,
  rb: Role,
  base: number,
): RoleSynergyRow {
  return {
    ...row(tally, a, b, base),
    ra,
    rb,
    source: tally.source ?? "archive",
    sourcePatch: tally.sourcePatch ?? null,
    window: tally.window ?? null,
    cohortId: tally.cohortId ?? null,
    revision: tally.revision ?? null,
  };
}

const byDelta = (x: SynergyRow, y: SynergyRow) => y.delta - x.delta || y.games - x.games;
const meanBase = (aggregate: SynergyAggregate, tally: PairTally) =>
  (championRate(aggregate, tally.a) + championRate(aggregate, tally.b)) / 2;

export function directedPairList(aggregate: SynergyAggregate, minGames: number): SynergyRow[] {
  return Object.values(aggregate.pairs)
    .filter((tally) => tally.games >= minGames)
    .flatMap((tally) => [
      row(tally, tally.a, tally.b, championRate(aggregate, tally.a)),
      row(tally, tally.b, tally.a, championRate(aggregate, tally.b)),
    ])
    .sort(byDelta);
}

export function pairList(aggregate: SynergyAggregate, minGames: number): SynergyRow[] {
  return Object.values(aggregate.pairs)
    .filter((tally) => tally.games >= minGames)
    .map((tally) => row(tally, tally.a, tally.b, meanBase(aggregate, tally)))
    .sort(byDelta);
}

export function rolePairList(aggregate: SynergyAggregate, minGames: number): RoleSynergyRow[] {
  return Object.values(aggregate.rolePairs)
    .filter((tally) => tally.games >= minGames)
    .map((tally) => roleRow(tally, tally.a, tally.b, tally.ra, tally.rb, meanBase(aggregate, tally)))
    .sort((x, y) => byDelta(x, y) || compareCodeUnits(x.ra, y.ra) || compareCodeUnits(x.a, y.a));
}

/** Champions in role R that have played with `champion` in the partner role, seen from them. */
export function partnersFor(
  aggregate: SynergyAggregate,
  role: Role,
  partnerRole: Role,
  champion: string,
  minGames: number,
): RoleSynergyRow[] {
  if (role === partnerRole) return [];
  const anchor = championKeyOf(champion);
  const rows: RoleSynergyRow[] = [];
  for (const tally of Object.values(aggregate.rolePairs)) {
    if (tally.games < minGames) continue;
    const other =
      tally.ra === partnerRole && tally.a === anchor && tally.rb === role
        ? tally.b
        : tally.rb === partnerRole && tally.b === anchor && tally.ra === role
          ? tally.a
          : null;
    if (other === null) continue;
    rows.push(roleRow(tally, other, anchor, role, partnerRole, championRate(aggregate, other)));
  }
  return rows.sort(byDelta);
}

/** The duo's score standardised against its pair of roles: 68 at the mean, 10 points a deviation. */
export function laneDuoScore(
  aggregate: SynergyAggregate | null | undefined,
  roleA: Role,
  championA: string,
  roleB: Role,
  championB: string,
): LaneDuoScore | null {
  if (!aggregate) return null;
  const key = rolePairKey(roleA, championKeyOf(championA), roleB, championKeyOf(championB));
  const rolePair = key === null ? undefined : aggregate.rolePairs[key];
  const scale = aggregate.rolePairScales[roleScaleKey(roleA, roleB) ?? ""];
  if (!rolePair || rolePair.games < DUO_MIN_GAMES || !scale) return null;
  const pool = aggregate.poolWinRate === 0 ? 0.5 : aggregate.poolWinRate;
  const pair = aggregate.pairs[pairKey(rolePair.a, rolePair.b)];
  const base = pair ? shrink(pair.weightedWins, pair.weight, pool) : pool;
  const winRate = shrink(rolePair.weightedWins, rolePair.weight, base);
  const z = (winRate - base - scale.mean) / scale.std;
  const score = Math.round(SCORE_CENTRE + Math.max(-SCORE_LIMIT, Math.min(SCORE_LIMIT, SCORE_SPREAD * z)));
  return { score, winRate, games: rolePair.games, patch: aggregate.laneDuoPatch };
}
