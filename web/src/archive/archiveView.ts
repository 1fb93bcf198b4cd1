// What the views read of the player's archive: the records of one owner with the lifecycle they
// were read under, or an empty view when the archive stays unreadable.
import { currentArchiveLifecycle } from "./lifecycle";
import { adoptOrphanMatches, loadArchiveBundle, type ArchiveBundle, type ArchiveInfo } from "./matchStore";
import type { MatchRecord } from "./recordTypes";

export interface ArchiveView {
  matches: MatchRecord[];
  allMatches: MatchRecord[];
  epoch: number;
  clearToken: number;
  ownerCounts: Record<string, number>;
  info: ArchiveInfo | null;
}

export interface ArchiveAccount {
  puuid: string;
  region?: string | null;
}

const LOAD_TRIES = 3;

export const emptyView = (): ArchiveView => ({
  matches: [],
  allMatches: [],
  epoch: -1,
  clearToken: -1,
  ownerCounts: {},
  info: null,
});

export const EMPTY_VIEW: ArchiveView = Object.freeze(emptyView()) as ArchiveView;

export function accountsKeyOf(accounts: readonly ArchiveAccount[] | undefined, puuid: string | null): string {
  if (!accounts || accounts.length === 0) return puuid ?? "";
  return accounts
    .map((account) => `${account.puuid}:${account.region ?? ""}`)
    .sort()
    .join("|");
}

export interface GuardedBundle {
  bundle: ArchiveBundle;
  epoch: number;
  clearToken: number;
}

/** The bundle with the lifecycle it was read under; null when the archive stays unreadable. */
export async function loadGuardedBundle(owner: string, signal?: AbortSignal): Promise<GuardedBundle | null> {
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

export const viewOf = (loaded: GuardedBundle | null): ArchiveView =>
  loaded === null
    ? emptyView()
    : {
        matches: loaded.bundle.snapshot.matches,
        allMatches: loaded.bundle.allMatches,
        epoch: loaded.epoch,
        clearToken: loaded.clearToken,
        ownerCounts: loaded.bundle.ownerCounts,
        info: loaded.bundle.info,
      };
