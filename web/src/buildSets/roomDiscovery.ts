// The off-path item discovery the draft room's build sets place and its item set imports: the
// player's own best with the champion, else the community's best; and the community aggregate both
// read, with the statistics service's lists for the champion merged in.
import {
  COMMUNITY_LIST_FIELDS,
  mergeServiceBuildStats,
  type CommunityAggregate,
  type ServiceBuildStats,
  type ServiceOption,
} from "../builds/communityAggregate";
import { championInfo } from "../data/champions/catalogue";
import type { LearnedBuilds } from "../builds/buildLearning";
import type { CommunityMeta, CommunityOption } from "../evidence";
import type { OpDiscovery } from "../loadout/itemSetPayload";
import { findOffPathItems, findOffPathItemsCommunity } from "./buildSetEvidence";
import type { Discovery } from "./buildSetsFor";

/** The discovery the build sets place and the item set imports. */
export type RoomDiscovery = Discovery & OpDiscovery & { itemId: number };

type Lists = Partial<Record<(typeof COMMUNITY_LIST_FIELDS)[number], readonly CommunityOption[]>>;

function numericLists(
  source: Lists,
): Partial<Record<(typeof COMMUNITY_LIST_FIELDS)[number], ServiceOption[]>> {
  const lists: Partial<Record<(typeof COMMUNITY_LIST_FIELDS)[number], ServiceOption[]>> = {};
  for (const field of COMMUNITY_LIST_FIELDS) {
    lists[field] = (source[field] ?? []).flatMap((option) =>
      typeof option.value === "number" && Number.isFinite(option.value)
        ? [{ value: option.value, games: option.games, wins: option.wins, rawGames: option.rawGames }]
        : [],
    );
  }
  return lists;
}

/** The community meta in the shape the build learner's discoveries read; option values are ids. */
export function communityAggregateOf(meta: CommunityMeta | null): CommunityAggregate | null {
  if (!meta) return null;
  const byChampion: CommunityAggregate["byChampion"] = {};
  for (const [champion, entry] of Object.entries(meta.byChampion)) {
    const byRole: Record<string, CommunityAggregate["byChampion"][string]> = {};
    for (const [role, bucket] of Object.entries(entry.byRole ?? {})) {
      if (bucket)
        byRole[role] = {
          games: bucket.games,
          wins: bucket.wins,
          rawGames: bucket.rawGames,
          ...numericLists(bucket),
        };
    }
    byChampion[champion] = {
      games: entry.games,
      wins: entry.wins,
      rawGames: entry.rawGames,
      ...numericLists(entry),
      byRole,
    };
  }
  return { byChampion, totalRows: meta.totalRows, mode: meta.mode, patch: meta.patch };
}

export const sameName = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

function discoveryOf(found: {
  slot: string;
  itemId: number;
  firstItemId: number | null;
  secondItemId: number | null;
  games: number;
  winRate: number;
}): RoomDiscovery {
  return {
    slot: found.slot,
    itemId: found.itemId,
    games: found.games,
    winRate: found.winRate,
    ...(found.firstItemId !== null ? { firstItemId: found.firstItemId } : {}),
    ...(found.secondItemId !== null ? { secondItemId: found.secondItemId } : {}),
  };
}

/** The player's best discovery with the champion, else the community's best for it (its role first). */
export function bestDiscovery(
  learned: LearnedBuilds | null,
  community: CommunityAggregate | null,
  champion: string,
  role: string | null,
): RoomDiscovery | null {
  // Both lists come best first.
  const personal = findOffPathItems(learned).find((found) => sameName(found.champion, champion));
  if (personal) return discoveryOf(personal);
  const ofChampion = findOffPathItemsCommunity(community).filter((found) =>
    sameName(found.champion, champion),
  );
  const inRole = role ? ofChampion.filter((found) => sameName(found.role, role)) : [];
  const shared = (inRole.length > 0 ? inRole : ofChampion)[0];
  return shared ? discoveryOf(shared) : null;
}

export interface ServiceBuildScope {
  champion: string | null;
  role: string | null;
  tierRole: string;
  patch: string;
}

/** The community aggregate with the statistics service's own lists for the selected champion. */
export function withServiceBuilds(
  community: CommunityAggregate | null,
  service: unknown,
  { champion, role, tierRole, patch }: ServiceBuildScope,
): CommunityAggregate | null {
  const key = champion ? championInfo(champion).key : undefined;
  if (!champion || !key || typeof service !== "object" || service === null) return community;
  const stats = service as ServiceBuildStats;
  // Another champion's, seat's or patch's aggregate leaves the community's own untouched.
  if (String(stats.championId) !== key || stats.role !== tierRole || stats.patch !== patch) return community;
  return mergeServiceBuildStats(community, stats, {
    patch,
    championRiotId: championInfo(champion).riotId,
    role,
    championId: key,
    tierRole,
  });
}
