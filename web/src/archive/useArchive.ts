// The app frame's archive hook: loads the player's archive for the views, reloads it whenever
// any window changes the archive, and runs the match sync for every account a few seconds after
// the account set settles.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { getOwnMatchHistory } from "../api/leagueClient";
import { isDesktopShell } from "../shell/presence";
import type { ArchiveSyncProvider } from "./accountSync";
import { settleAdvice } from "./adviceLedger";
import {
  accountsKeyOf,
  EMPTY_VIEW,
  emptyView,
  loadGuardedBundle,
  viewOf,
  type ArchiveAccount,
  type ArchiveView,
} from "./archiveView";
import type { BackfillProgress, BackfillResult } from "./backfill";
import { finishInterruptedClear } from "./front";
import { isLifecycleStorageEvent, onSnapshotEvent } from "./lifecycle";
import { purgeDemoMatches, type ArchiveBundle } from "./matchStore";
import { realClock, type SyncClock } from "./requestPacer";
import { useArchiveSync } from "./useArchiveSync";

export interface UseArchiveOptions {
  provider: ArchiveSyncProvider | null;
  puuid: string | null;
  enabled: boolean;
  paced?: boolean;
  retainData?: boolean;
  accounts?: readonly ArchiveAccount[];
  /** The client's recent games; the API layer's history query inside the shell. */
  fetchLcuHistory?: (() => Promise<unknown>) | null;
  syncDelayMs?: number;
  clock?: SyncClock;
}

export interface UseArchiveResult extends ArchiveView {
  /** The records are the player's archive as read (not the empty list shown before the read). */
  loaded: boolean;
  progress: BackfillProgress | null;
  result: BackfillResult | null;
  syncing: boolean;
  syncingPuuid: string | null;
  resync(): void;
}

export const SYNC_DELAY_MS = 6000;

// The demo purge runs once per page; a failed run may try again.
let demoPurgeDone = false;

/** Removes the demo records once per page; whether it removed them now. */
async function purgeDemoOnce(bundle: ArchiveBundle): Promise<boolean> {
  if (bundle.syntheticCount === 0 || demoPurgeDone) return false;
  demoPurgeDone = true;
  try {
    const removed = await purgeDemoMatches();
    console.info(`[archive] ${removed} demo maç arşivden temizlendi`);
    return true;
  } catch (error) {
    demoPurgeDone = false;
    throw error;
  }
}

/** A number that rises whenever any window clears the archive or this one invalidates it. */
function useArchiveReloads() {
  const [reloadSignal, setReloadSignal] = useState(0);
  const reload = useCallback(() => setReloadSignal((value) => value + 1), []);

  // A window that died mid-clear leaves its marker behind; finish that clear once per page.
  useEffect(() => {
    finishInterruptedClear().catch((error: unknown) =>
      console.warn("[archive] yarım kalan silme bitirilemedi:", error),
    );
  }, []);

  useEffect(() => {
    const offSnapshot = onSnapshotEvent((event) => {
      if (event === "invalidate") reload();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) reload();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      offSnapshot();
      window.removeEventListener("storage", onStorage);
    };
  }, [reload]);

  return { reloadSignal, reload };
}

/** The view shown, tagged with its owner so another player's records never show while the next load runs. */
function useLatestView() {
  const [loadedView, setLoadedView] = useState<{ owner: string; view: ArchiveView } | null>(null);
  // Loads may overlap (a reload signal during the sync's own reload): only the latest one shows.
  const loadSequence = useRef(0);
  const claimView = useCallback(() => {
    const sequence = ++loadSequence.current;
    return (owner: string, view: ArchiveView) => {
      if (sequence === loadSequence.current) setLoadedView({ owner, view });
    };
  }, []);
  return { loadedView, claimView };
}

function useHistoryQuery(given: UseArchiveOptions["fetchLcuHistory"]) {
  return useMemo(
    () => (given === undefined ? (isDesktopShell() ? () => getOwnMatchHistory(20) : null) : given),
    [given],
  );
}

export function useArchive(options: UseArchiveOptions): UseArchiveResult {
  const { provider, puuid, enabled, paced = true, retainData = true, accounts } = options;
  const accountsKey = accountsKeyOf(accounts, puuid);
  const { loadedView, claimView } = useLatestView();
  const { reloadSignal, reload } = useArchiveReloads();
  const [resyncSignal, setResyncSignal] = useState(0);
  const syncedKeys = useRef(new Set<string>());
  const accountsRef = useRef(accounts);
  useEffect(() => {
    accountsRef.current = accounts;
  }, [accounts]);
  const fetchLcuHistory = useHistoryQuery(options.fetchLcuHistory);

  useEffect(() => {
    if (!puuid || !retainData) return;
    const show = claimView();
    const controller = new AbortController();
    let live = true;
    (async () => {
      const loaded = await loadGuardedBundle(puuid, controller.signal);
      if (!live) return;
      show(puuid, viewOf(loaded));
      if (loaded === null) return;
      settleAdvice(loaded.bundle.snapshot.matches, puuid).catch((error: unknown) =>
        console.warn("[advice] defter uzlaştırılamadı:", error),
      );
      if ((await purgeDemoOnce(loaded.bundle)) && live) reload();
    })().catch((error: unknown) => {
      if (!live) return;
      console.warn("[archive] okunamadı:", error);
      show(puuid, emptyView());
    });
    return () => {
      live = false;
      controller.abort();
    };
  }, [puuid, accountsKey, retainData, resyncSignal, reloadSignal, claimView, reload]);

  const sync = useArchiveSync({
    enabled,
    retainData,
    puuid,
    provider,
    accountsKey,
    accountsRef,
    paced,
    resyncSignal,
    syncDelay: options.syncDelayMs ?? SYNC_DELAY_MS,
    fetchLcuHistory,
    clock: options.clock ?? realClock,
    syncedKeys,
    claimView,
  });

  const resync = useCallback(() => {
    syncedKeys.current.delete(accountsKey);
    setResyncSignal((value) => value + 1);
  }, [accountsKey]);

  const loaded = Boolean(puuid && retainData && loadedView?.owner === puuid);
  const view = loaded && loadedView ? loadedView.view : EMPTY_VIEW;
  return { ...view, loaded, ...sync, resync };
}
