// What the selected champion's build paths rest on besides the engine: the learned archive table,
// the community's figures, the player's own played build and the best off-path item discovery.
import { useCallback, useMemo } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import {
  enemyCompContext,
  learnBuilds,
  type CommunityAggregate,
  type LearnedBuilds,
  type LearnedChampion,
} from "../builds/buildLearning";
import {
  communityEvidenceFor,
  summariseArchiveBuild,
  type ArchiveBuildSummary,
  type CommunityEvidence,
} from "../buildSets/buildSetEvidence";
import {
  bestDiscovery,
  communityAggregateOf,
  sameName,
  type RoomDiscovery,
} from "../buildSets/roomDiscovery";
import { patchMajorMinor } from "../data/gamePatch";
import type { DraftState } from "../draft";
import type { CommunityMeta } from "../evidence";
import { learnedBuildsOf, useBuildMemory } from "../feeds/buildMemory";
import { useDeferredDerivation } from "../feeds/useDeferredDerivation";

const PLAYED_DELAY_MS = 24;

export interface RoomBuildEvidence {
  learned: LearnedBuilds | null;
  archive: LearnedChampion | null;
  community: CommunityAggregate | null;
  communityEvidence: CommunityEvidence | null;
  context: string | null;
  playedBuild: ArchiveBuildSummary | null;
  discovery: RoomDiscovery | null;
}

function byName<T>(table: Readonly<Record<string, T>> | undefined, name: string): T | null {
  if (!table) return null;
  if (Object.hasOwn(table, name)) return table[name] ?? null;
  const lower = name.toLowerCase();
  const key = Object.keys(table).find((entry) => entry.toLowerCase() === lower);
  return key ? (table[key] ?? null) : null;
}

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
}): RoomBuildEvidence {
  const { frameLearned, records, owner, draft, selected, role, gameMode, communityMeta } = input;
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
  const community = useMemo(() => communityAggregateOf(communityMeta), [communityMeta]);

  // The build the player actually plays: the linked account's own games with the champion.
  const computePlayed = useCallback(
    (list: readonly MatchRecord[]): ArchiveBuildSummary | null => {
      if (!selected || !owner) return null;
      const own = list.filter(
        (record) => record.owner === owner && sameName(String(record.champion ?? ""), selected),
      );
      if (own.length === 0) return null;
      const table = learnBuilds(own, { currentPatch: patchMajorMinor(patch), role, gameMode });
      return summariseArchiveBuild(table, selected, role);
    },
    [selected, owner, patch, role, gameMode],
  );
  const playedBuild = useDeferredDerivation(
    records,
    `${owner ?? ""}|${selected ?? ""}|${role ?? ""}|${patch}|${gameMode}`,
    computePlayed,
    null,
    PLAYED_DELAY_MS,
  );

  const archive = useMemo(
    () => (learned && selected ? byName(learned.byChampion, selected) : null),
    [learned, selected],
  );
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
