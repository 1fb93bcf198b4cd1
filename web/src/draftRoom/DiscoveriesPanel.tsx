// The draft room's discoveries: builds learned from every archive game, over the community's
// figures, shown only while the player keeps the panel open.
import { useMemo } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import {
  COMMUNITY_LIST_FIELDS,
  type CommunityAggregate,
  type ServiceOption,
} from "../builds/communityAggregate";
import type { CommunityMeta, CommunityOption } from "../evidence";
import { learnedBuildsOf, useBuildMemory } from "../frame/feeds/buildMemory";
import { CreativeBuildsCard } from "../home/CreativeBuildsCard";
import { useTranslate } from "./useTranslate";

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

export function DiscoveriesPanel({
  records,
  patchVersion,
  gameMode,
  communityMeta,
}: {
  records: readonly MatchRecord[];
  patchVersion: string;
  gameMode: string;
  communityMeta: CommunityMeta | null;
}) {
  const t = useTranslate();
  const memory = useBuildMemory(records, patchVersion, gameMode, null, true);
  const cloud = useMemo(() => communityAggregateOf(communityMeta), [communityMeta]);
  const learned = useMemo(() => learnedBuildsOf(memory), [memory]);
  return (
    <section className="draft-discoveries" data-testid="draft-discoveries">
      {learned === null ? (
        <p className="muted-text" role="status">
          {t("creative.loading")}
        </p>
      ) : (
        <CreativeBuildsCard
          memory={learned}
          cloud={cloud}
          records={records}
          emptyState={<p className="muted-text">{t("creative.empty")}</p>}
        />
      )}
    </section>
  );
}
