// The champion-select state the draft room shows: the frame's snapshot in the main window, its own
// poll in the draft window. The poll is a chain, so a slow answer never overlaps the next call,
// and an unchanged session replaces nothing.
import { useEffect, useRef, useState } from "react";
import { getChampSelectStatus } from "../api/leagueClient";
import { isDesktopShell } from "../api/invoke";
import { setPhaseSeconds } from "../champSelect/phaseTimer";
import { champSelectSessionKey, phaseSecondsLeft } from "../draft";
import {
  EMPTY_SNAPSHOT,
  mergeSnapshot,
  snapshotOfSession,
  snapshotWithoutSession,
  type ChampSelectSnapshot,
  type PollSettings,
} from "../draftReadouts/champSelectSnapshot";
import { currentLobbyKey } from "../loadout/autoPushStore";

export const POLL_GAP_MS = 750;

export function useChampSelectState(
  liveSnapshot: ChampSelectSnapshot | undefined,
  settings: PollSettings,
): ChampSelectSnapshot {
  const [state, setState] = useState<ChampSelectSnapshot>(() =>
    liveSnapshot ? mergeSnapshot(EMPTY_SNAPSHOT, liveSnapshot) : EMPTY_SNAPSHOT,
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
          const next = snapshotOfSession(raw, status, lobby, settingsRef.current);
          setPhaseSeconds(phaseSecondsLeft(raw));
          setState((held) => mergeSnapshot(held, next));
        } else {
          setPhaseSeconds(null);
          setState(snapshotWithoutSession);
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
