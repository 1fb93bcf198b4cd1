// Gathers what the selected champion's build paths rest on, learning in the background.
import { useCallback, useMemo } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { enemyCompContext, type LearnedBuilds } from "../builds/buildLearning";
import { communityEvidenceFor, type ArchiveBuildSummary } from "../buildSets/buildSetEvidence";
import { bestDiscovery, communityAggregateOf, withServiceBuilds } from "../buildSets/roomDiscovery";
import { patchMajorMinor } from "../data/gamePatch";
import { tierRoleOf } from "../feeds/statsFeeds";
import type { DraftState } from "../draft";
import { learnedChampionOf, playedBuildOf, type RoomBuildEvidence } from "../draftReadouts/roomBuildEvidence";
import type { CommunityMeta } from "../evidence";
import { learnedBuildsOf, useBuildMemory } from "../feeds/buildMemory";
import { useDeferredDerivation } from "../feeds/useDeferredDerivation";

const PLAYED_DELAY_MS = 24;

/**
 * The learned table comes from the frame when it hands one over; alone, the room learns it from
 * the archive records itself. Both learn in the background, never on a poll.
 */
export function useRoomBuildEvidence(input: {
  frameLearned: LearnedBuilds | null | undefined;
  records: readonly MatchRecord[];
  owner: string | null;
  draft: DraftState | null;
  selected: string | null;
  role: string | null;
  gameMode: string;
  communityMeta: CommunityMeta | null;
  /** The statistics service's build aggregate of the selected champion, once it arrived. */
  serviceBuilds: unknown;
}): RoomBuildEvidence {
  const { frameLearned, records, owner, draft, selected, role, gameMode, communityMeta, serviceBuilds } =
    input;
  const patch = draft?.patchVersion ?? "";
  const ownMemory = useBuildMemory(
    records,
    patch,
    gameMode,
    role,
    frameLearned === undefined && draft !== null && records.length > 0,
  );
  const ownLearned = useMemo(() => learnedBuildsOf(ownMemory), [ownMemory]);
  const learned = frameLearned === undefined ? ownLearned : frameLearned;
  const community = useMemo(
    () =>
      withServiceBuilds(communityAggregateOf(communityMeta), serviceBuilds, {
        champion: selected,
        role,
        tierRole: tierRoleOf(role),
        patch: patchMajorMinor(patch),
      }),
    [communityMeta, serviceBuilds, selected, role, patch],
  );

  const computePlayed = useCallback(
    (list: readonly MatchRecord[]): ArchiveBuildSummary | null =>
      playedBuildOf(list, { selected, owner, patch, role, gameMode }),
    [selected, owner, patch, role, gameMode],
  );
  const playedBuild = useDeferredDerivation(
    records,
    `${owner ?? ""}|${selected ?? ""}|${role ?? ""}|${patch}|${gameMode}`,
    computePlayed,
    null,
    PLAYED_DELAY_MS,
  );

  const archive = useMemo(() => learnedChampionOf(learned, selected), [learned, selected]);
  const communityEvidence = useMemo(
    () => (selected ? communityEvidenceFor(community, null, selected, role) : null),
    [community, selected, role],
  );
  const enemies = draft?.enemyTeam;
  const context = useMemo(
    () => (enemies ? enemyCompContext(enemies.map((slot) => slot.champion).filter(Boolean)) : null),
    [enemies],
  );
  const discovery = useMemo(
    () => (selected ? bestDiscovery(learned, community, selected, role) : null),
    [learned, community, selected, role],
  );
  return useMemo(
    () => ({ learned, archive, community, communityEvidence, context, playedBuild, discovery }),
    [learned, archive, community, communityEvidence, context, playedBuild, discovery],
  );
}
