// The data the main window's pages and the native HUD share, fetched or computed once per
// window. Each feed is one hook with its own cancel flag or scope; none stops another.
import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { useAccountBook, type AccountBookState } from "../account/useAccountBook";
import type { AccountService } from "../account/accountFlows";
import type { MatchRecord } from "../archive/recordTypes";
import { itemPrioritiesFor } from "../buildSets/itemPriorities";
import { loadoutPackages } from "../buildSets/packages";
import { bestDiscovery, communityAggregateOf } from "../buildSets/roomDiscovery";
import type { RecommendedPlan } from "../builds/adaptiveBuildPath";
import { draftPlayerChampion } from "../builds/draftEnemyContext";
import { chooseFinalBuildPath, type HudBuildSummary } from "../builds/finalBuildPaths";
import type { PatchStrength } from "../builds/patchStrength";
import { resolvePoolMode } from "../data/gameModes";
import { modeKeyOfGameMode } from "../data/queueCatalog";
import { canShowFinalBuild, type ChampSelectPhaseState, type DraftState } from "../draft";
import {
  archiveThreatList,
  mergeThreatLists,
  serviceThreatEntries,
  type ThreatEntry,
} from "../insights/threatList";
import { loadoutFingerprint } from "../loadout/itemSetPayload";
import type { AutoPushRequest, AutoPushResult } from "../loadout/pushLoadoutOnce";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import type { UserPrefs, RegionId } from "../prefs/userPrefs";
import { usePresenceDriver, type GameSession } from "../presence/presenceDriver";
import type { CompanionPath } from "../companion/companionModel";
import { companionPaths } from "../companion/companionPaths";
import {
  readActiveLoadout,
  readFinalBuildPath,
  watchActiveLoadout,
  watchFinalBuildPath,
  type ActiveLoadoutRecord,
} from "../sharedRecords/buildChoiceRecords";
import { loadChampionPool, type ChampionPool } from "../sharedRecords/sessionRecords";
import type { LiveClientState } from "../liveClient/liveClient";
import { learnedBuildsOf, useBuildMemory, type BuildMemory } from "./buildMemory";
import type { MatchFocusResult } from "../personal/focus";
import { useFocusResultFeed } from "./focusFeed";
import { useHudCsBaselineFeed, useHudModulesFeed, useHudRoleFeed, useHudRouteFeed } from "./hudFeeds";
import { useAutoPushFeed, useAutostartFeed, useBuildGuidanceFeed } from "./loadoutFeeds";
import { useRecommendationGate, useGatedValue } from "./recommendationGate";
import {
  tierRoleOf,
  useChampionStatsFeed,
  useMasteryFeed,
  usePatchNotesFeed,
  usePatchStrengthFeed,
  usePersonalStatsFeed,
  type ChampionStatsFeed,
  type MasteryMap,
  type PersonalStats,
  type StatsFeedService,
} from "./statsFeeds";
import { useDeferredDerivation } from "./useDeferredDerivation";
import { adviceToRecord, useAdviceRecordFeed } from "./adviceFeed";
import { useChampionAggregateFeed, type AggregateService } from "./championAggregateFeed";
import {
  adviceEntryOf,
  personalGamesOf,
  useBanSuggestions,
  useMergedStats,
  usePoolRecommendation,
} from "./draftAdvice";
import type { ChampionAggregateState } from "../personal/championAggregate";
import { useCoachingFeed, type CoachingFeed, type CoachingService } from "./coachingFeed";
import { dataPatchKey } from "../data/gamePatch";
import type { MatchupTable } from "../evidence/matchupTable";
import type { CommunityMeta, LobbyEvidenceBundle } from "../evidence";
import { accountsKeyOf } from "../synergy/synergySnapshot";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { UploadClient } from "./uploadService";
import type { UploadRunResult } from "../uploads/uploadResults";
import { useEvidenceFeed } from "./evidenceFeeds";
import { useSynergySnapshotFeed, useSynergyTableFeed } from "./synergyFeeds";
import { useUploadRunFeed, useUploadTickFeed } from "./uploadFeeds";
import { useUsageTelemetry, type TelemetryClient } from "../telemetry/useUsageTelemetry";
import { useRelicLoop } from "../powers/useRelicLoop";

