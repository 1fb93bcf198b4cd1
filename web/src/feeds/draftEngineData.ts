// The tables the draft engine's scorers read: the lane matchups measured in the archive merged with
// the community's validated slice, the early/late timing table and the patch strengths of the
// service. One owner per window builds and installs them (the frame in the main window, the room
// alone in the draft window); every reader follows the installed set through one subscription.
import { useEffect, useMemo, useSyncExternalStore } from "react";
import { buildTimingTable, setTimingTable, type TimingTable } from "../buildSets/timing";
import { setPatchStrengthOverrides } from "../buildSets/patchStrength";
import { localCommunityAggregate, type LocalCommunityAggregate } from "../builds/buildLearning";
import {
  buildLocalMatchupTable,
  mergeMatchupTables,
  setMatchupTable,
  type MatchupTable,
} from "../evidence/matchupTable";
import { useDeferredDerivation } from "./useDeferredDerivation";

const ARCHIVE_DELAY_MS = 32;
// Lanes and game length only mean the same thing on the rift.
const LANE_MODE = "sr";

/** What the archive itself measured: lanes, game length and the per-champion meta with its bans. */
export interface ArchiveEvidence {
  matchups: MatchupTable;
  timing: TimingTable;
  meta: LocalCommunityAggregate;
}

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

/** The archive's evidence for the patch and mode, computed on a short timer; null until then. */
export function useArchiveEvidence(
  records: readonly unknown[] | null,
  gameMode: string,
  patchKey: string,
): ArchiveEvidence | null {
  const compute = useMemo(
    () => (list: readonly unknown[] | null) => (list ? archiveEvidenceOf(list, gameMode, patchKey) : null),
    [gameMode, patchKey],
  );
  return useDeferredDerivation(records, `${gameMode}|${patchKey}`, compute, null, ARCHIVE_DELAY_MS);
}

export interface DraftEngineData {
  matchups: MatchupTable | null;
  timing: TimingTable | null;
  strengths: Readonly<Record<string, number>> | null;
}

const NOTHING: DraftEngineData = Object.freeze({ matchups: null, timing: null, strengths: null });
let installed: DraftEngineData = NOTHING;
const listeners = new Set<() => void>();

/** Puts the set in force for every scorer of this window and tells the readers. */
export function installDraftEngineData(data: DraftEngineData): void {
  if (data === installed) return;
  setMatchupTable(data.matchups);
  setTimingTable(data.timing);
  setPatchStrengthOverrides(data.strengths);
  installed = data;
  for (const listener of [...listeners]) listener();
}

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** The set in force; a reader re-renders when the owner installs another. */
export function useInstalledDraftEngineData(): DraftEngineData {
  return useSyncExternalStore(subscribe, () => installed);
}

export interface DraftEngineSources {
  archive: ArchiveEvidence | null;
  communityMatchups: MatchupTable | null;
  strengths: Readonly<Record<string, number>> | null;
}

const hasPairs = (table: MatchupTable | null): table is MatchupTable => !!table && table.pairs > 0;

/**
 * Builds the set from its sources and installs it whenever one of them changes; null sources mean
 * another owner installs (the frame, for the room it embeds). Answers the set in force.
 */
export function useDraftEngineData(sources: DraftEngineSources | null): DraftEngineData {
  const archive = sources?.archive ?? null;
  const community = sources?.communityMatchups ?? null;
  const strengths = sources?.strengths ?? null;
  // While the archive recomputes (null) the set in force stays.
  const data = useMemo((): DraftEngineData | null => {
    if (!archive) return null;
    const local = hasPairs(archive.matchups) ? archive.matchups : null;
    const merged = mergeMatchupTables(local, hasPairs(community) ? community : null);
    return { matchups: hasPairs(merged) ? merged : null, timing: archive.timing, strengths };
  }, [archive, community, strengths]);
  useEffect(() => {
    if (data) installDraftEngineData(data);
  }, [data]);
  return useInstalledDraftEngineData();
}
