// The data the main window's pages and the native HUD share, fetched or computed once per
// window. Each feed is one hook with its own cancel flag or scope; none stops another.
import { useMemo } from "react";
import { getCurrentRankedStats } from "../api/leagueClient";
import { type AccountBookState } from "../account/useAccountBook";
import { type HudBuildSummary } from "../builds/finalBuildPaths";
import type { PatchStrength } from "../builds/patchStrength";
import { type ThreatEntry } from "../insights/threatList";
import type { AutoPushResult } from "../loadout/pushLoadoutOnce";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import type { CompanionPath } from "../companion/companionModel";
import { type ChampionPool } from "../sharedRecords/sessionRecords";
import { useBuildMemory, type BuildMemory } from "./buildMemory";
import type { MatchFocusResult } from "../personal/focus";
import { usePatchNotesFeed, type ChampionStatsFeed, type MasteryMap, type PersonalStats } from "./statsFeeds";
import type { ChampionAggregateState } from "../personal/championAggregate";
import { useCoachingFeed, type CoachingFeed } from "./coachingFeed";
import type { MatchupTable } from "../evidence/matchupTable";
import type { StatRow } from "../evidence/statsMerge";
import type { CommunityMeta, LobbyEvidenceBundle } from "../evidence";
import { accountsKeyOf } from "../synergy/synergySnapshot";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { UploadRunResult } from "../uploads/uploadResults";
import { useSynergySnapshotFeed, useSynergyTableFeed } from "./synergyFeeds";
import { useAccountStatsFeeds } from "./accountStatsFeeds";
import { useCompanionFeeds } from "./companionFeeds";
import { useDraftPageFeeds } from "./draftPageFeeds";
import { useWindowServiceFeeds } from "./windowFeeds";
import type { FeedInputs } from "./feedInputs";

export type { FeedInputs } from "./feedInputs";

export interface FrameFeeds {
  account: AccountBookState;
  championStats: ChampionStatsFeed;
  patchStrength: PatchStrength | null;
  personal: PersonalStats;
  mastery: MasteryMap | null;
  championPool: ChampionPool;
  archiveThreats: ThreatEntry[];
  buildMemory: BuildMemory;
  buildMemoryAllRoles: BuildMemory;
  patchNotes: unknown;
  chosenChampion: string;
  gateOpen: boolean;
  autoPushNote: AutoPushResult | null;
  buildGuidance: HudBuildSummary | null;
  /** The packages as named build paths, and the one the player chose, for the in-game companion. */
  buildPaths: CompanionPath[];
  selectedPathId: string | null;
  focusResult: MatchFocusResult | null;
  /** The chosen champion's population aggregate through the shared gate. */
  championAggregate: ChampionAggregateState | null;
  coaching: CoachingFeed;
  uploadResult: UploadRunResult | null;
  /** Service evidence; during champion select the lobby's pinned bundle, shared by every window. */
  communityMeta: CommunityMeta | null;
  matchupMeta: MatchupTable | null;
  lobbyBundle: LobbyEvidenceBundle | null;
  /** Whether the lobby's evidence has settled; the draft room's imports wait for it. */
  evidenceSettled: boolean;
  /** The community's synergy over the archive's (snapshot or own), as the draft engine scores it. */
  synergyMeta: SynergyAggregate;
  /** Community, live and archive statistics merged for the data patch and the player's seat. */
  mergedStats: StatRow[] | null;
  /** The draft engine's ranked pool while the recommendation gate is open. */
  poolRecommendation: readonly ScoredCandidate[];
  /** The locked loadout's fingerprint, else that of the chosen option; null without one. */
  loadoutFingerprint: string | null;
  /** The personal threats (service over archive) the ban suggestions weigh, for the draft room. */
  personalThreats: ThreatEntry[] | null;
}

export function useMainWindowFeeds(inputs: FeedInputs): FrameFeeds {
  const { page, draft, service, dataPatch, records, prefs } = inputs;
  useWindowServiceFeeds(inputs);
  const stats = useAccountStatsFeeds(inputs);
  const { account } = stats;
  const draftFeeds = useDraftPageFeeds(inputs, stats);
  const { gameMode, patchKey, activeRecords, evidence } = draftFeeds;
  const buildMemory = useBuildMemory(records, dataPatch, gameMode, draft.playerRole, records.length > 0);
  const buildMemoryAllRoles = useBuildMemory(records, dataPatch, gameMode, null, records.length > 0);
  const patchNotes = usePatchNotesFeed(service, page, dataPatch);
  const companion = useCompanionFeeds(inputs, draftFeeds, buildMemory, account.linked?.puuid ?? null);

  const coaching = useCoachingFeed({
    service: inputs.coachService ?? null,
    page,
    linkedPuuid: account.linked?.puuid ?? null,
    region: prefs.region,
    role: draft.playerRole,
    records: activeRecords.length > 0 ? activeRecords : records,
    expandedMatchId: inputs.expandedMatchId ?? null,
    clientRanked: getCurrentRankedStats,
  });

  const accountPuuids = account.book.accounts.map((entry) => entry.puuid).join("|");
  const accountsKey = useMemo(() => accountsKeyOf(accountPuuids.split("|")), [accountPuuids]);
  const archiveSynergy = useSynergySnapshotFeed({ records, patchKey, gameMode, accountsKey });
  const synergyMeta = useSynergyTableFeed(archiveSynergy, evidence.globalSynergy);

  return {
    ...stats,
    championPool: draftFeeds.championPool,
    archiveThreats: draftFeeds.archiveThreats,
    buildMemory,
    buildMemoryAllRoles,
    patchNotes,
    chosenChampion: draftFeeds.chosenChampion,
    gateOpen: draftFeeds.gateOpen,
    ...companion,
    focusResult: draftFeeds.focusResult,
    championAggregate: draftFeeds.championAggregate,
    coaching,
    uploadResult: draftFeeds.uploadResult,
    communityMeta: evidence.communityMeta,
    matchupMeta: evidence.matchupMeta,
    lobbyBundle: evidence.lobbyBundle,
    evidenceSettled: evidence.settled,
    synergyMeta,
    mergedStats: draftFeeds.mergedStats,
    poolRecommendation: draftFeeds.poolRecommendation,
    personalThreats: draftFeeds.threats,
  };
}
