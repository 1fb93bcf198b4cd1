// What the synergy ladder page asks and shows: the four role-against-role queries of a role, the
// rows of an aggregate, and the page's filters and sort orders.
import { championName, championsForRole } from "../data/champions/catalogue";
import { compareCodeUnits } from "../stats/canonicalJson";
import { MAX_CHAMPION_LIST, ROLE_ORDER, normalizeChampionKey, type Role } from "../stats/queryRules";
import { pairList, rolePairList } from "./synergyLists";
import {
  LADDER_MIN_GAMES,
  type RoleSynergyRow,
  type SynergyAggregate,
  type SynergyRow,
} from "./synergyTypes";

export type RoleFilter = Role | "all";
export type SortColumn = "synergy" | "winRate" | "games";
export type SortDirection = "asc" | "desc";
export type LadderRow = SynergyRow &
  Partial<Pick<RoleSynergyRow, "ra" | "rb" | "source" | "sourcePatch" | "window" | "cohortId" | "revision">>;

/** A role's catalogue champions as normalised keys, code-unit order, at most 64. */
function roleKeys(role: Role): string[] {
  const keys = championsForRole(role)
    .map((id) => normalizeChampionKey(id))
    .filter((key): key is string => key !== null);
  return [...new Set(keys)].sort(compareCodeUnits).slice(0, MAX_CHAMPION_LIST);
}

/** The role against each of the other four roles, for the global synergy store. */
export function ladderQueries(role: RoleFilter, currentPatch: string): unknown[] {
  if (role === "all" || currentPatch === "") return [];
  return ROLE_ORDER.filter((other) => other !== role).map((other) => ({
    schema: 3,
    currentPatch,
    mode: "sr",
    ra: role,
    rb: other,
    a: roleKeys(role),
    b: roleKeys(other),
  }));
}

export function ladderRows(aggregate: SynergyAggregate): LadderRow[] {
  return Object.keys(aggregate.rolePairs).length > 0
    ? rolePairList(aggregate, LADDER_MIN_GAMES)
    : pairList(aggregate, LADDER_MIN_GAMES);
}

export const pairDisplayName = (row: LadderRow): string => `${championName(row.a)} & ${championName(row.b)}`;

export function filterRows(
  rows: readonly LadderRow[],
  role: RoleFilter,
  partner: RoleFilter,
  search: string,
): LadderRow[] {
  const text = search.trim().toLowerCase();
  return rows.filter((row) => {
    const roles = [row.ra, row.rb];
    const byRole = role === "all" || (roles.includes(role) && (partner === "all" || roles.includes(partner)));
    const names = `${championName(row.a)} ${championName(row.b)}`.toLowerCase();
    return byRole && names.includes(text);
  });
}

const SORT_VALUE: Readonly<Record<SortColumn, (row: LadderRow) => number>> = {
  synergy: (row) => row.delta,
  winRate: (row) => row.winRate,
  games: (row) => row.games,
};

export function sortRows(
  rows: readonly LadderRow[],
  column: SortColumn,
  direction: SortDirection,
): LadderRow[] {
  const sign = direction === "asc" ? 1 : -1;
  const value = SORT_VALUE[column];
  return [...rows].sort((x, y) => sign * (value(x) - value(y)) || y.delta - x.delta || y.games - x.games);
}
