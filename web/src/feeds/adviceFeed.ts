// Records what the champion-select advice recommended once the player has locked a pick whose
// final build and loadout are ready; the draft room records the same entry when it is open.
import { useEffect } from "react";
import { recordAdvice, wasAdviceRecorded } from "../archive/adviceLedger";
import type { AdviceRecord } from "../archive/recordTypes";

export interface AdviceRecordConditions {
  desktop: boolean;
  liveLobby: boolean;
  draftPageHandles: boolean;
  pickLockedWithFinalBuild: boolean;
  activeLoadoutExists: boolean;
}

/** The entry to record now, or null while any condition is missing. */
export function adviceToRecord(
  conditions: AdviceRecordConditions,
  entry: AdviceRecord | null,
  recorded: (lobbySessionId: string) => boolean = wasAdviceRecorded,
): AdviceRecord | null {
  if (!entry || !conditions.desktop || !conditions.liveLobby || conditions.draftPageHandles) return null;
  if (!conditions.pickLockedWithFinalBuild || !conditions.activeLoadoutExists) return null;
  if (!entry.lobbySessionId || !entry.owner || !entry.loadoutId || !entry.chosenChampion) return null;
  if (entry.recommendedPicks.length === 0 || recorded(entry.lobbySessionId)) return null;
  return entry;
}

/** How an advice entry reaches the archive; tests pass one that lets them wait for the write. */
export type AdviceWriter = typeof recordAdvice;

/** Writes the entry, stamped with the time of the write; a new entry aborts the older write. */
export function useAdviceRecordFeed(
  entry: AdviceRecord | null,
  now: () => number = Date.now,
  write: AdviceWriter = recordAdvice,
): void {
  useEffect(() => {
    if (entry === null) return;
    const abort = new AbortController();
    write({ ...entry, recordedAt: now() }, { signal: abort.signal }).catch((error: unknown) =>
      console.warn("[advice] öneri kaydedilemedi:", error),
    );
    return () => abort.abort();
  }, [entry, now, write]);
}
