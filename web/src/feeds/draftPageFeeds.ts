// The draft engine's work for the draft page and the HUD: the ranked pool behind the recommendation
// gate, the champion the window is about, its population aggregate, the lobby's evidence, the
// threats and the ban suggestions; and the presence and CS baseline that follow the champion.
import { useCallback, useMemo, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { draftPlayerChampion } from "../builds/draftEnemyContext";
import { resolvePoolMode } from "../data/gameModes";
import { modeKeyOfGameMode } from "../data/queueCatalog";
import {
  archiveThreatList,
  mergeThreatLists,
  serviceThreatEntries,
  type ThreatEntry,
} from "../insights/threatList";
import { usePresenceDriver } from "../presence/presenceDriver";
import { loadChampionPool } from "../sharedRecords/sessionRecords";
import { useFocusResultFeed } from "./focusFeed";
import { useHudCsBaselineFeed } from "./hudFeeds";
import { useRecommendationGate } from "./recommendationGate";
import { tierRoleOf } from "./statsFeeds";
import { useDeferredDerivation } from "./useDeferredDerivation";
import { useChampionAggregateFeed, type AggregateService } from "./championAggregateFeed";
import { useBanSuggestions, useMergedStats, usePoolRecommendation } from "./draftAdvice";
import { dataPatchKey } from "../data/gamePatch";
import { useEvidenceFeed } from "./evidenceFeeds";
import { useArchiveEvidence, useDraftEngineData } from "./draftEngineData";
import { useUploadRunFeed, useUploadTickFeed } from "./uploadFeeds";
import type { useAccountStatsFeeds } from "./accountStatsFeeds";
import type { FeedInputs } from "./feedInputs";

const NO_THREATS: ThreatEntry[] = [];
const DEFAULT_CHAMPION = "jinx";

export type DraftPageFeeds = ReturnType<typeof useDraftPageFeeds>;

export function useDraftPageFeeds(inputs: FeedInputs, stats: ReturnType<typeof useAccountStatsFeeds>) {
  const { desktop, page, clientState, draft, prefs, service, dataPatch, records } = inputs;
  const { account, championStats, personal, mastery } = stats;
  const tierRole = tierRoleOf(draft.playerRole);
  const [championPool] = useState(loadChampionPool);
  const gateOpen = useRecommendationGate({ desktop, liveActive: inputs.liveActive, page, clientState });
  const gameMode = resolvePoolMode(draft.modeKey ?? null, draft.isAram, null);
  const patchKey = dataPatchKey(dataPatch);
  const evidence = useEvidenceFeed({
    client: service,
    patchKey,
    gameMode,
    draft,
    liveStats: championStats.rows,
    sessionId: inputs.liveActive ? inputs.lobbySessionId : null,
  });
  // The frame owns this window's engine tables; the draft room it embeds reads them. They load with
  // the engine: once the draft page shows, a draft goes live or the gate opens.
  const engineWanted = gateOpen || page === "draft" || inputs.liveActive;
  const archiveEvidence = useArchiveEvidence(records, gameMode, patchKey, engineWanted);
  const engineTables = useDraftEngineData({
    archive: archiveEvidence,
    communityMatchups: evidence.matchupMeta,
    strengths: stats.patchStrength?.strength ?? null,
  });
  const mergedStats = useMergedStats({
    live: championStats.rows,
    archiveMeta: archiveEvidence?.meta ?? null,
    communityMeta: evidence.communityMeta,
    role: draft.playerRole,
    patch: patchKey,
  });
  const poolRecommendation = usePoolRecommendation(
    { gateOpen, draft, championPool, mastery, metaBias: prefs.metaBias, tables: engineTables },
    mergedStats,
  );
  // In a match the roster names the player's champion even when champion select was not followed.
  const chosenChampion =
    (clientState === "in-game"
      ? draftPlayerChampion(draft, inputs.selectedChampion)
      : inputs.selectedChampion) ??
    poolRecommendation[0]?.adc ??
    DEFAULT_CHAMPION;
  const championAggregate = useChampionAggregateFeed({
    champion: chosenChampion,
    role: draft.playerRole,
    tierRole,
    dataPatch,
    mode: draft.modeKey ?? "sr",
    region: prefs.region,
    service: service?.getBuildAggregates ? (service as AggregateService) : null,
  });

  usePresenceDriver({
    inShell: desktop,
    enabled: prefs.discordPresence,
    phase: clientState,
    session: inputs.gameSession,
    champion: chosenChampion,
    role: draft.playerRole,
    region: prefs.region,
    patch: dataPatch,
  });

  const activeRecords = useMemo(
    () => records.filter((record) => record.owner === account.ownId),
    [records, account.ownId],
  );
  const threatSource = activeRecords.length > 0 ? activeRecords : records;
  const liveMode = modeKeyOfGameMode(inputs.gameSession?.mode) ?? draft.modeKey ?? "sr";
  useHudCsBaselineFeed(desktop && clientState === "in-game", threatSource, liveMode);
  const focusResult = useFocusResultFeed(records);
  const computeThreats = useCallback(
    (list: readonly MatchRecord[]) => archiveThreatList(list, draft.playerRole),
    [draft.playerRole],
  );
  const archiveThreats = useDeferredDerivation(
    threatSource,
    draft.playerRole,
    computeThreats,
    NO_THREATS,
    32,
  );

  const uploadTick = useUploadTickFeed(prefs.shareAnonMeta);
  const uploadResult = useUploadRunFeed(records, prefs.shareAnonMeta, service, patchKey, uploadTick);
  const threats = useMemo(
    () => mergeThreatLists(serviceThreatEntries(personal.threats), archiveThreats),
    [personal.threats, archiveThreats],
  );
  const banSuggestions = useBanSuggestions(
    gateOpen,
    draft,
    chosenChampion,
    mergedStats,
    threats,
    engineTables.matchups,
  );
  return {
    championPool,
    gateOpen,
    mergedStats,
    engineTables,
    poolRecommendation,
    chosenChampion,
    championAggregate,
    activeRecords,
    focusResult,
    archiveThreats,
    gameMode,
    patchKey,
    uploadResult,
    evidence,
    threats,
    banSuggestions,
  };
}
