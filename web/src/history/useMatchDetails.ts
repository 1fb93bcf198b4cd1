// The history list's opened row and the match details it fetched: a row fetches its detail once
// when first opened, and a focus request opens its row and fetches again, showing loading only when
// nothing is cached.
import { useCallback, useEffect, useRef, useState } from "react";
import type { MatchDetailClient } from "../matchHistory/matchDetail";
import type { DetailState } from "./OpenedMatch";

export function useMatchDetails(
  client: MatchDetailClient | null,
  focusMatchId: string | null,
  onExpand: ((matchId: string | null) => void) | undefined,
) {
  const [openId, setOpenId] = useState<string | null>(null);
  const [cache, setCache] = useState<ReadonlyMap<string, DetailState>>(() => new Map());
  const requested = useRef(new Set<string>());
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const store = useCallback((matchId: string, state: DetailState) => {
    if (mounted.current) setCache((previous) => new Map(previous).set(matchId, state));
  }, []);

  const fetchDetail = useCallback(
    (matchId: string, markLoading: boolean) => {
      if (markLoading) store(matchId, "loading");
      if (!client) {
        store(matchId, "error");
        return;
      }
      client.getMatch(matchId).then(
        (detail) => store(matchId, { detail }),
        () => store(matchId, "error"),
      );
    },
    [client, store],
  );

  const toggle = (matchId: string) => {
    if (openId === matchId) {
      setOpenId(null);
      onExpand?.(null);
      return;
    }
    setOpenId(matchId);
    onExpand?.(matchId);
    if (!cache.has(matchId) && !requested.current.has(matchId)) {
      requested.current.add(matchId);
      fetchDetail(matchId, true);
    }
  };

  const [seenFocus, setSeenFocus] = useState<string | null>(null);
  if (focusMatchId !== seenFocus) {
    setSeenFocus(focusMatchId);
    if (focusMatchId) setOpenId(focusMatchId);
  }
  const latest = useRef({ onExpand, cache });
  useEffect(() => {
    latest.current = { onExpand, cache };
  });
  useEffect(() => {
    if (!focusMatchId) return;
    latest.current.onExpand?.(focusMatchId);
    requested.current.add(focusMatchId);
    fetchDetail(focusMatchId, !latest.current.cache.has(focusMatchId));
  }, [focusMatchId, fetchDetail]);

  return { openId, toggle, stateOf: (matchId: string) => cache.get(matchId) };
}
