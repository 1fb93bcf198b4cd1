// What the main window's draft page gets from the frame: the service's figures, the builds the
// archive taught for the draft's role, the lobby's evidence with the service's build aggregate and
// the champion-select snapshot.
import { useMemo } from "react";
import type { DraftState } from "../draft";
import { reconcileImportChecklist } from "../loadout/importChecklist";
import { useReleaseSmokeReport } from "../releaseSmoke";
import type { FrameFeeds } from "../feeds/useMainWindowFeeds";
import { learnedBuildsOf } from "../feeds/buildMemory";
import type { useLiveClientState } from "./useLiveClientState";

type Feeds = FrameFeeds;
type LiveClient = ReturnType<typeof useLiveClientState>;

export function useDraftPageInputs(feeds: Feeds, live: LiveClient) {
  const draftStats = useMemo(
    () => ({
      statsRows: feeds.championStats.rows,
      merged: feeds.mergedStats,
      mastery: feeds.mastery,
      personalChampions: feeds.personal.champions,
      threats: feeds.personalThreats,
    }),
    [
      feeds.championStats.rows,
      feeds.mergedStats,
      feeds.mastery,
      feeds.personal.champions,
      feeds.personalThreats,
    ],
  );
  // The draft room personalises its paths with what the archive taught for the draft's role.
  const draftLearned = useMemo(() => learnedBuildsOf(feeds.buildMemory), [feeds.buildMemory]);
  const serviceBuilds = feeds.championAggregate?.data ?? null;
  const draftEvidence = useMemo(
    () => ({ settled: feeds.evidenceSettled, communityMeta: feeds.communityMeta, serviceBuilds }),
    [feeds.evidenceSettled, feeds.communityMeta, serviceBuilds],
  );
  const inChampSelect = live.clientState === "champ-select";
  const snapshot = {
    draft: inChampSelect ? live.liveDraft : null,
    meta: inChampSelect ? live.phaseState : null,
    lockedId: live.phaseState?.localLocked ? live.selectedChampion : null,
    lobbySessionId: live.lobbySessionId,
  };
  return { draftStats, draftLearned, draftEvidence, snapshot };
}

/** The self-test reporter's "main" surface, with the import checklist reconciled for its lobby. */
export function useMainSmokeReport(
  releaseSmoke: boolean,
  draft: DraftState,
  feeds: Feeds,
  lobbySessionId: string | null,
): void {
  const smokeChecklist = useMemo(
    () =>
      releaseSmoke && lobbySessionId
        ? reconcileImportChecklist(lobbySessionId, feeds.chosenChampion, feeds.loadoutFingerprint)
        : null,
    [releaseSmoke, lobbySessionId, feeds.chosenChampion, feeds.loadoutFingerprint],
  );
  useReleaseSmokeReport("main", {
    draft,
    synergyMeta: feeds.synergyMeta,
    pool: feeds.poolRecommendation,
    selectedChampion: feeds.chosenChampion,
    loadoutFingerprint: feeds.loadoutFingerprint,
    checklist: smokeChecklist,
    sessionId: lobbySessionId,
  });
}
