// The archive's match sync as a hook: a few seconds after the account set settles, once per set,
// it syncs every account and then shows the archive as the sync left it.
import { useEffect, useState } from "react";
import type { BackfillProgress, BackfillResult } from "./backfill";
import { syncAccounts, type ArchiveSyncProvider } from "./accountSync";
import { loadGuardedBundle, viewOf, type ArchiveAccount, type ArchiveView } from "./archiveView";
import { registerArchiveWriter } from "./front";
import { currentArchiveLifecycle } from "./lifecycle";
import type { SyncClock } from "./requestPacer";

export interface ArchiveSyncInputs {
  enabled: boolean;
  retainData: boolean;
  puuid: string | null;
  provider: ArchiveSyncProvider | null;
  accountsKey: string;
  accountsRef: { readonly current: readonly ArchiveAccount[] | undefined };
  paced: boolean;
  resyncSignal: number;
  syncDelay: number;
  fetchLcuHistory: (() => Promise<unknown>) | null;
  clock: SyncClock;
  /** The account sets already synced this page. */
  syncedKeys: { readonly current: Set<string> };
  /** Claims the next view to show; a later claim wins over this one. */
  claimView: () => (owner: string, view: ArchiveView) => void;
}

export interface ArchiveSyncState {
  progress: BackfillProgress | null;
  result: BackfillResult | null;
  syncing: boolean;
  syncingPuuid: string | null;
}

/** A promise the archive's writer registry waits on, with the function that settles it. */
function writerDone() {
  let finish: () => void = () => undefined;
  const done = new Promise<void>((resolve) => {
    finish = resolve;
  });
  return { done, finish };
}

export function useArchiveSync(inputs: ArchiveSyncInputs): ArchiveSyncState {
  const { enabled, retainData, puuid, provider, accountsKey, accountsRef, paced } = inputs;
  const { resyncSignal, syncDelay, fetchLcuHistory, clock, syncedKeys, claimView } = inputs;
  const [progress, setProgress] = useState<BackfillProgress | null>(null);
  const [result, setResult] = useState<BackfillResult | null>(null);
  const [syncing, setSyncing] = useState(false);
  const [syncingPuuid, setSyncingPuuid] = useState<string | null>(null);

  useEffect(() => {
    if (!enabled || !retainData || !puuid || !provider || syncedKeys.current.has(accountsKey)) return;
    const lifecycle = currentArchiveLifecycle();
    if (lifecycle === null) return;
    const controller = new AbortController();
    const { done, finish } = writerDone();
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
        await syncAccounts({
          provider,
          puuid,
          others: accountsRef.current ?? [],
          paced,
          clock,
          fetchLcuHistory,
          signal: controller.signal,
          onAccount: setSyncingPuuid,
          onProgress: setProgress,
          onResult: setResult,
        });
        try {
          const show = claimView();
          show(puuid, viewOf(await loadGuardedBundle(puuid)));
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
    accountsRef,
    paced,
    resyncSignal,
    syncDelay,
    fetchLcuHistory,
    clock,
    syncedKeys,
    claimView,
  ]);

  return { progress, result, syncing, syncingPuuid };
}
