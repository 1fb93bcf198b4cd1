// The draft engine's tables built from their sources, and their install into the scorers. It loads
// when a window first needs the engine (the draft page, a live draft, the open gate), so a window at
// rest holds neither the builders nor the tables.
import { buildTimingTable, setTimingTable, type TimingTable } from "../buildSets/timing";
import { setPatchStrengthOverrides } from "../buildSets/patchStrength";
import { localCommunityAggregate, type LocalCommunityAggregate } from "../builds/buildLearning";
import {
  buildLocalMatchupTable,
  mergeMatchupTables,
  setMatchupTable,
  type MatchupTable,
} from "../evidence/matchupTable";

/** What the archive itself measured: lanes, game length and the per-champion meta with its bans. */
export interface ArchiveEvidence {
  matchups: MatchupTable;
  timing: TimingTable;
  meta: LocalCommunityAggregate;
}

export interface DraftEngineData {
  matchups: MatchupTable | null;
  timing: TimingTable | null;
  strengths: Readonly<Record<string, number>> | null;
}

export interface DraftEngineSources {
  archive: ArchiveEvidence | null;
  communityMatchups: MatchupTable | null;
  strengths: Readonly<Record<string, number>> | null;
}

// Lanes and game length only mean the same thing on the rift.
const LANE_MODE = "sr";

export function archiveEvidenceOf(
  records: readonly unknown[],
  gameMode: string,
  currentPatch: string,
): ArchiveEvidence {
  return {
    matchups: buildLocalMatchupTable(records, { gameMode: LANE_MODE, currentPatch }),
    timing: buildTimingTable(records, { gameMode: LANE_MODE, currentPatch }),
    meta: localCommunityAggregate(records, { gameMode, currentPatch: currentPatch || null }),
  };
}

const hasPairs = (table: MatchupTable | null): table is MatchupTable => !!table && table.pairs > 0;

/** The set the sources make: the archive's lanes merged with the community's, its timing, the strengths. */
export function engineDataOf(sources: DraftEngineSources & { archive: ArchiveEvidence }): DraftEngineData {
  const { archive, communityMatchups: community, strengths } = sources;
  const local = hasPairs(archive.matchups) ? archive.matchups : null;
  const merged = mergeMatchupTables(local, hasPairs(community) ? community : null);
  return { matchups: hasPairs(merged) ? merged : null, timing: archive.timing, strengths };
}

/** Puts the set in force for every scorer of this window. */
export function installEngineTables(data: DraftEngineData): void {
  setMatchupTable(data.matchups);
  setTimingTable(data.timing);
  setPatchStrengthOverrides(data.strengths);
}