export interface FeedInputs {
  desktop: boolean;
  page: string;
  clientState: LiveClientState;
  gameflowPhase: string | null;
  draft: DraftState;
  liveActive: boolean;
  phaseState: ChampSelectPhaseState | null;
  lobbySessionId: string | null;
  selectedChampion: string | null;
  gameSession: GameSession | null;
  dataPatch: string;
  records: readonly MatchRecord[];
  prefs: UserPrefs;
  t: (key: string) => string;
  /** The configured statistics service, or null. */
  service:
    | (StatsFeedService &
        AccountService &
        UploadClient &
        Partial<AggregateService> &
        Partial<TelemetryClient>)
    | null;
  /** The page language, for the relic rows' augment names. */
  locale?: string;
  loadDataVersion: () => Promise<string>;
  changePreferenceRegion(region: RegionId): void;
  moveArchiveOwner(from: string, to: string): Promise<number>;
  /** The statistics service's coaching reads, or null when it is not configured. */
  coachService?: CoachingService | null;
  /** The match the history page has expanded. */
  expandedMatchId?: string | null;
}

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
  /** The draft engine's ranked pool while the recommendation gate is open. */
  poolRecommendation: readonly ScoredCandidate[];
  /** The locked loadout's fingerprint, else that of the chosen option; null without one. */
  loadoutFingerprint: string | null;
  /** The personal threats (service over archive) the ban suggestions weigh, for the draft room. */
  personalThreats: ThreatEntry[] | null;
}

const NO_THREATS: ThreatEntry[] = [];
const DEFAULT_CHAMPION = "jinx";

function useActiveLoadout(sessionId: string | null, champion: string | null): ActiveLoadoutRecord | null {
  const [revision, setRevision] = useState(0);
  useEffect(() => watchActiveLoadout(() => setRevision((value) => value + 1)), []);
  return useMemo(() => {
    void revision;
    return readActiveLoadout(sessionId, champion);
  }, [sessionId, champion, revision]);
}

