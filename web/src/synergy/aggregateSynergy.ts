// Synergy from the player's own archive: every two team-mates of a counted match form a pair, and
// with known roles a role pair, weighted by how old the match's patch is.
import { countsForMode, patchWeight } from "../builds/learningFeatures";
import { roleIndex, type Role } from "../stats/queryRules";
import {
  championKeyOf,
  laneDuoScaleOf,
  laneDuosOf,
  orderPair,
  pairKey,
  roleScales,
  rolePairKey,
} from "./synergyMath";
import {
  emptyRecord,
  type ChampionTotal,
  type PairTally,
  type RolePairTally,
  type SynergyAggregate,
} from "./synergyTypes";

export interface AggregateOptions {
  gameMode?: string;
  currentPatch?: string;
}

type Json = Record<string, unknown>;
interface Seat {
  champion: string;
  role: Role | null;
}
interface Side {
  champions: string[];
  seats: Seat[];
  won: boolean;
}

const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const nameOf = (value: unknown): string | null =>
  typeof value === "string" && value !== "" ? championKeyOf(value) : null;
const distinct = (names: Array<string | null>): string[] => [
  ...new Set(names.filter((name): name is string => name !== null)),
];

function sidesOf(record: Json): Side[] | null {
  const roster = Array.isArray(record.roster) ? record.roster.filter(isObject) : [];
  const side = (won: boolean): Side => {
    const entries = roster.filter((entry) => (entry.w === true) === won);
    const seats = entries
      .map((entry) => ({
        champion: nameOf(entry.c),
        role: roleIndex(entry.r) === undefined ? null : (entry.r as Role),
      }))
      .filter((seat): seat is Seat => seat.champion !== null);
    return { champions: distinct(seats.map((seat) => seat.champion)), seats, won };
  };
  if (roster.length > 0) {
    const sides = [side(true), side(false)];
    if (sides.every((entry) => entry.champions.length > 0)) return sides;
  }
  const allies = Array.isArray(record.allies) ? record.allies : [];
  const enemies = Array.isArray(record.enemies) ? record.enemies : [];
  const own = distinct([nameOf(record.champion), ...allies.map(nameOf)]);
  const other = distinct(enemies.map(nameOf));
  if (own.length < 2 || other.length < 2) return null;
  const won = record.win === true;
  return [
    { champions: own, seats: [], won },
    { champions: other, seats: [], won: !won },
  ];
}

function addTo<T extends PairTally>(
  table: Record<string, T>,
  key: string,
  make: () => T,
  weight: number,
  won: boolean,
) {
  const tally = table[key] ?? (table[key] = make());
  tally.games += 1;
  tally.weight += weight;
  if (won) {
    tally.wins += 1;
    tally.weightedWins += weight;
  }
}

/** Role pairs of one side; a side on which a role repeats gives none. */
function addRolePairs(
  rolePairs: Record<string, RolePairTally>,
  side: Side,
  weight: number,
  patch: string | null,
) {
  const seats = side.seats.filter((seat): seat is Seat & { role: Role } => seat.role !== null);
  if (new Set(seats.map((seat) => seat.role)).size !== seats.length) return;
  for (let i = 0; i < seats.length; i += 1) {
    for (let j = i + 1; j < seats.length; j += 1) {
      const [first, second] = [seats[i], seats[j]].sort(
        (x, y) => (roleIndex(x?.role) as number) - (roleIndex(y?.role) as number),
      ) as [Seat & { role: Role }, Seat & { role: Role }];
      const key = rolePairKey(first.role, first.champion, second.role, second.champion);
      if (key === null) continue;
      const make = (): RolePairTally => ({
        a: first.champion,
        b: second.champion,
        ra: first.role,
        rb: second.role,
        games: 0,
        wins: 0,
        weight: 0,
        weightedWins: 0,
        source: "archive",
        sourcePatch: patch,
      });
      addTo(rolePairs, key, make, weight, side.won);
    }
  }
}

export function aggregateSynergy(
  records: readonly unknown[],
  { gameMode = "sr", currentPatch = "" }: AggregateOptions = {},
): SynergyAggregate {
  const pairs = emptyRecord<PairTally>();
  const rolePairs = emptyRecord<RolePairTally>();
  const championTotals = emptyRecord<ChampionTotal>();
  const patch = currentPatch === "" ? null : currentPatch;
  let scannedMatches = 0;
  let matches = 0;
  let games = 0;
  let wins = 0;
  for (const record of records) {
    if (!countsForMode(record, gameMode)) continue;
    scannedMatches += 1;
    const sides = sidesOf(record as Json);
    if (!sides) continue;
    matches += 1;
    const weight = patch === null ? 1 : patchWeight((record as Json).patch, patch);
    for (const side of sides) {
      addRolePairs(rolePairs, side, weight, patch);
      for (const champion of side.champions) {
        const total = championTotals[champion] ?? (championTotals[champion] = { games: 0, wins: 0 });
        total.games += 1;
        games += 1;
        if (side.won) {
          total.wins += 1;
          wins += 1;
        }
      }
      const team = side.champions;
      for (let i = 0; i < team.length; i += 1) {
        for (let j = i + 1; j < team.length; j += 1) {
          const [a, b] = orderPair(team[i] as string, team[j] as string);
          const key = pairKey(a, b);
          const make = (): PairTally => ({
            a,
            b,
            games: 0,
            wins: 0,
            weight: 0,
            weightedWins: 0,
            source: "archive",
            sourcePatch: patch,
          });
          addTo(pairs, key, make, weight, side.won);
        }
      }
    }
  }
  const poolWinRate = games > 0 ? wins / games : 0.5;
  const rolePairScales = roleScales(pairs, rolePairs, poolWinRate);
  return {
    pairs,
    rolePairs,
    laneDuos: laneDuosOf(rolePairs),
    rolePairScales,
    laneDuoScale: laneDuoScaleOf(rolePairScales),
    laneDuoPatch: patch,
    championTotals,
    poolWinRate,
    matches,
    scannedMatches,
  };
}
