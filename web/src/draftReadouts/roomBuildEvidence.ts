// What the selected champion's build paths rest on besides the engine: the learned archive table,
// the community's figures, the player's own played build and the best off-path item discovery.
import type { MatchRecord } from "../archive/recordTypes";
import {
  learnBuilds,
  type CommunityAggregate,
  type LearnedBuilds,
  type LearnedChampion,
} from "../builds/buildLearning";
import {
  summariseArchiveBuild,
  type ArchiveBuildSummary,
  type CommunityEvidence,
} from "../buildSets/buildSetEvidence";
import { sameName, type RoomDiscovery } from "../buildSets/roomDiscovery";
import { patchMajorMinor } from "../data/gamePatch";

export interface RoomBuildEvidence {
  learned: LearnedBuilds | null;
  archive: LearnedChampion | null;
  community: CommunityAggregate | null;
  communityEvidence: CommunityEvidence | null;
  context: string | null;
  playedBuild: ArchiveBuildSummary | null;
  discovery: RoomDiscovery | null;
}

/** The learned table's entry for a champion, matched by exact name first, then ignoring case. */
export function learnedChampionOf(
  learned: LearnedBuilds | null,
  champion: string | null,
): LearnedChampion | null {
  const table = learned?.byChampion;
  if (!table || !champion) return null;
  if (Object.hasOwn(table, champion)) return table[champion] ?? null;
  const lower = champion.toLowerCase();
  const key = Object.keys(table).find((entry) => entry.toLowerCase() === lower);
  return key ? (table[key] ?? null) : null;
}

export interface PlayedBuildScope {
  selected: string | null;
  owner: string | null;
  patch: string;
  role: string | null;
  gameMode: string;
}

/** The build the player actually plays: the linked account's own games with the champion. */
export function playedBuildOf(
  records: readonly MatchRecord[],
  { selected, owner, patch, role, gameMode }: PlayedBuildScope,
): ArchiveBuildSummary | null {
  if (!selected || !owner) return null;
  const own = records.filter(
    (record) => record.owner === owner && sameName(String(record.champion ?? ""), selected),
  );
  if (own.length === 0) return null;
  const table = learnBuilds(own, { currentPatch: patchMajorMinor(patch), role, gameMode });
  return summariseArchiveBuild(table, selected, role);
}
