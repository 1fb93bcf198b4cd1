// The app frame's archive hook: loads the player's archive for the views, reloads it whenever
// any window changes the archive, and runs the match sync for every account a few seconds after
// the account set settles.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { getOwnMatchHistory } from "../api/leagueClient";
import { isDesktopShell } from "../shell/presence";
import { settleAdvice } from "./adviceLedger";
import {
  backfillMatches,
  type BackfillProgress,
  type BackfillProvider,
  type BackfillResult,
} from "./backfill";
import { finishInterruptedClear, registerArchiveWriter } from "./front";
import { currentArchiveLifecycle, isLifecycleStorageEvent, onSnapshotEvent } from "./lifecycle";
import {
  adoptOrphanMatches,
  loadArchiveBundle,
  purgeDemoMatches,
  type ArchiveBundle,
  type ArchiveInfo,
} from "./matchStore";
import type { MatchRecord } from "./recordTypes";
import { PACE_MS, realClock, RequestPacer, type SyncClock } from "./requestPacer";

export interface ArchiveSyncProvider extends BackfillProvider {
  getRegion(): string;
  forRegion(region: string): ArchiveSyncProvider;
}

export interface ArchiveAccount {
  puuid: string;
  region?: string | null;
}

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

export interface ArchiveView {
  matches: MatchRecord[];
  allMatches: MatchRecord[];
  epoch: number;
  clearToken: number;
  ownerCounts: Record<string, number>;
  info: ArchiveInfo | null;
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
const DEFAULT_REGION = "tr1";
const LOAD_TRIES = 3;

const emptyView = (): ArchiveView => ({
  matches: [],
  allMatches: [],
  epoch: -1,
  clearToken: -1,
  ownerCounts: {},
  info: null,
});

const EMPTY_VIEW: ArchiveView = Object.freeze(emptyView()) as ArchiveView;

export function accountsKeyOf(accounts: readonly ArchiveAccount[] | undefined, puuid: string | null): string {
  if (!accounts || accounts.length === 0) return puuid ?? "";
  return accounts
    .map((account) => `${account.puuid}:${account.region ?? ""}`)
    .sort()
    .join("|");
}

// The demo purge runs once per page; a failed run may try again.
let demoPurgeDone = false;

/** The bundle with the lifecycle it was read under; null when the archive stays unreadable. */
export async function loadGuardedBundle(
  owner: string,
  signal?: AbortSignal,
): Promise<{ bundle: ArchiveBundle; epoch: number; clearToken: number } | null> {
  for (let attempt = 0; attempt < LOAD_TRIES; attempt += 1) {
    const lifecycle = currentArchiveLifecycle();
    if (lifecycle === null) return null;
    let bundle = await loadArchiveBundle(owner, signal);
    if (bundle.snapshot.matches.length === 0 && bundle.snapshot.rawLines > 0) {
      const moved = await adoptOrphanMatches(owner);
      if (moved > 0) {
        console.info(`[archive] ${moved} yetim maç bu hesaba taşındı`);
        bundle = await loadArchiveBundle(owner, signal);
      }
    }
    if (lifecycle.stillCurrent()) return { bundle, epoch: lifecycle.epoch, clearToken: lifecycle.clearToken };
  }
  return null;
}

const viewOf = (loaded: NonNullable<Awaited<ReturnType<typeof loadGuardedBundle>>>): ArchiveView => ({
  matches: loaded.bundle.snapshot.matches,
  allMatches: loaded.bundle.allMatches,
  epoch: loaded.epoch,
  clearToken: loaded.clearToken,
  ownerCounts: loaded.bundle.ownerCounts,
  info: loaded.bundle.info,
});

export function useArchive(options: UseArchiveOptions): UseArchiveResult {
  const { provider, puuid, enabled, paced = true, retainData = true, accounts } = options;
  const accountsKey = accountsKeyOf(accounts, puuid);
  // Tagged with its owner so another player's records never show while the next load runs.
  const [loadedView, setLoadedView] = useState<{ owner: string; view: ArchiveView } | null>(null);
  const [reloadSignal, setReloadSignal] = useState(0);
  const [resyncSignal, setResyncSignal] = useState(0);
  const [progress, setProgress] = useState<BackfillProgress | null>(null);
  const [result, setResult] = useState<BackfillResult | null>(null);
  const [syncing, setSyncing] = useState(false);
  const [syncingPuuid, setSyncingPuuid] = useState<string | null>(null);
  const syncedKeys = useRef(new Set<string>());
  // Loads may overlap (a reload signal during the sync's own reload): only the latest one shows.
  const loadSequence = useRef(0);
  const accountsRef = useRef(accounts);
  useEffect(() => {
    accountsRef.current = accounts;
  }, [accounts]);
  const fetchLcuHistory = useMemo(
    () =>
      options.fetchLcuHistory === undefined
        ? isDesktopShell()
          ? () => getOwnMatchHistory(20)
          : null
        : options.fetchLcuHistory,
    [options.fetchLcuHistory],
  );
  const syncDelay = options.syncDelayMs ?? SYNC_DELAY_MS;
  const clock = options.clock ?? realClock;

  // A window that died mid-clear leaves its marker behind; finish that clear once per page.
  useEffect(() => {
    finishInterruptedClear().catch((error: unknown) =>
      console.warn("[archive] yarım kalan silme bitirilemedi:", error),
    );
  }, []);

  // Any window's clear, and this window's invalidations, reload the view.
  useEffect(() => {
    const reload = () => setReloadSignal((value) => value + 1);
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
  }, []);

  useEffect(() => {
    if (!puuid || !retainData) return;
    const sequence = ++loadSequence.current;
    const setView = (next: ArchiveView) => {
      if (sequence === loadSequence.current) setLoadedView({ owner: puuid, view: next });
    };
    const controller = new AbortController();
    let live = true;
    (async () => {
      const loaded = await loadGuardedBundle(puuid, controller.signal);
      if (!live) return;
      if (loaded === null) {
        setView(emptyView());
        return;
      }
      setView(viewOf(loaded));
      settleAdvice(loaded.bundle.snapshot.matches, puuid).catch((error: unknown) =>
        console.warn("[advice] defter uzlaştırılamadı:", error),
      );
      if (loaded.bundle.syntheticCount > 0 && !demoPurgeDone) {
        demoPurgeDone = true;
        try {
          const removed = await purgeDemoMatches();
          console.info(`[archive] ${removed} demo maç arşivden temizlendi`);
          if (live) setReloadSignal((value) => value + 1);
        } catch (error) {
          demoPurgeDone = false;
          throw error;
        }
      }
    })().catch((error: unknown) => {
      if (!live) return;
      console.warn("[archive] okunamadı:", error);
      setView(emptyView());
    });
    return () => {
      live = false;
      controller.abort();
    };
  }, [puuid, accountsKey, retainData, resyncSignal, reloadSignal]);

  useEffect(() => {
    if (!enabled || !retainData || !puuid || !provider || syncedKeys.current.has(accountsKey)) return;
    const lifecycle = currentArchiveLifecycle();
    if (lifecycle === null) return;
    const controller = new AbortController();
    let finish: () => void = () => undefined;
    const done = new Promise<void>((resolve) => {
      finish = resolve;
    });
    const unregister = registerArchiveWriter(() => controller.abort(), done);
    let started = false;
    const timer = setTimeout(async () => {
      if (controller.signal.aborted || !lifecycle.stillCurrent()) {
        unregister();
        finish();
        return;
      }
      started = true;
      syncedKeys.current.add(accountsKey);
      setSyncing(true);
      try {
        const region = provider.getRegion() || DEFAULT_REGION;
        const others = (accountsRef.current ?? []).filter((account) => account.puuid !== puuid);
        const runs = [
          { puuid, provider, own: true },
          ...others.map((account) => ({
            puuid: account.puuid,
            provider: provider.forRegion(account.region || region),
            own: false,
          })),
        ];
        // The accounts' runs ask the same service one after another: one pace holds across them.
        const pacer = new RequestPacer(clock, paced ? PACE_MS : 0);
        for (const run of runs) {
          if (controller.signal.aborted) break;
          setSyncingPuuid(run.puuid);
          try {
            const outcome = await backfillMatches({
              provider: run.provider,
              puuid: run.puuid,
              pacer,
              ...(run.own && fetchLcuHistory ? { fetchLcuHistory } : {}),
              ...(run.own ? { onProgress: setProgress } : {}),
              signal: controller.signal,
              clock,
            });
            if (run.own) setResult(outcome);
          } catch (error) {
            console.warn(`[archive] senkron hatası (${run.puuid.slice(0, 8)}…):`, error);
          }
        }
        try {
          const sequence = ++loadSequence.current;
          const loaded = await loadGuardedBundle(puuid);
          if (sequence === loadSequence.current) {
            setLoadedView({ owner: puuid, view: loaded === null ? emptyView() : viewOf(loaded) });
          }
        } catch (error) {
          console.warn("[archive] senkron sonrası okuma:", error);
        }
      } finally {
        setSyncing(false);
        setSyncingPuuid(null);
        unregister();
        finish();
      }
    }, syncDelay);
    return () => {
      clearTimeout(timer);
      controller.abort();
      if (!started) {
        unregister();
        finish();
      }
    };
  }, [
    enabled,
    retainData,
    puuid,
    provider,
    accountsKey,
    paced,
    resyncSignal,
    syncDelay,
    fetchLcuHistory,
    clock,
  ]);

  const resync = useCallback(() => {
    syncedKeys.current.delete(accountsKey);
    setResyncSignal((value) => value + 1);
  }, [accountsKey]);

  const loaded = Boolean(puuid && retainData && loadedView?.owner === puuid);
  const view = loaded && loadedView ? loadedView.view : EMPTY_VIEW;
  return { ...view, loaded, progress, result, syncing, syncingPuuid, resync };
}
