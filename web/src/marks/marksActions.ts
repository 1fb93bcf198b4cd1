// Changes the player makes to the marks record: import counts, showcase slots, claimed artifacts.
// Each goes through the read-merge-write of the native file and answers the saved store.
import type { ImportKind } from "../api/importCounter";
import { MARK_SET_IDS } from "./catalogue";
import { SHOWCASE_SLOTS, type MarksStore } from "./marksStore";
import { pushMarksToNative } from "./nativeMarks";

export function countImport(kind: ImportKind): Promise<MarksStore> {
  const counter = kind === "rune" ? "runeImports" : "itemImports";
  return pushMarksToNative((store) => ({
    ...store,
    counters: { ...store.counters, [counter]: store.counters[counter] + 1 },
  }));
}

function placeInSlot(store: MarksStore, index: number, markId: string | null): MarksStore {
  const showcaseIds = store.showcaseIds.map((slot) => (markId !== null && slot === markId ? null : slot));
  showcaseIds[index] = markId;
  return { ...store, showcaseIds };
}

/** @public Part of the module's interface, though no page calls it yet. */
export function setShowcaseSlot(
  store: MarksStore,
  index: number,
  markId: string | null,
): Promise<MarksStore> {
  if (!Number.isInteger(index) || index < 0 || index >= SHOWCASE_SLOTS) return Promise.resolve(store);
  return pushMarksToNative((current) => placeInSlot(current, index, markId));
}

export function toggleShowcase(store: MarksStore, markId: string): Promise<MarksStore> {
  const full = !store.showcaseIds.includes(markId) && !store.showcaseIds.includes(null);
  if (full) return Promise.resolve(store);
  return pushMarksToNative((current) => {
    const shown = current.showcaseIds.indexOf(markId);
    if (shown >= 0) return placeInSlot(current, shown, null);
    const empty = current.showcaseIds.indexOf(null);
    return empty < 0 ? current : placeInSlot(current, empty, markId);
  });
}

export function claimArtifact(store: MarksStore, setId: string, now = Date.now()): Promise<MarksStore> {
  if (!MARK_SET_IDS.has(setId) || store.vaulted[setId] !== undefined) return Promise.resolve(store);
  return pushMarksToNative((current) =>
    current.vaulted[setId] !== undefined
      ? current
      : { ...current, vaulted: { ...current.vaulted, [setId]: now } },
  );
}
