// The main window: all page state lives here; pages get what they need as properties.
import { Suspense, useCallback, useEffect, useMemo, useRef, useState } from "react";
import { accountsKeyOf, useArchive, type ArchiveAccount } from "../archive/useArchive";
import { setPhaseSeconds } from "../champSelect/phaseTimer";
import { DataSyncIndicator } from "../components/DataSyncIndicator";
import { gamePatchLabel } from "../data/gamePatch";
import type { ChampSelectPhaseState, DraftState } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { AccountLinkForm } from "./AccountLinkForm";
import { lookupRiotIdByPuuid } from "../account/accountFlows";
import { DEMO_PUUID } from "../account/useAccountBook";
import type { ClientAccount } from "../account/accountFlows";
import { moveOwnerMatches } from "../archive/matchStore";
import { reconcileImportChecklist } from "../loadout/importChecklist";
import {
  USER_PREFS_KEY,
  loadUserPrefs,
  saveUserPrefs,
  type RegionId,
  type UserPrefs,
} from "../prefs/userPrefs";
import type { GameSession } from "../presence/presenceDriver";
import { useReleaseSmokeEnabled, useReleaseSmokeReport } from "../releaseSmoke";
import { loadOverlayPrefs } from "../sharedRecords/overlayPrefs";
import { loadStaticData } from "../staticData/loader";
import { isDesktopShell } from "../shell/presence";
import { bootChampionData } from "../staticData/championSync";
import { subscribeDataSync } from "../staticData/syncStatus";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { UpdateBanner } from "./UpdateBanner";
import { WhatsNewDialog } from "./WhatsNewDialog";
import { APP_VERSION } from "../update/updateClient";
import { CommandPalette } from "./CommandPalette";
import { DraftPage } from "./DraftPage";
import { effectiveDraft, readSelectedRole } from "../liveClient/effectiveDraft";
import { useMainWindowFeeds } from "../feeds/useMainWindowFeeds";
import { learnedBuildsOf } from "../feeds/buildMemory";
import { createLivePollMemory, startLiveClientPoll, type LiveClientState } from "../liveClient/liveClient";
import type { PageId } from "../components/navGroups";
import { PAGE_COMPONENTS, PageLoadingFallback } from "./pages";
import { ShellLayout } from "./ShellLayout";
import { useOwnPuuid } from "./useOwnPuuid";
import { useHomeInputs } from "./homeInputs";
import { useHistoryPanels } from "./historyPanels";

const statsService = statsServiceConfigured ? maker_api : null;

export const INITIAL_DATA_PATCH = "26.13";

function setStatsRegion(region: string): void {
  try {
    maker_api.setRegion(region);
  } catch (error) {
    console.warn("[App] region not applied", error);
  }
}

