// The draft window's own archive reads: the main window's frame hands the page its records, the
// window alone reads them itself, and keeps them only while the archive lifecycle has not moved.
import { useEffect, useState } from "react";
import { onArchiveReset } from "../archive/front";
import { currentArchiveLifecycle, isLifecycleStorageEvent, onSnapshotEvent } from "../archive/lifecycle";
import { loadArchiveBundle } from "../archive/matchStore";
import type { MatchRecord } from "../archive/recordTypes";

export interface DraftArchive {
  /** Every record of the archive. */
  all: readonly MatchRecord[];
  /** The linked account's records (and those without owner). */
  owned: readonly MatchRecord[];
}

export const EMPTY_DRAFT_ARCHIVE: DraftArchive = Object.freeze({ all: [], owned: [] });
const ARCHIVE_TRIES = 3;

/**
 * Reads the archive for the account, at most three times while a clear keeps moving the lifecycle
 * underneath; null when the lifecycle does not read, every try went stale or the read failed.
 */
export async function readDraftArchive(owner: string, signal?: AbortSignal): Promise<DraftArchive | null> {
  try {
    for (let attempt = 0; attempt < ARCHIVE_TRIES; attempt += 1) {
      const lifecycle = currentArchiveLifecycle();
      if (lifecycle === null) return null;
      const bundle = await loadArchiveBundle(owner, signal);
      if (signal?.aborted) return null;
      if (lifecycle.stillCurrent()) return { all: bundle.allMatches, owned: bundle.snapshot.matches };
    }
    return null;
  } catch {
    return null;
  }
}

/**
 * The window's archive while a draft is held: read when the draft first shows, when the account
 * changes, when a clear or invalidation is announced in this window or in another one.
 */
export function useDraftArchive(active: boolean, owner: string | null): DraftArchive {
  const [held, setHeld] = useState<{ owner: string | null; archive: DraftArchive } | null>(null);
  const [revision, setRevision] = useState(0);
  useEffect(() => {
    if (!active) return;
    const bump = () => setRevision((value) => value + 1);
    const offSnapshot = onSnapshotEvent((event) => {
      if (event === "invalidate") bump();
    });
    const offReset = onArchiveReset(bump);
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) bump();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      offSnapshot();
      offReset();
      window.removeEventListener("storage", onStorage);
    };
  }, [active]);
  useEffect(() => {
    if (!active) return;
    const controller = new AbortController();
    void readDraftArchive(owner ?? "", controller.signal).then((read) => {
      if (!controller.signal.aborted) setHeld({ owner, archive: read ?? EMPTY_DRAFT_ARCHIVE });
    });
    return () => controller.abort();
  }, [active, owner, revision]);
  // When the draft goes, its archive goes with it: the next draft starts from a fresh read.
  useEffect(() => {
    if (active) return () => setHeld(null);
  }, [active]);
  return active && held !== null && held.owner === owner ? held.archive : EMPTY_DRAFT_ARCHIVE;
}
