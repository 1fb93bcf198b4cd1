// The main window: all page state lives here; pages get what they need as properties.
import { Suspense, useCallback, useEffect, useMemo, useState } from "react";
import { accountsKeyOf, useArchive, type ArchiveAccount } from "../archive/useArchive";
import { DataSyncIndicator } from "../components/DataSyncIndicator";
import { gamePatchLabel } from "../data/gamePatch";
import { useI18n } from "../i18n/I18nContext";
import { AccountLinkForm } from "./AccountLinkForm";
import { DEMO_PUUID } from "../account/useAccountBook";
import { moveOwnerMatches } from "../archive/matchStore";
import { useReleaseSmokeEnabled } from "../releaseSmoke";
import { loadStaticData } from "../staticData/loader";
import { isDesktopShell } from "../shell/presence";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { UpdateBanner } from "./UpdateBanner";
import { WhatsNewDialog } from "./WhatsNewDialog";
import { APP_VERSION } from "../update/updateClient";
import { CommandPalette } from "./CommandPalette";
import { DraftPage } from "./DraftPage";
import { effectiveDraft, readSelectedRole } from "../liveClient/effectiveDraft";
import { useMainWindowFeeds } from "../feeds/useMainWindowFeeds";
import { learnedBuildsOf } from "../feeds/buildMemory";
import type { PageId } from "../components/navGroups";
import { PAGE_COMPONENTS, PageLoadingFallback } from "./pages";
import { ShellLayout } from "./ShellLayout";
import { useOwnPuuid } from "./useOwnPuuid";
import { useHomeInputs } from "./homeInputs";
import { useHistoryPanels } from "./historyPanels";
import { RailProfile } from "./RailProfile";
import { useDraftPageInputs, useMainSmokeReport } from "./draftPageInputs";
import { useDataPatch } from "./useDataPatch";
import { useLiveClientState } from "./useLiveClientState";
import { usePrefsState } from "./usePrefsState";

const statsService = statsServiceConfigured ? maker_api : null;

export function AppShell() {
  const { t, locale } = useI18n();
  const desktop = isDesktopShell();
  const [page, setPage] = useState<PageId>("home");
  const [openSignal, setOpenSignal] = useState(0);
  const [historyFocus, setHistoryFocus] = useState<string | null>(null);
  const [expandedMatch, setExpandedMatch] = useState<string | null>(null);
  const [selectedRole] = useState(readSelectedRole);
  const { dataPatch, dataPatchRef } = useDataPatch();
  const { prefs, changePrefs, changePreferenceRegion } = usePrefsState();
  const live = useLiveClientState({ desktop, dataPatchRef, showPage: setPage });
  const {
    selectedChampion,
    liveDraft,
    phaseState,
    gameflowPhase,
    clientState,
    lobbySessionId,
    gameSession,
    youLabel,
    clientAccountRef,
  } = live;

  const showPage = useCallback((next: PageId) => {
    setPage(next);
    setHistoryFocus(null);
  }, []);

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
  const { draftStats, draftLearned, draftEvidence, snapshot } = useDraftPageInputs(feeds, live);
  useMainSmokeReport(releaseSmoke, draft, feeds, lobbySessionId);
  useEffect(() => {
    clientAccountRef.current = feeds.account.onClientAccount;
  }, [clientAccountRef, feeds.account.onClientAccount]);
  // The account book lives in the feeds; the archive sync follows its saved accounts.
  const bookAccounts = feeds.account.book.accounts;
  if (accountsKeyOf(bookAccounts, null) !== accountsKeyOf(syncAccounts, null)) setSyncAccounts(bookAccounts);
  const linkedAccount = feeds.account.linked;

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
        railProfileSlot={<RailProfile linked={linkedAccount} region={prefs.region} />}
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
                    archiveLoaded={archive.loaded}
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