export function AppShell() {
  const { t, locale } = useI18n();
  const desktop = isDesktopShell();
  const [page, setPage] = useState<PageId>("home");
  const [openSignal, setOpenSignal] = useState(0);
  const [historyFocus, setHistoryFocus] = useState<string | null>(null);
  const [expandedMatch, setExpandedMatch] = useState<string | null>(null);
  const [dataPatch, setDataPatch] = useState(INITIAL_DATA_PATCH);
  const dataPatchRef = useRef(dataPatch);
  const [selectedChampion, setSelectedChampion] = useState<string | null>(null);
  const [liveDraft, setLiveDraft] = useState<DraftState | null>(null);
  const [phaseState, setPhaseState] = useState<ChampSelectPhaseState | null>(null);
  const [gameflowPhase, setGameflowPhase] = useState<string | null>(null);
  const [clientState, setClientState] = useState<LiveClientState>(
    desktop ? "client-closed" : "browser-preview",
  );
  const [, setSessionId] = useState(() => (desktop ? `idle-${Date.now()}` : "demo-front-to-back-vs-poke"));
  const [lobbySessionId, setLobbySessionId] = useState<string | null>(null);
  const [gameSession, setGameSession] = useState<GameSession | null>(null);
  const [pollMemory] = useState(createLivePollMemory);
  const clientAccountRef = useRef<(account: ClientAccount) => Promise<void>>(async () => {});
  const [selectedRole] = useState(readSelectedRole);
  const [prefs, setPrefs] = useState<UserPrefs>(loadUserPrefs);
  const youLabel = t("bar.you");
  const youLabelRef = useRef(youLabel);
  useEffect(() => {
    youLabelRef.current = youLabel;
  }, [youLabel]);

  const updateDataPatch = useCallback((version: string) => {
    dataPatchRef.current = version;
    setDataPatch(version);
  }, []);

  useEffect(() => setStatsRegion(prefs.region), [prefs.region]);

  // Another window's save reaches this one through the storage event.
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === USER_PREFS_KEY) setPrefs(loadUserPrefs());
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);

  // The champion data sync starts with the frame: its boot answers the version in use (cache or
  // built-in) and starts the download check; each later champion update reports its version.
  useEffect(() => {
    let mounted = true;
    bootChampionData().then(
      (state) => {
        if (mounted) updateDataPatch(state.version);
      },
      (error: unknown) => console.warn("[App] static data did not start", error),
    );
    return () => {
      mounted = false;
    };
  }, [updateDataPatch]);

  useEffect(
    () =>
      subscribeDataSync((status) => {
        if (status.phase === "updated" && status.slice === "champions" && status.version) {
          updateDataPatch(status.version);
        }
      }),
    [updateDataPatch],
  );

  const showPage = useCallback((next: PageId) => {
    setPage(next);
    setHistoryFocus(null);
  }, []);

  useEffect(() => {
    if (!desktop) return;
    return startLiveClientPoll(
      {
        patchVersion: () => dataPatchRef.current,
        youLabel: () => youLabelRef.current,
        setPhase: setGameflowPhase,
        setClientState,
        setDraft: setLiveDraft,
        setPhaseState,
        setSelectedChampion,
        setSessionId,
        setLobbySessionId,
        setPhaseSeconds,
        showPage: (next) => setPage(next),
        setGameSession,
        loadingScreenEnabled: () => loadOverlayPrefs().loadingScreen,
        onClientAccount: (account) => clientAccountRef.current(account),
        lookupRiotId: (puuid) => lookupRiotIdByPuuid(puuid, statsService),
      },
      {},
      pollMemory,
    );
    // A language change restarts the loop so the "You" label follows at the next round.
  }, [desktop, t, pollMemory]);

  const draft = useMemo(
    () =>
      effectiveDraft({ liveDraft, clientState, desktop, patchVersion: dataPatch, selectedRole, youLabel }),
    [liveDraft, clientState, desktop, dataPatch, selectedRole, youLabel],
  );
  const liveActive = liveDraft !== null && (clientState === "champ-select" || clientState === "in-game");
  const ownPuuid = useOwnPuuid(desktop, clientState);
  const [syncAccounts, setSyncAccounts] = useState<readonly ArchiveAccount[]>([]);
  // The self-test's built-in session is a live draft that no client account stands behind: the
  // archive is read all the same, or the reports would never carry synergy evidence.
  const releaseSmoke = useReleaseSmokeEnabled();
  const archive = useArchive({
    accounts: syncAccounts,
    provider: maker_api,
    puuid: ownPuuid ?? (releaseSmoke ? DEMO_PUUID : null),
    enabled: !liveActive && (!statsServiceConfigured || ownPuuid !== null),
    paced: statsServiceConfigured,
    retainData: releaseSmoke || (!liveActive && page !== "draft"),
  });
  const changePreferenceRegion = useCallback((region: RegionId) => setPrefs(saveUserPrefs({ region })), []);
  const changePrefs = useCallback(
    (next: UserPrefs) => setPrefs(saveUserPrefs(next as UserPrefs & Record<string, unknown>)),
    [],
  );
  const feeds = useMainWindowFeeds({
    desktop,
    page,
    clientState,
    gameflowPhase,
    draft,
    liveActive,
    phaseState,
    lobbySessionId,
    selectedChampion,
    gameSession,
    dataPatch,
    records: archive.matches,
    prefs,
    t,
    locale,
    service: statsService,
    loadDataVersion: loadStaticData,
    changePreferenceRegion,
    moveArchiveOwner: moveOwnerMatches,
    coachService: statsService,
    expandedMatchId: expandedMatch,
  });
  const draftStats = useMemo(
    () => ({
      statsRows: feeds.championStats.rows,
      mastery: feeds.mastery,
      personalChampions: feeds.personal.champions,
      threats: feeds.personalThreats,
    }),
    [feeds.championStats.rows, feeds.mastery, feeds.personal.champions, feeds.personalThreats],
  );
  // The draft room personalises its paths with what the archive taught for the draft's role.
  const draftLearned = useMemo(() => learnedBuildsOf(feeds.buildMemory), [feeds.buildMemory]);
  const draftEvidence = useMemo(
    () => ({ settled: feeds.evidenceSettled, communityMeta: feeds.communityMeta }),
    [feeds.evidenceSettled, feeds.communityMeta],
  );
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
  useEffect(() => {
    clientAccountRef.current = feeds.account.onClientAccount;
  }, [feeds.account.onClientAccount]);
  // The account book lives in the feeds; the archive sync follows its saved accounts.
  const bookAccounts = feeds.account.book.accounts;
  if (accountsKeyOf(bookAccounts, null) !== accountsKeyOf(syncAccounts, null)) setSyncAccounts(bookAccounts);
  const linkedAccount = feeds.account.linked;
  const inChampSelect = clientState === "champ-select";
  const snapshot = {
    draft: inChampSelect ? liveDraft : null,
    meta: inChampSelect ? phaseState : null,
    lockedId: phaseState?.localLocked ? selectedChampion : null,
    lobbySessionId,
  };

  const railProfile = (
    <div className="lv-rail-account">
      <span className="lv-rail-avatar">L</span>
      <span className="lv-rail-account-text">
        <span className="lv-rail-account-name">
          {linkedAccount ? `${linkedAccount.gameName}#${linkedAccount.tagLine}` : t("status.demoMode")}
        </span>
        <span className="lv-rail-account-region">{prefs.region.toUpperCase()}</span>
      </span>
    </div>
  );

  const homeInputs = useHomeInputs({
    desktop,
    liveActive,
    clientState,
    region: prefs.region,
    dataPatch,
    playerRole: draft.playerRole,
    records: archive.matches,
    syncing: archive.syncing,
    lastSyncStop: archive.result?.stop ?? null,
    feeds,
    service: statsService,
    soloEntry: feeds.coaching.soloEntry,
    coachFocusLine: feeds.coaching.profile?.focusLine ?? null,
    loadDataVersion: loadStaticData,
    t,
  });
  const home = {
    ...homeInputs,
    accountPanel: <AccountLinkForm account={feeds.account} defaultRegion={prefs.region} />,
    onOpenDraft: () => showPage("draft"),
    onOpenMeta: () => showPage("meta"),
    onReviewLastMatch: () => showPage("history"),
    onOpenMatch: (matchId: string) => {
      setPage("history");
      setHistoryFocus(matchId);
    },
  };

  const historyPanels = useHistoryPanels({
    coaching: feeds.coaching,
    records: archive.matches,
    memory: feeds.buildMemoryAllRoles as Parameters<typeof useHistoryPanels>[0]["memory"],
    focusResult: feeds.focusResult,
    linkedPuuid: linkedAccount?.puuid ?? null,
    service: page === "history" ? statsService : null,
  });

  const Page = PAGE_COMPONENTS[page];
  return (
    <>
      <ShellLayout
        activePage={page}
        onChange={showPage}
        onSearch={() => setOpenSignal((value) => value + 1)}
        versionLabel={`APP V.${APP_VERSION}`}
        railProfileSlot={railProfile}
      >
        <div
          className="lv-shell"
          data-section={page}
          data-client-state={clientState}
          data-archive-matches={archive.matches.length}
          data-live-stats={feeds.championStats.status}
          data-history-focus={historyFocus ?? undefined}
        >
          <div className="lv-sync-strip">
            <DataSyncIndicator />
          </div>
          <div className="lv-workspace">
            <CommandPalette activePage={page} onChange={showPage} openSignal={openSignal} />
            <div className="lv-workspace-body" key={page}>
              <UpdateBanner clientState={clientState} />
              <Suspense fallback={<PageLoadingFallback />}>
                {page === "draft" ? (
                  <DraftPage
                    clientState={clientState}
                    liveActive={liveActive}
                    draft={draft}
                    snapshot={snapshot}
                    champion={feeds.chosenChampion}
                    paths={feeds.buildPaths}
                    selectedPathId={feeds.selectedPathId}
                    liveGuidance={feeds.buildGuidance}
                    stats={draftStats}
                    synergyMeta={feeds.synergyMeta}
                    evidence={draftEvidence}
                    learnedBuilds={draftLearned}
                  />
                ) : (
                  <Page
                    page={page}
                    data={{ patch: gamePatchLabel(dataPatch), version: dataPatch }}
                    records={archive.matches}
                    onOpenPage={showPage}
                    playerRole={draft.playerRole}
                    account={{ linked: linkedAccount, status: feeds.account.status }}
                    ownPuuid={ownPuuid}
                    archiveSyncing={archive.syncing}
                    statsRows={feeds.championStats.rows}
                    learnedBuilds={learnedBuildsOf(feeds.buildMemoryAllRoles)}
                    settings={{
                      prefs,
                      onChange: changePrefs,
                      liveClientState: clientState,
                      puuid: ownPuuid,
                      archiveSync: {
                        syncing: archive.syncing,
                        stop: archive.result?.stop ?? null,
                        added: archive.progress?.added ?? archive.result?.added ?? 0,
                      },
                      learnedFlashKey: feeds.buildMemory.flashKey,
                    }}
                    home={page === "home" ? home : undefined}
                    history={
                      page === "history"
                        ? { ...historyPanels, focusMatchId: historyFocus, onExpand: setExpandedMatch }
                        : undefined
                    }
                    synergyMeta={feeds.synergyMeta}
                    matchupMeta={feeds.matchupMeta}
                  />
                )}
              </Suspense>
            </div>
          </div>
        </div>
      </ShellLayout>
      <WhatsNewDialog />
    </>
  );
}
