// The champion-select state the draft room shows: the frame's snapshot in the main window, its own
// poll in the draft window. The poll is a chain, so a slow answer never overlaps the next call,
// and an unchanged session replaces nothing.
import { useEffect, useRef, useState } from "react";
import { getChampSelectStatus } from "../api/leagueClient";
import { isDesktopShell } from "../api/invoke";
import { setPhaseSeconds } from "../champSelect/phaseTimer";
import {
  champSelectPhaseState,
  champSelectSessionKey,
  draftFromSession,
  draftSignature,
  phaseSecondsLeft,
  phaseStateSignature,
  type ChampSelectPhaseState,
  type DraftState,
} from "../draft";
import { currentLobbyKey } from "../loadout/autoPushStore";
import { lockedChampionOf } from "./viewState";

export const POLL_GAP_MS = 750;

export interface ChampSelectSnapshot {
  draft: DraftState | null;
  meta: ChampSelectPhaseState | null;
  lockedId: string | null;
  lobbySessionId: string | null;
}

const EMPTY: ChampSelectSnapshot = { draft: null, meta: null, lockedId: null, lobbySessionId: null };

const draftKey = (draft: DraftState | null) => (draft ? draftSignature(draft) : "");
const metaKey = (meta: ChampSelectPhaseState | null) => (meta ? phaseStateSignature(meta) : "");

/** The next state: each part replaced only when it really changed, so React sees the same objects. */
export function mergeSnapshot(held: ChampSelectSnapshot, next: ChampSelectSnapshot): ChampSelectSnapshot {
  const draft = draftKey(held.draft) === draftKey(next.draft) ? held.draft : next.draft;
  const meta = metaKey(held.meta) === metaKey(next.meta) ? held.meta : next.meta;
  const merged = { draft, meta, lockedId: next.lockedId, lobbySessionId: next.lobbySessionId };
  return merged.draft === held.draft &&
    merged.meta === held.meta &&
    merged.lockedId === held.lockedId &&
    merged.lobbySessionId === held.lobbySessionId
    ? held
    : merged;
}

export interface PollSettings {
  patchVersion: () => string;
  youLabel: () => string;
}

export function useChampSelectState(
  liveSnapshot: ChampSelectSnapshot | undefined,
  settings: PollSettings,
): ChampSelectSnapshot {
  const [state, setState] = useState<ChampSelectSnapshot>(() =>
    liveSnapshot ? mergeSnapshot(EMPTY, liveSnapshot) : EMPTY,
  );
  const settingsRef = useRef(settings);
  useEffect(() => {
    settingsRef.current = settings;
  });
  const polls = liveSnapshot === undefined;

  // A new snapshot from the frame replaces only the parts that changed.
  const [seenSnapshot, setSeenSnapshot] = useState(liveSnapshot);
  if (liveSnapshot !== seenSnapshot) {
    setSeenSnapshot(liveSnapshot);
    if (liveSnapshot) setState((held) => mergeSnapshot(held, liveSnapshot));
  }

  useEffect(() => {
    if (!polls) return;
    if (!isDesktopShell()) {
      setPhaseSeconds(null);
      return;
    }
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const round = async () => {
      try {
        const status = await getChampSelectStatus();
        if (stopped) return;
        const raw = status.connected ? status.raw : null;
        if (raw !== null && raw !== undefined) {
          const lobby = currentLobbyKey(champSelectSessionKey(raw));
          const draft = draftFromSession(raw, settingsRef.current.patchVersion(), {
            youLabel: settingsRef.current.youLabel(),
            queueId: status.queue_id ?? null,
          });
          const meta = champSelectPhaseState(raw);
          setPhaseSeconds(phaseSecondsLeft(raw));
          setState((held) =>
            mergeSnapshot(held, {
              draft,
              meta,
              lockedId: lockedChampionOf(status.locked_champion_id, meta),
              lobbySessionId: lobby,
            }),
          );
        } else {
          setPhaseSeconds(null);
          setState((held) =>
            held.draft || held.meta ? { ...EMPTY, lobbySessionId: held.lobbySessionId } : held,
          );
        }
      } catch (error) {
        console.warn("[DraftRoom] champ select poll failed:", error);
      } finally {
        if (!stopped) timer = setTimeout(() => void round(), POLL_GAP_MS);
      }
    };
    // The first round starts from a timer too: a mount that is undone at once (React's strict
    // mode runs every effect twice) stops it before it asks, so one chain polls from the start.
    timer = setTimeout(() => void round(), 0);
    return () => {
      stopped = true;
      if (timer !== null) clearTimeout(timer);
      setPhaseSeconds(null);
    };
  }, [polls]);

  return state;
}
