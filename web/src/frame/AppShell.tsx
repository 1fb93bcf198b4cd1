// The main window: all page state lives here; pages get what they need as properties.
import { lazy, Suspense, useCallback, useEffect, useMemo, useState } from "react";
import { accountsKeyOf, type ArchiveAccount } from "../archive/archiveView";
import { useArchive } from "../archive/useArchive";
import { DataSyncIndicator } from "../components/DataSyncIndicator";
import { gamePatchLabel } from "../data/gamePatch";
import { useI18n } from "../i18n/I18nContext";
import { AccountLinkForm } from "./AccountLinkForm";
import { DEMO_PUUID, useAccountBook } from "../account/useAccountBook";
import { useReleaseSmokeEnabled } from "../releaseSmoke";
import { loadStaticData } from "../staticData/loader";
import { isDesktopShell } from "../shell/presence";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { UpdateBanner } from "./UpdateBanner";
import { WhatsNewDialog } from "./WhatsNewDialog";
import { APP_VERSION } from "../update/updateClient";
import { CommandPalette } from "./CommandPalette";
import { effectiveDraft, readSelectedRole } from "../liveClient/effectiveDraft";
import type { FeedInputs } from "../feeds/feedInputs";
import type { PageId } from "../components/navGroups";
import { afterFirstFrame } from "../util/afterFirstFrame";
import type { HostedFeeds } from "./FrameFeedHost";
import { PAGE_COMPONENTS } from "./pages";
import { PageLoadingFallback } from "./PageLoadingFallback";
import { usePageMemoryRelease } from "./pageMemoryRelease";
import { ShellLayout } from "./ShellLayout";
import { useOwnPuuid } from "./useOwnPuuid";
import { useHomeInputs } from "./homeInputs";
import { RailProfile } from "./RailProfile";
import { useDataPatch } from "./useDataPatch";
import { useLiveClientState } from "./useLiveClientState";
import { usePrefsState } from "./usePrefsState";
import { sameFields } from "../util/sameFields";

const statsService = statsServiceConfigured ? maker_api : null;

// The feeds and the draft page's engine are the largest modules of the frame: they load once the
// first frame is drawn, and the feeds start then, each at its own cadence.
const FrameFeedHost = lazy(() => import("./FrameFeedHost"));
const FrameDraftPage = lazy(() => import("./FrameDraftPage"));

// The archive's owner moves when the account book switches players, long after the start.
const moveArchiveOwner = (from: string, to: string) =>
  import("../archive/matchStore").then((store) => store.moveOwnerMatches(from, to));

/** True from the first frame on: what waits for it mounts then. */
function useFirstFrameDrawn(): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => afterFirstFrame(() => setDrawn(true)), []);
  return drawn;
}

export function AppShell() {
  const { t, locale } = useI18n();
  const desktop = isDesktopShell();
  const [page, setPage] = useState<PageId>("home");
  const [openSignal, setOpenSignal] = useState(0);
  const [historyFocus, setHistoryFocus] = useState<string | null>(null);
  const [expandedMatch, setExpandedMatch] = useState<string | null>(null);
  const [selectedRole] = useState(readSelectedRole);
  const { dataPatch, dataPatchRef, startUpSync } = useDataPatch();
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

  usePageMemoryRelease(page);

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
  const account = useAccountBook({
    service: statsService,
    preferenceRegion: prefs.region,
    changePreferenceRegion,
    moveArchiveOwner,
  });
  const archive = useArchive({
    accounts: syncAccounts,
    provider: maker_api,
    puuid: ownPuuid ?? (releaseSmoke ? DEMO_PUUID : null),
    enabled: !liveActive && (!statsServiceConfigured || ownPuuid !== null),
    paced: statsServiceConfigured,
    retainData: releaseSmoke || (!liveActive && page !== "draft"),
  });
  const [feeds, setFeeds] = useState<HostedFeeds | null>(null);
  const publishFeeds = useCallback(
    (next: HostedFeeds) => setFeeds((held) => (held !== null && sameFields(held, next) ? held : next)),
    [],
  );
  const firstFrameDrawn = useFirstFrameDrawn();
  const feedInputs: FeedInputs = {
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
    coachService: statsService,
    expandedMatchId: expandedMatch,
    account,
  };
  useEffect(() => {
    clientAccountRef.current = account.onClientAccount;
  }, [clientAccountRef, account.onClientAccount]);
  // The archive sync follows the account book's saved accounts.
  const bookAccounts = account.book.accounts;
  if (accountsKeyOf(bookAccounts, null) !== accountsKeyOf(syncAccounts, null)) setSyncAccounts(bookAccounts);
  const linkedAccount = account.linked;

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
    account,
    service: statsService,
    loadDataVersion: loadStaticData,
    t,
  });
  const home = {
    ...homeInputs,
    accountPanel: <AccountLinkForm account={account} defaultRegion={prefs.region} />,
    onOpenDraft: () => showPage("draft"),
    onOpenMeta: () => showPage("meta"),
    onReviewLastMatch: () => showPage("history"),
    onOpenMatch: (matchId: string) => {
      setPage("history");
      setHistoryFocus(matchId);
    },
  };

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
          data-sync-phase={startUpSync}
          data-client-state={clientState}
          data-archive-matches={archive.matches.length}
          data-live-stats={feeds?.championStats.status ?? (statsService ? "loading" : "off")}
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
                  feeds ? (
                    <FrameDraftPage feeds={feeds} live={live} draft={draft} liveActive={liveActive} />
                  ) : (
                    <PageLoadingFallback />
                  )
                ) : (
                  <Page
                    page={page}
                    data={{ patch: gamePatchLabel(dataPatch), version: dataPatch }}
                    records={archive.matches}
                    onOpenPage={showPage}
                    playerRole={draft.playerRole}
                    account={{ linked: linkedAccount, status: account.status }}
                    ownPuuid={ownPuuid}
                    archiveSyncing={archive.syncing}
                    archiveLoaded={archive.loaded}
                    statsRows={feeds?.championStats.rows ?? []}
                    learnedBuilds={feeds?.learnedAllRoles ?? null}
                    settings={{
                      prefs,
                      onChange: changePrefs,
                      liveClientState: clientState,
                      puuid: ownPuuid,
                      archiveSync: {
                        syncing: archive.syncing,
                        stop: archive.result?.stop ?? null,
                        added: archive.progress?.added ?? archive.result?.added ?? 0,
                        message: archive.result?.message ?? "",
                      },
                      learnedFlashKey: feeds?.buildMemory.flashKey ?? null,
                    }}
                    home={page === "home" ? home : undefined}
                    history={
                      page === "history" && feeds
                        ? {
                            coaching: feeds.coaching,
                            memory: feeds.learnedAllRoles,
                            focusResult: feeds.focusResult,
                            linkedPuuid: linkedAccount?.puuid ?? null,
                            service: statsService,
                            focusMatchId: historyFocus,
                            onExpand: setExpandedMatch,
                          }
                        : undefined
                    }
                    synergyMeta={feeds?.synergyMeta ?? null}
                    matchupMeta={feeds?.matchupMeta ?? null}
                  />
                )}
              </Suspense>
            </div>
          </div>
        </div>
      </ShellLayout>
      <WhatsNewDialog />
      {firstFrameDrawn ? (
        <Suspense fallback={null}>
          <FrameFeedHost inputs={feedInputs} releaseSmoke={releaseSmoke} onFeeds={publishFeeds} />
        </Suspense>
      ) : null}
    </>
  );
}
