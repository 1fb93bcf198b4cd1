// The native marks file keeps the marks safe from a reset of the web view's storage. Every change
// is read-merge-write: the file is read, merged into the local store, the change applied to the
// merged record, saved locally and written back. A file that does not parse is left untouched.
import { invokeCommand, isDesktopShell } from "../api/invoke";
import {
  loadMarksStore,
  mergeMarksStores,
  parseMarksText,
  saveMarksStore,
  type MarksStore,
} from "./marksStore";

export type MarksChange = (store: MarksStore) => MarksStore;

const MARKS_LOCK = "lumenvault-marks-file";

type NativeRead = { kind: "none" } | { kind: "store"; store: MarksStore } | { kind: "unusable" };

async function readNative(): Promise<NativeRead> {
  try {
    const text = await invokeCommand<string>("marks_read");
    if (typeof text !== "string") return { kind: "unusable" };
    if (text === "") return { kind: "none" };
    const store = parseMarksText(text);
    return store ? { kind: "store", store } : { kind: "unusable" };
  } catch {
    return { kind: "unusable" };
  }
}

async function writeNative(store: MarksStore): Promise<void> {
  try {
    await invokeCommand("marks_write", { contents: JSON.stringify(store) });
  } catch {
    // A refused write (too large, disk) leaves the file as it was; the local store is saved.
  }
}

let chainTail: Promise<unknown> = Promise.resolve();

// One change at a time in this window, and across windows under a web lock where there is one:
// two imports in a row must both count.
function serialised<T>(work: () => Promise<T>): Promise<T> {
  const run = chainTail.then(() =>
    typeof navigator !== "undefined" && navigator.locks
      ? navigator.locks.request(MARKS_LOCK, { mode: "exclusive" }, work)
      : work(),
  );
  chainTail = run.catch(() => undefined);
  return run;
}

/** Applies `change` to the store merged with the native file, saves it and writes it back. */
export function pushMarksToNative(change: MarksChange): Promise<MarksStore> {
  if (!isDesktopShell()) {
    const next = change(loadMarksStore());
    saveMarksStore(next);
    return Promise.resolve(next);
  }
  return serialised(async () => {
    const native = await readNative();
    const local = loadMarksStore();
    const merged = native.kind === "store" ? mergeMarksStores(local, native.store) : local;
    const next = change(merged);
    saveMarksStore(next);
    if (native.kind !== "unusable") await writeNative(next);
    return next;
  });
}

/** Adopts the native file's marks once (the profile page asks when it opens). */
export function syncMarksWithNative(): Promise<MarksStore> {
  if (!isDesktopShell()) return Promise.resolve(loadMarksStore());
  return serialised(async () => {
    const native = await readNative();
    const local = loadMarksStore();
    if (native.kind === "none") {
      await writeNative(local);
      return local;
    }
    if (native.kind === "unusable") return local;
    const merged = mergeMarksStores(local, native.store);
    saveMarksStore(merged);
    return merged;
  });
}
