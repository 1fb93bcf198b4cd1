// The statistics service's build aggregate: scoping it to a role and merging the service's
// per-champion build statistics into it.
export interface ServiceOption {
  value: number;
  games: number;
  wins: number;
  rawGames?: number;
}

export const COMMUNITY_LIST_FIELDS = [
  "keystones",
  "firstItems",
  "secondItems",
  "thirdItems",
  "boots",
  "secondaryTrees",
  "primaryMinor1",
  "primaryMinor2",
  "primaryMinor3",
  "shardOffense",
  "shardFlex",
  "shardDefense",
  "skillMax",
  "spellPairs",
] as const;
export type CommunityListField = (typeof COMMUNITY_LIST_FIELDS)[number];

export type CommunityBucket = {
  games: number;
  wins: number;
  rawGames?: number;
} & Partial<Record<CommunityListField, ServiceOption[]>>;

export type CommunityChampionEntry = CommunityBucket & { byRole?: Record<string, CommunityBucket> };

export interface CommunityAggregate {
  byChampion: Record<string, CommunityChampionEntry>;
  totalRows: number;
  mode: string;
  patch: string | null;
}

const listGames = (list: readonly ServiceOption[] | undefined): number =>
  Array.isArray(list)
    ? list.reduce((sum, option) => sum + (Number.isFinite(option?.games) ? option.games : 0), 0)
    : 0;

function championKey(aggregate: CommunityAggregate | null | undefined, champion: string): string | null {
  const byChampion = aggregate?.byChampion;
  if (!byChampion || typeof byChampion !== "object") return null;
  if (Object.hasOwn(byChampion, champion)) return champion;
  const lower = champion.toLowerCase();
  return Object.keys(byChampion).find((key) => key.toLowerCase() === lower) ?? null;
}

export function communityChampion(
  aggregate: CommunityAggregate | null | undefined,
  champion: string,
): CommunityChampionEntry | null {
  const key = championKey(aggregate, champion);
  return key === null ? null : (aggregate?.byChampion[key] ?? null);
}

/** The champion's entry narrowed to the role when the role has enough games. */
export function scopeCommunityToRole(
  aggregate: CommunityAggregate | null | undefined,
  champion: string,
  role: string | null | undefined,
  minimum = 30,
  strict = false,
): CommunityAggregate | null | undefined {
  const key = aggregate ? championKey(aggregate, champion) : null;
  if (!aggregate || key === null) return aggregate;
  const entry = aggregate.byChampion[key]!;
  const bucket = role ? entry.byRole?.[role] : undefined;
  if (!bucket || !(bucket.games >= minimum)) {
    if (!strict) return aggregate;
    return {
      ...aggregate,
      byChampion: {
        ...aggregate.byChampion,
        [key]: { games: 0, wins: 0, rawGames: 0, byRole: entry.byRole },
      },
    };
  }
  const scoped: CommunityChampionEntry = {
    ...entry,
    games: bucket.games,
    wins: bucket.wins,
    rawGames: bucket.rawGames ?? bucket.games,
  };
  for (const field of COMMUNITY_LIST_FIELDS) {
    const roleList = bucket[field];
    if (listGames(roleList) >= minimum) scoped[field] = roleList;
    else scoped[field] = strict ? [] : entry[field];
  }
  return { ...aggregate, byChampion: { ...aggregate.byChampion, [key]: scoped } };
}

export function communityOptions(
  aggregate: CommunityAggregate | null | undefined,
  champion: string,
  field: CommunityListField,
  role?: string | null,
  minimum = 30,
): ServiceOption[] {
  const entry = communityChampion(aggregate, champion);
  if (!entry) return [];
  if (!role) return Array.isArray(entry[field]) ? [...entry[field]!] : [];
  const bucket = entry.byRole?.[role];
  if (!bucket || !(bucket.games >= minimum)) return [];
  const list = bucket[field];
  return listGames(list) >= minimum ? [...list!] : [];
}

export interface ServiceBuildStats {
  championId?: unknown;
  role?: unknown;
  patch?: unknown;
  games?: unknown;
  wins?: unknown;
  keystones?: unknown;
  firstItems?: unknown;
  secondItems?: unknown;
}

export interface MergeContext {
  minGames?: number;
  patch: string;
  championRiotId: string;
  role?: string | null;
  championId: number | string;
  tierRole: string;
}

function serviceList(value: unknown, minimum: number, sample: number): ServiceOption[] | null {
  if (!Array.isArray(value)) return null;
  const list: ServiceOption[] = [];
  for (const entry of value) {
    if (typeof entry !== "object" || entry === null) continue;
    const record = entry as Record<string, unknown>;
    const id = record.id ?? record.value;
    const games = record.games;
    const wins = record.wins;
    if (typeof id !== "number" || !Number.isInteger(id) || id <= 0) continue;
    if (typeof games !== "number" || !(games > 0) || typeof wins !== "number" || wins < 0 || wins > games)
      continue;
    list.push({ value: id, games, wins, rawGames: games });
  }
  return listGames(list) >= minimum && sample >= minimum ? list : null;
}

/** The role-scoped community aggregate with the service's own lists for the same champion, role and patch. */
export function mergeServiceBuildStats(
  community: CommunityAggregate | null | undefined,
  service: ServiceBuildStats | null | undefined,
  context: MergeContext,
): CommunityAggregate {
  const minimum = context.minGames ?? 30;
  const samePatch = !community?.patch || community.patch === context.patch;
  const scoped = samePatch
    ? scopeCommunityToRole(community, context.championRiotId, context.role, minimum)
    : null;
  const base: CommunityAggregate = {
    byChampion: { ...(scoped?.byChampion ?? {}) },
    totalRows: scoped?.totalRows ?? 0,
    mode: scoped?.mode ?? "",
    patch: context.patch,
  };
  const matches =
    service &&
    String(service.championId) === String(context.championId) &&
    service.role === context.tierRole &&
    service.patch === context.patch;
  if (matches) {
    const games = typeof service.games === "number" && service.games > 0 ? service.games : 0;
    const wins = typeof service.wins === "number" && service.wins >= 0 ? Math.min(service.wins, games) : 0;
    const lists: Partial<Record<CommunityListField, ServiceOption[]>> = {};
    for (const field of ["keystones", "firstItems", "secondItems"] as const) {
      const list = serviceList(service[field], minimum, games);
      if (list) lists[field] = list;
    }
    const key = championKey(base, context.championRiotId) ?? context.championRiotId;
    const previous = base.byChampion[key] ?? { games: 0, wins: 0 };
    const byRole = { ...(previous.byRole ?? {}) };
    if (context.role)
      byRole[context.role] = { ...(byRole[context.role] ?? {}), games, wins, rawGames: games, ...lists };
    base.byChampion[key] = { ...previous, games, wins, rawGames: games, ...lists, byRole };
    if (!(base.totalRows > 0)) base.totalRows = games;
  }
  if (!base.mode) base.mode = "sr";
  return base;
}
