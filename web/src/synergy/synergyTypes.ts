// The shapes of the synergy aggregate: tallies of team-mates, per champion pair and per pair of
// champions in two roles, with the role-pair scales that standardise a lane duo's score.
import type { Role } from "../stats/queryRules";

export interface Tally {
  games: number;
  wins: number;
  weight: number;
  weightedWins: number;
}

export type TallySource = "archive" | "community";

export interface PairTally extends Tally {
  /** Catalogue keys, a before b in code-unit order. */
  a: string;
  b: string;
  source: TallySource;
  sourcePatch: string | null;
  window?: string;
  cohortId?: string;
  revision?: string;
}

/** `a` plays `ra`, `b` plays `rb`, ra before rb in role order. */
export interface RolePairTally extends PairTally {
  ra: Role;
  rb: Role;
}

export interface RolePairScale {
  mean: number;
  std: number;
  edgeCount?: number;
}

export interface ChampionTotal {
  games: number;
  wins: number;
}

export interface SynergyAggregate {
  pairs: Record<string, PairTally>;
  rolePairs: Record<string, RolePairTally>;
  /** The ADC-Support role pairs, keyed a + "|" + b. */
  laneDuos: Record<string, RolePairTally>;
  rolePairScales: Record<string, RolePairScale>;
  laneDuoScale: RolePairScale | null;
  laneDuoPatch: string | null;
  championTotals: Record<string, ChampionTotal>;
  poolWinRate: number;
  matches: number;
  scannedMatches: number;
  rolePairPopulationScales?: Record<string, RolePairScale | null>;
  poolTally?: Tally;
  evidenceCohortId?: string;
  cohortRevision?: string;
  scopeIds?: Set<string>;
  sliceRevisions?: Map<string, string>;
}

export interface SynergyRow {
  a: string;
  b: string;
  games: number;
  wins: number;
  rawWinRate: number;
  winRate: number;
  /** Percentage points above the base. */
  delta: number;
  baseWinRate: number;
}

export interface RoleSynergyRow extends SynergyRow {
  ra: Role;
  rb: Role;
  source: TallySource;
  sourcePatch: string | null;
  window: string | null;
  cohortId: string | null;
  revision: string | null;
}

export const SHRINK_GAMES = 10;
export const SCALE_MIN_GAMES = 20;
export const SCALE_MIN_PAIRS = 20;
export const DUO_MIN_GAMES = 20;
export const LADDER_MIN_GAMES = 4;
export const LANE_DUO_SCALE_KEY = "ADC|Support";

/** A record without a prototype, so no champion name can reach Object's own keys. */
export const emptyRecord = <T>(): Record<string, T> => Object.create(null) as Record<string, T>;