export function useMainWindowFeeds(inputs: FeedInputs): FrameFeeds {
  const { desktop, page, clientState, draft, prefs, service, dataPatch, records, t } = inputs;
  const tierRole = tierRoleOf(draft.playerRole);

  useHudRoleFeed(draft.playerRole);
  useHudModulesFeed(desktop, prefs.onboardingDone);
  useHudRouteFeed(desktop, t);
  useUsageTelemetry(service?.postTelemetry ? (service as TelemetryClient) : null, prefs.shareTelemetry, page);
  useRelicLoop(desktop, inputs.gameflowPhase, inputs.locale ?? "en", t);

  const account = useAccountBook({
    service,
    preferenceRegion: prefs.region,
    changePreferenceRegion: inputs.changePreferenceRegion,
    moveArchiveOwner: inputs.moveArchiveOwner,
  });
  const linked = account.linked !== null;

  const championStats = useChampionStatsFeed(service, tierRole, prefs.region, inputs.loadDataVersion);
  const patchStrength = usePatchStrengthFeed(service, inputs.loadDataVersion);
  const personal = usePersonalStatsFeed(service, linked, account.ownId, tierRole, prefs.region);
  const mastery = useMasteryFeed(service, linked, account.ownId, prefs.region);
  const [championPool] = useState(loadChampionPool);
  useAutostartFeed(desktop, prefs.autoStartWithSystem);

  const gateOpen = useRecommendationGate({ desktop, liveActive: inputs.liveActive, page, clientState });
  const mergedStats = useMergedStats(championStats.rows);
  const poolRecommendation = usePoolRecommendation(
    { gateOpen, draft, championPool, mastery, metaBias: prefs.metaBias },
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

  const gameMode = resolvePoolMode(draft.modeKey ?? null, draft.isAram, null);
  const patchKey = dataPatchKey(dataPatch);
  const uploadTick = useUploadTickFeed(prefs.shareAnonMeta);
  const uploadResult = useUploadRunFeed(records, prefs.shareAnonMeta, service, patchKey, uploadTick);
  const evidence = useEvidenceFeed({
    client: service,
    patchKey,
    gameMode,
    draft,
    liveStats: championStats.rows,
    sessionId: inputs.liveActive ? inputs.lobbySessionId : null,
  });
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
    evidence.matchupMeta,
  );
  const buildMemory = useBuildMemory(records, dataPatch, gameMode, draft.playerRole, records.length > 0);
  const buildMemoryAllRoles = useBuildMemory(records, dataPatch, gameMode, null, records.length > 0);
  const patchNotes = usePatchNotesFeed(service, page, dataPatch);

  // The draft room's locked loadout for this lobby wins over the first package of the engine.
  const lockedLoadout = useActiveLoadout(inputs.lobbySessionId, inputs.selectedChampion);
  const computePackages = useCallback(() => loadoutPackages(chosenChampion, draft), [chosenChampion, draft]);
  const packages = useGatedValue(gateOpen, computePackages, []);
  const buildPaths = useMemo(() => companionPaths(packages), [packages]);
  const storedPathId = useSyncExternalStore(watchFinalBuildPath, () => readFinalBuildPath(chosenChampion));
  const chosenPath = chooseFinalBuildPath(buildPaths, storedPathId);
  const option = (lockedLoadout?.option ?? chosenPath?.option ?? packages[0] ?? null) as {
    build?: RecommendedPlan & { name?: string };
    rune?: AutoPushRequest["rune"];
    skillOrder?: AutoPushRequest["skillOrder"];
    summoners?: [string, string];
    labelKey?: string;
  } | null;

  const draftPageHandles = page === "draft" && clientState === "champ-select";
  const pickLockedWithFinalBuild = canShowFinalBuild(inputs.liveActive ? draft : null, inputs.phaseState);
  const pushAllowed =
    desktop &&
    prefs.autoPushLoadout &&
    !draftPageHandles &&
    inputs.liveActive &&
    pickLockedWithFinalBuild &&
    lockedLoadout !== null &&
    inputs.lobbySessionId !== null &&
    !!option?.build &&
    !!option.rune &&
    // The push waits until the population aggregate has settled in some window.
    championAggregate !== null &&
    !championAggregate.blocking;
  // The same priorities and discovery the draft room's own import would send.
  const pushPriorities = useMemo(
    () => (pushAllowed ? itemPrioritiesFor(chosenChampion, draft) : null),
    [pushAllowed, chosenChampion, draft],
  );
  const pushDiscovery = useMemo(
    () =>
      pushAllowed
        ? bestDiscovery(
            learnedBuildsOf(buildMemory),
            communityAggregateOf(evidence.communityMeta),
            chosenChampion,
            draft.playerRole ?? null,
          )
        : null,
    [pushAllowed, buildMemory, evidence.communityMeta, chosenChampion, draft.playerRole],
  );
  const autoPushNote = useAutoPushFeed(
    pushAllowed
      ? {
          sessionId: inputs.lobbySessionId,
          champion: chosenChampion,
          mode: draft.modeKey ?? "sr",
          build: option!.build!,
          rune: option!.rune!,
          skillOrder: option!.skillOrder ?? null,
          itemPriorities: pushPriorities,
          opDiscovery: pushDiscovery,
          summoners: option!.summoners ?? null,
          flashKey: prefs.flashKey,
          populationKey: championAggregate?.key ?? null,
        }
      : null,
  );

  const fingerprint = useMemo(
    () =>
      lockedLoadout?.fingerprint ??
      (option
        ? loadoutFingerprint({
            champion: chosenChampion,
            build: option.build,
            rune: option.rune,
            skillOrder: option.skillOrder,
            summoners: option.summoners,
            flashKey: prefs.flashKey,
          })
        : null),
    [lockedLoadout, option, chosenChampion, prefs.flashKey],
  );

  const owner = account.linked?.puuid ?? null;
  const loadoutId = lockedLoadout?.pathId ?? chosenPath?.pathId ?? null;
  const personalGames = personalGamesOf(buildMemory, chosenChampion);
  const adviceEntry = useMemo(
    () =>
      adviceEntryOf({
        lobbySessionId: inputs.lobbySessionId,
        owner,
        draft,
        dataPatch,
        champion: chosenChampion,
        loadoutId,
        option,
        pool: poolRecommendation,
        bans: banSuggestions,
        merged: mergedStats,
        personalGames,
      }),
    [
      inputs.lobbySessionId,
      owner,
      draft,
      dataPatch,
      chosenChampion,
      loadoutId,
      option,
      poolRecommendation,
      banSuggestions,
      mergedStats,
      personalGames,
    ],
  );
  useAdviceRecordFeed(
    adviceToRecord(
      {
        desktop,
        liveLobby: inputs.liveActive,
        draftPageHandles,
        pickLockedWithFinalBuild,
        activeLoadoutExists: lockedLoadout !== null,
      },
      adviceEntry,
    ),
  );

  const enemyContext = useMemo(
    () => ({
      modeKey: draft.modeKey ?? null,
      enemyChampions: draft.enemyTeam.map((slot) => slot.champion).filter((id): id is string => !!id),
      enemyTags: draft.enemyTags,
    }),
    [draft.modeKey, draft.enemyTeam, draft.enemyTags],
  );
  const buildGuidance = useBuildGuidanceFeed({
    desktop,
    champion: chosenChampion,
    build: option?.build ?? null,
    pathId: lockedLoadout ? lockedLoadout.pathId : (chosenPath?.pathId ?? null),
    pathLabel: option?.labelKey ? t(option.labelKey) : "",
    clientSetLabel: t("finalBuild.clientSet"),
    gameflowPhase: inputs.gameflowPhase,
    modeKey: draft.modeKey ?? "sr",
    enemyContext,
  });

  const coaching = useCoachingFeed({
    service: inputs.coachService ?? null,
    page,
    linkedPuuid: account.linked?.puuid ?? null,
    region: prefs.region,
    role: draft.playerRole,
    records: activeRecords.length > 0 ? activeRecords : records,
    expandedMatchId: inputs.expandedMatchId ?? null,
  });

  const accountPuuids = account.book.accounts.map((entry) => entry.puuid).join("|");
  const accountsKey = useMemo(() => accountsKeyOf(accountPuuids.split("|")), [accountPuuids]);
  const archiveSynergy = useSynergySnapshotFeed({ records, patchKey, gameMode, accountsKey });
  const synergyMeta = useSynergyTableFeed(archiveSynergy, evidence.globalSynergy);

  return {
    account,
    championStats,
    patchStrength,
    personal,
    mastery,
    championPool,
    archiveThreats,
    buildMemory,
    buildMemoryAllRoles,
    patchNotes,
    chosenChampion,
    gateOpen,
    autoPushNote,
    buildGuidance,
    buildPaths,
    selectedPathId: chosenPath?.pathId ?? null,
    focusResult,
    championAggregate,
    coaching,
    uploadResult,
    communityMeta: evidence.communityMeta,
    matchupMeta: evidence.matchupMeta,
    lobbyBundle: evidence.lobbyBundle,
    evidenceSettled: evidence.settled,
    synergyMeta,
    poolRecommendation,
    loadoutFingerprint: fingerprint,
    personalThreats: threats,
  };
}
