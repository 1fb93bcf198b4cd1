// The hook behind useGlobalMatchups and useGlobalSynergy: a round over the queries that learns the
// cohort revision from the first answer and asks the rest against it, merging slices of one cohort.
import { useEffect, useMemo, useRef, useState } from "react";
import { compareCodeUnits } from "../stats/canonicalJson";
import type { EvidenceData, GlobalStore } from "./globalStore";
import { listenRevisions } from "./revisionBus";

export interface GlobalEvidenceState<T> {
  data: T | null;
  status: "loading" | "ready" | "missing";
  revision: string | null;
  key: string;
  coverage: string[];
}

const HIT_ROUND_MS = 60_025;
const MISS_ROUND_MS = 5_025;

export function useGlobalEvidence<T extends EvidenceData>(
  store: GlobalStore<T>,
  client: unknown,
  queries: readonly unknown[],
  enabled = true,
  sessionId: string | null = null,
): GlobalEvidenceState<T> {
  const keys = useMemo(() => queries.map((query) => store.keysOf(query)), [store, queries]);
  const key = keys.map((entry) => entry?.queryKey ?? "-").join("||");
  const base = keys.find((entry) => entry?.base !== undefined)?.base;
  const active = enabled && queries.length > 0 && store.config.method(client) !== null;
  const [state, setState] = useState<GlobalEvidenceState<T>>({
    data: null,
    status: "loading",
    revision: null,
    key,
    coverage: [],
  });
  const [clearedSession, setClearedSession] = useState<string | null>(null);
  // What the hook showed last, kept across new query lists so a changed draft does not blank it.
  const lastShown = useRef<GlobalEvidenceState<T> | null>(null);
  const sessionChanged = sessionId !== null && sessionId !== clearedSession;

  useEffect(() => {
    if (!active) {
      lastShown.current = null;
      return;
    }
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    let round = 0;
    let previous = lastShown.current;
    if (sessionChanged && base === undefined) store.clear(client);
    const coverage = (data: T | null) => [...(data?.scopeIds ?? [])].sort(compareCodeUnits);
    const coversAll = (data: T | null) =>
      data !== null && keys.every((entry) => entry === null || store.covers(data, entry.revision));
    const show = (next: GlobalEvidenceState<T>) => {
      if (stopped) return;
      previous = next;
      lastShown.current = next;
      setState(next);
    };
    let firstRound = sessionChanged;

    const run = async () => {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      const mine = (round += 1);
      const cached = queries[0] === undefined ? null : store.cachedGlobal(client, queries[0]);
      let shown: T | null = null;
      if (cached && (base === undefined || cached.cohortRevision === base)) shown = cached;
      else if (previous?.data && (base === undefined ? !sessionChanged : previous.revision === base))
        shown = previous.data;
      if (firstRound) show({ data: null, status: "loading", revision: null, key, coverage: [] });
      else
        show({
          data: shown,
          status: coversAll(shown) ? "ready" : "loading",
          revision: shown ? store.config.dataRevision(shown) : null,
          key,
          coverage: coverage(shown),
        });
      let collected = shown;
      let learned = collected ? store.config.dataRevision(collected) : null;
      for (const [index, query] of queries.entries()) {
        const entry = keys[index];
        if (!entry) continue;
        if ((index > 0 || base !== undefined) && collected && store.covers(collected, entry.revision))
          continue;
        const baseRevision = base ?? (index > 0 ? (learned ?? undefined) : undefined);
        const sent =
          entry.schema && baseRevision !== undefined ? { ...(query as object), baseRevision } : query;
        const answer = await store.fetchGlobal(client, sent, Date.now());
        if (stopped || mine !== round) return;
        if (!answer) continue;
        if (!collected) collected = answer;
        else if (answer.cohortRevision !== collected.cohortRevision) {
          if (index === 0 && base === undefined) collected = answer;
        } else collected = store.config.merge(collected, answer) ?? collected;
        learned = store.config.dataRevision(collected);
      }
      const data = collected ?? (sessionChanged ? null : (previous?.data ?? null));
      firstRound = false;
      const ready = coversAll(data);
      show({
        data,
        status: ready ? "ready" : "missing",
        revision: data ? store.config.dataRevision(data) : null,
        key,
        coverage: coverage(data),
      });
      if (sessionChanged) setClearedSession(sessionId);
      timer = setTimeout(() => void run(), ready ? HIT_ROUND_MS : MISS_ROUND_MS);
    };

    const cohortKey = keys[0]?.cohortKey;
    const stopListening = listenRevisions(store.config.bus, (record) => {
      if (record.key !== cohortKey || base !== undefined) return;
      if (record.revision !== null && record.revision === previous?.revision) return;
      // Our own fetch publishes what the client's cohort cache now holds: that is no news.
      const held = queries[0] === undefined ? null : store.cachedGlobal(client, queries[0]);
      if (record.revision !== null && held && store.config.dataRevision(held) === record.revision) return;
      store.clear(client);
      void run();
    });
    void run();
    return () => {
      stopped = true;
      stopListening();
      if (timer !== null) clearTimeout(timer);
    };
    // The key names the queries; a new list of equal queries keeps the loop.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [active, store, client, key, base, sessionId]);

  if (!active) return { data: null, status: "missing", revision: null, key, coverage: [] };
  if (state.key === key) return state;
  // A new query list until its first round shows: the data held so far, still loading.
  const kept =
    !sessionChanged && state.data !== null && (base === undefined || state.revision === base) ? state : null;
  return {
    data: kept?.data ?? null,
    status: "loading",
    revision: kept?.revision ?? null,
    key,
    coverage: kept?.coverage ?? [],
  };
}
