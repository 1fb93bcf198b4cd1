// The service evidence row: community meta, global synergy and global matchups. During champion
// select the first window with all three settled claims a lobby bundle, and every window then
// computes from that one bundle, so the main window and the draft window agree.
import { useEffect, useMemo, useRef } from "react";
import type { MatchupTable } from "../evidence/matchupTable";
import type { StatRow } from "../evidence/statsMerge";
import type { DraftState } from "../draft";
import {
  allSettled,
  claimLobbyEvidence,
  communityKey,
  statusRevision,
  useCommunityMeta,
  useGlobalMatchups,
  useGlobalSynergy,
  useLobbyEvidence,
  usePinnedLobbyEvidence,
  type CommunityMeta,
  type CommunityMetaState,
  type LobbyEvidenceBundle,
  type LobbyEvidenceValue,
} from "../evidence";
import { planLobbyQueries } from "../evidence/lobbyQueryPlan";
import type { SynergyAggregate } from "../synergy/synergyTypes";

export interface EvidenceFeedInputs {
  /** The statistics client, or null when no service is configured. */
  client: object | null;
  patchKey: string;
  gameMode: string;
  draft: DraftState;
  liveStats: readonly unknown[];
  /** The lobby session id while a live draft is in champion select or in game, else null. */
  sessionId: string | null;
}

export interface EvidenceFeed {
  communityMeta: CommunityMeta | null;
  matchupMeta: MatchupTable | null;
  globalSynergy: SynergyAggregate | null;
  /** The session's stored bundle when it belongs to the current patch and mode. */
  lobbyBundle: LobbyEvidenceBundle | null;
  pinned: boolean;
  /**
   * Whether the lobby's evidence will not change any more: no lobby, a pinned bundle, or loads that
   * ended without anything another window could still claim for the lobby.
   */
  settled: boolean;
}

const NO_EVIDENCE: LobbyEvidenceValue = Object.freeze({
  communityMeta: null,
  globalMatchupMeta: null,
  globalSynergyMeta: null,
});

function pinnedCommunity(bundle: LobbyEvidenceBundle | null): CommunityMetaState | null {
  if (!bundle) return null;
  return {
    data: bundle.value.communityMeta,
    status: bundle.communityStatus,
    revision: bundle.communityRevision,
    key: bundle.contextKey,
  };
}

export function useEvidenceFeed(inputs: EvidenceFeedInputs): EvidenceFeed {
  const { client, patchKey, gameMode, draft, sessionId } = inputs;
  const contextKey = communityKey(patchKey, gameMode);
  const stored = useLobbyEvidence(sessionId);
  const bundle = stored && contextKey !== null && stored.contextKey === contextKey ? stored : null;
  const pinnedState = useMemo(() => pinnedCommunity(bundle), [bundle]);
  const community = useCommunityMeta(
    client as Parameters<typeof useCommunityMeta>[0],
    patchKey,
    gameMode,
    client !== null,
    pinnedState,
  );

  const sr = gameMode === "sr" && patchKey !== "";
  const playerRole = draft.playerRole;
  const lanesKey = JSON.stringify(
    [draft.allyTeam, draft.enemyTeam].map((team) => team.map((s) => [s.lane, s.champion])),
  );
  const plan = useMemo(
    () =>
      sr
        ? planLobbyQueries({
            currentPatch: patchKey,
            draft: { playerRole, allyTeam: draft.allyTeam, enemyTeam: draft.enemyTeam },
            liveStats: inputs.liveStats as readonly StatRow[],
          })
        : { synergies: [], matchups: [] },
    // The lanes key names the teams' seats; new arrays with equal seats keep the plan.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [sr, patchKey, playerRole, lanesKey, inputs.liveStats],
  );
  const cohort = bundle?.cohortRevision;
  const synergyQueries = useMemo(
    () => (cohort ? plan.synergies.map((query) => ({ ...query, baseRevision: cohort })) : plan.synergies),
    [plan, cohort],
  );
  const synergy = useGlobalSynergy(client, synergyQueries, client !== null && sr, sessionId);
  const matchupBase = cohort ?? (synergy.status === "ready" ? synergy.revision : null);
  const matchupQueries = useMemo(
    () => (matchupBase ? plan.matchups.map((query) => ({ ...query, baseRevision: matchupBase })) : []),
    [plan, matchupBase],
  );
  const matchups = useGlobalMatchups(
    client,
    matchupQueries,
    client !== null && sr && !!matchupBase,
    sessionId,
  );

  // The claim reads the newest data through a ref: its trigger is the settled revisions alone.
  const latest = useRef({ community, synergy, matchups });
  useEffect(() => {
    latest.current = { community, synergy, matchups };
  });
  const coverageKey = [...synergy.coverage, ...matchups.coverage].join(",");
  const claimable =
    sessionId !== null &&
    contextKey !== null &&
    allSettled([community.status, synergy.status, matchups.status]) &&
    synergy.status === "ready" &&
    matchups.status === "ready" &&
    synergy.revision !== null &&
    synergy.revision === matchups.revision &&
    synergy.data !== null &&
    matchups.data !== null;
  useEffect(() => {
    if (!claimable || sessionId === null || contextKey === null) return;
    const now = latest.current;
    const ready = now.community.status === "ready";
    void claimLobbyEvidence({
      sessionId,
      contextKey,
      cohortRevision: now.synergy.revision as string,
      communityStatus: ready ? "ready" : "missing",
      communityRevision: ready ? now.community.revision : null,
      communityMeta: ready ? now.community.data : null,
      globalMatchupMeta: now.matchups.data,
      globalSynergyMeta: now.synergy.data,
    });
  }, [claimable, sessionId, contextKey, community.revision, community.status, synergy.revision, coverageKey]);

  const liveValue = useMemo<LobbyEvidenceValue>(
    () => ({
      communityMeta: community.data,
      globalMatchupMeta: matchups.data,
      globalSynergyMeta: synergy.data,
    }),
    [community.data, matchups.data, synergy.data],
  );
  const liveCoverage = useMemo(() => coverageKey.split(",").filter(Boolean), [coverageKey]);
  const pin = usePinnedLobbyEvidence({
    sessionId,
    terminal: bundle !== null,
    revision:
      bundle?.bundleRevision ??
      statusRevision([
        { key: "community", status: community.status, revision: community.revision },
        { key: "matchup", status: matchups.status, revision: matchups.revision },
        { key: "synergy", status: synergy.status, revision: synergy.revision },
      ]),
    value: bundle ? bundle.value : liveValue,
    fallbackValue: NO_EVIDENCE,
    coverage: bundle ? bundle.coverage : liveCoverage,
  });
  const readyPair =
    synergy.status === "ready" &&
    matchups.status === "ready" &&
    synergy.revision !== null &&
    synergy.revision === matchups.revision;
  const settled =
    sessionId === null ||
    pin.pinned ||
    (allSettled([community.status, synergy.status, matchups.status]) && bundle === null && !readyPair);
  // Outside a lobby there is nothing to agree on with another window: the live values serve.
  const value = sessionId === null ? liveValue : (pin.value as LobbyEvidenceValue);
  return {
    communityMeta: value.communityMeta,
    matchupMeta: value.globalMatchupMeta,
    globalSynergy: value.globalSynergyMeta,
    lobbyBundle: bundle,
    pinned: pin.pinned,
    settled,
  };
}
