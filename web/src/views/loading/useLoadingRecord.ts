// The local player's record on each champion from the match archive, and the match focus goal,
// rebuilt on every archive change any window announces.
import { useEffect, useState } from "react";
import { readLinkedAccount } from "../../account/accountBook";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../../archive/lifecycle";
import { loadArchiveSnapshot } from "../../archive/matchStore";
import type { LoadingScreenSnapshot } from "../../sharedRecords/sessionRecords";
import { chooseFocusGoal, readFocusGoal, storeFocusGoal, type MatchFocusGoal } from "../../personal/focus";
import { modeChannel, personalRecord, type ChampionRecordCount } from "./loadingBoard";

export interface LoadingRecord {
  record: Map<string, ChampionRecordCount> | null;
  goal: MatchFocusGoal | null;
}

const EMPTY: LoadingRecord = { record: null, goal: null };

async function buildRecord(snapshot: LoadingScreenSnapshot): Promise<LoadingRecord> {
  const { draft, sessionId } = snapshot;
  const channel = modeChannel(draft.modeKey);
  const account = readLinkedAccount();
  if (!account) {
    if (!channel) return EMPTY;
    const stored = readFocusGoal();
    if (stored) return { record: null, goal: stored };
    const goal = chooseFocusGoal([], draft.playerRole, channel);
    if (goal) storeFocusGoal(goal, sessionId || "preview");
    return { record: null, goal };
  }
  const archive = await loadArchiveSnapshot(account.puuid);
  if (!archive) return EMPTY;
  const record = personalRecord(archive.matches, draft.modeKey, draft.playerRole);
  if (!channel) return { record, goal: null };
  const stored = readFocusGoal();
  if (stored && stored.mode === channel) return { record, goal: stored };
  const goal = chooseFocusGoal(archive.matches, draft.playerRole, channel);
  if (goal) storeFocusGoal(goal, sessionId || "live");
  return { record, goal };
}

export function useLoadingRecord(snapshot: LoadingScreenSnapshot | null): LoadingRecord {
  const [state, setState] = useState<LoadingRecord>(EMPTY);
  useEffect(() => {
    if (!snapshot) return;
    let generation = 0;
    let stopped = false;
    const rebuild = () => {
      const mine = ++generation;
      setState(EMPTY);
      buildRecord(snapshot)
        .catch(() => EMPTY)
        .then((next) => {
          if (!stopped && mine === generation) setState(next);
        });
    };
    rebuild();
    const offSnapshot = onSnapshotEvent((event) => {
      if (event === "invalidate") rebuild();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) rebuild();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      stopped = true;
      offSnapshot();
      window.removeEventListener("storage", onStorage);
    };
  }, [snapshot]);
  return state;
}
