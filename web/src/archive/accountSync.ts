// One match sync over the player's accounts: the player's own first, then each other account in
// its region, all under one request pace.
import {
  backfillMatches,
  type BackfillProgress,
  type BackfillProvider,
  type BackfillResult,
} from "./backfill";
import type { ArchiveAccount } from "./archiveView";
import { PACE_MS, RequestPacer, type SyncClock } from "./requestPacer";

export interface ArchiveSyncProvider extends BackfillProvider {
  getRegion(): string;
  forRegion(region: string): ArchiveSyncProvider;
}

const DEFAULT_REGION = "tr1";

export interface AccountSyncRequest {
  provider: ArchiveSyncProvider;
  puuid: string;
  others: readonly ArchiveAccount[];
  paced: boolean;
  clock: SyncClock;
  fetchLcuHistory: (() => Promise<unknown>) | null;
  signal: AbortSignal;
  onAccount(puuid: string): void;
  onProgress(progress: BackfillProgress): void;
  onResult(result: BackfillResult): void;
}

function runsOf({ provider, puuid, others }: AccountSyncRequest) {
  const region = provider.getRegion() || DEFAULT_REGION;
  return [
    { puuid, provider, own: true },
    ...others
      .filter((account) => account.puuid !== puuid)
      .map((account) => ({
        puuid: account.puuid,
        provider: provider.forRegion(account.region || region),
        own: false,
      })),
  ];
}

/** Syncs each account in turn; a failed account is logged and the next one runs. */
export async function syncAccounts(request: AccountSyncRequest): Promise<void> {
  const { paced, clock, fetchLcuHistory, signal } = request;
  // The accounts' runs ask the same service one after another: one pace holds across them.
  const pacer = new RequestPacer(clock, paced ? PACE_MS : 0);
  for (const run of runsOf(request)) {
    if (signal.aborted) break;
    request.onAccount(run.puuid);
    try {
      const outcome = await backfillMatches({
        provider: run.provider,
        puuid: run.puuid,
        pacer,
        ...(run.own && fetchLcuHistory ? { fetchLcuHistory } : {}),
        ...(run.own ? { onProgress: request.onProgress } : {}),
        signal,
        clock,
      });
      if (run.own) request.onResult(outcome);
    } catch (error) {
      console.warn(`[archive] senkron hatası (${run.puuid.slice(0, 8)}…):`, error);
    }
  }
}
