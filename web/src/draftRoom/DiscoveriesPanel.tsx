// The draft room's discoveries: builds learned from every archive game, over the community's
// figures, shown only while the player keeps the panel open.
import { useMemo } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { communityAggregateOf } from "../buildSets/roomDiscovery";
import type { CommunityMeta } from "../evidence";
import { learnedBuildsOf, useBuildMemory } from "../feeds/buildMemory";
import { CreativeBuildsCard } from "../home/CreativeBuildsCard";
import { useTranslate } from "./useTranslate";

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
