// Community meta of the statistics service, fetched once per minute per (fetcher, key) and shared
// with other windows through the community revision bus.
import { useEffect, useMemo, useState } from "react";
import { communityChannelOf } from "../archive/channels";
import {
  communityKey,
  communityRevision,
  normaliseCommunityMeta,
  type CommunityMeta,
} from "./communityMetaDocument";
import { communityMetaBus, listenRevisions } from "./revisionBus";

export type CommunityMetaFetcher = (
  patch: string | undefined,
  options: { mode: string; currentPatch?: string },
) => Promise<unknown>;

export const HIT_LIFETIME_MS = 60_000;
export const MISS_LIFETIME_MS = 5_000;
// A round trip later than the cache expiry, so the next round never reads a still-valid entry.
const HIT_ROUND_MS = 60_025;
const MISS_ROUND_MS = 5_025;

interface CacheEntry {
  value: CommunityMeta | null;
  revision: string | null;
  expiresAt: number;
  invalidation: number;
}
interface Flight {
  promise: Promise<CommunityMeta | null>;
  invalidation: number;
  reset: number;
}
interface FetcherState {
  cache: Map<string, CacheEntry>;
  flights: Map<string, Flight>;
  invalidations: Map<string, number>;
}

let fetchers = new WeakMap<CommunityMetaFetcher, FetcherState>();
let resets = 0;

function stateOf(fetcher: CommunityMetaFetcher): FetcherState {
  let state = fetchers.get(fetcher);
  if (!state) {
    state = { cache: new Map(), flights: new Map(), invalidations: new Map() };
    fetchers.set(fetcher, state);
  }
  return state;
}

export function cachedCommunityMeta(fetcher: CommunityMetaFetcher, key: string): CacheEntry | null {
  return fetchers.get(fetcher)?.cache.get(key) ?? null;
}

export function invalidateCommunityMeta(fetcher: CommunityMetaFetcher, key: string): void {
  const state = stateOf(fetcher);
  state.invalidations.set(key, (state.invalidations.get(key) ?? 0) + 1);
  state.cache.delete(key);
  state.flights.delete(key);
}

export function fetchCommunityMeta(
  fetcher: CommunityMetaFetcher | null | undefined,
  patch: string | null | undefined,
  mode = "sr",
  now = Date.now(),
): Promise<CommunityMeta | null> {
  const channel = communityChannelOf(mode);
  const key = communityKey(patch, mode);
  if (!fetcher || channel === null || key === null) return Promise.resolve(null);
  const state = stateOf(fetcher);
  const invalidation = state.invalidations.get(key) ?? 0;
  const cached = state.cache.get(key);
  if (cached && cached.expiresAt > now && cached.invalidation === invalidation)
    return Promise.resolve(cached.value);
  const flight = state.flights.get(key);
  if (flight && flight.invalidation === invalidation && flight.reset === resets) return flight.promise;
  const reset = resets;
  const given = patch ? patch : undefined;
  const promise = (async () => {
    let value: CommunityMeta | null;
    try {
      value = normaliseCommunityMeta(
        await fetcher(given, { mode: channel, currentPatch: given }),
        channel,
        patch ?? "",
      );
    } catch {
      value = null;
    }
    // A reset or an invalidation during the flight makes its answer stale: nothing is kept.
    if (resets !== reset || (state.invalidations.get(key) ?? 0) !== invalidation) return null;
    const revision = communityRevision(value);
    state.cache.set(key, {
      value,
      revision,
      expiresAt: now + (value ? HIT_LIFETIME_MS : MISS_LIFETIME_MS),
      invalidation,
    });
    if (revision) communityMetaBus.publishRevision(key, revision);
    return value;
  })();
  const entry: Flight = { promise, invalidation, reset };
  state.flights.set(key, entry);
  void promise.finally(() => {
    if (state.flights.get(key) === entry) state.flights.delete(key);
  });
  return promise;
}

/** Drops every community cache and tells every window to fetch again. */
export function resetCommunityMeta(): void {
  resets += 1;
  fetchers = new WeakMap();
  communityMetaBus.publishRevision("*", null, true);
}

export interface CommunityMetaState {
  data: CommunityMeta | null;
  status: "loading" | "ready" | "missing";
  revision: string | null;
  key: string | null;
}

interface MetaClient {
  getCommunityMeta?: (patch?: string, options?: { mode?: string; currentPatch?: string }) => Promise<unknown>;
}

export function useCommunityMeta(
  client: MetaClient | null | undefined,
  patch: string | null | undefined,
  mode = "sr",
  enabled = true,
  pinned: CommunityMetaState | null = null,
): CommunityMetaState {
  const key = communityKey(patch, mode);
  // One cache per hook instance: its fetcher is the client's method bound here.
  const fetcher = useMemo<CommunityMetaFetcher | null>(() => {
    const method = client?.getCommunityMeta;
    return typeof method === "function" ? (p, options) => method.call(client, p, options) : null;
  }, [client]);
  const usePinned = pinned !== null && pinned.key === key && pinned.status !== "loading";
  const active = enabled && key !== null && fetcher !== null && !usePinned;
  const [state, setState] = useState<CommunityMetaState>({
    data: null,
    status: "loading",
    revision: null,
    key,
  });

  useEffect(() => {
    if (!active || !fetcher || key === null) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    let round = 0;
    let shownRevision: string | null = null;
    const show = (next: CommunityMetaState) => {
      if (stopped) return;
      // A refetch after an invalidation shows "loading" but still knows the revision it held, so
      // the same revision published by another window meanwhile starts no second fetch.
      if (next.status !== "loading") shownRevision = next.revision;
      setState(next);
    };
    const run = async () => {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      const mine = (round += 1);
      const cached = cachedCommunityMeta(fetcher, key);
      if (cached)
        show({
          data: cached.value,
          status: cached.value ? "ready" : "missing",
          revision: cached.revision,
          key,
        });
      else show({ data: null, status: "loading", revision: null, key });
      const value = await fetchCommunityMeta(fetcher, patch, mode, Date.now());
      if (stopped || mine !== round) return;
      show({ data: value, status: value ? "ready" : "missing", revision: communityRevision(value), key });
      timer = setTimeout(() => void run(), value ? HIT_ROUND_MS : MISS_ROUND_MS);
    };
    const stopListening = listenRevisions(communityMetaBus, (record) => {
      if (record.key !== key && record.key !== "*") return;
      const cached = cachedCommunityMeta(fetcher, key);
      if (record.revision !== null && cached?.value && cached.revision === record.revision) {
        show({ data: cached.value, status: "ready", revision: cached.revision, key });
        return;
      }
      if (record.revision !== null && record.revision === shownRevision) return;
      invalidateCommunityMeta(fetcher, key);
      void run();
    });
    void run();
    return () => {
      stopped = true;
      stopListening();
      if (timer !== null) clearTimeout(timer);
    };
  }, [active, fetcher, key, patch, mode]);

  if (usePinned) return pinned;
  if (!active) return { data: null, status: "missing", revision: null, key };
  return state.key === key ? state : { data: null, status: "loading", revision: null, key };
}
