// The archive lifecycle every window shares through web storage: an epoch and a clear token that
// move forward with each clear, and a pending-clear marker that stops all archive work while a
// clear runs. Readers take a lifecycle before they start and check it before they commit.
import { SnapshotLockUnavailable, hasWebLocks } from "./errors";
import {
  BUST_KEY,
  CLEAR_COMPLETE_KEY,
  CLEAR_PENDING_KEY,
  EPOCH_KEY,
  SNAPSHOT_WRITE_LOCK,
  SYNERGY_SNAPSHOT_KEY,
} from "./files";

export interface ArchiveLifecycle {
  epoch: number;
  clearToken: number;
}

export type LifecycleReading = { readable: false } | { readable: true; lifecycle: ArchiveLifecycle };

export interface CurrentLifecycle extends ArchiveLifecycle {
  stillCurrent(): boolean;
}

export interface ClearOwner {
  id: string;
  startedAt: number;
}

export type SnapshotEvent = "invalidate" | "write";

/** Values at or past this close the ledger for the page. */
export const LIFECYCLE_LIMIT = Number.MAX_SAFE_INTEGER;

const NUMBER_FORM = /^(0|[1-9][0-9]*)$/;
const OWNER_LIST_FORM = /^[0-9a-z,]{1,512}$/;
const OWNER_ID_FORM = /^[0-9a-z]{1,32}$/;

// Page memory: used without web storage, and as a floor that never lets the numbers go back.
const page = {
  epoch: 0,
  clearToken: 0,
  /** Clears started here whose marker is not written yet. */
  pending: new Set<string>(),
  closed: false,
  ownerCounter: 0,
};

const listeners = new Set<(event: SnapshotEvent) => void>();

export function onSnapshotEvent(listener: (event: SnapshotEvent) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function notifySnapshotEvent(event: SnapshotEvent): void {
  for (const listener of [...listeners]) {
    try {
      listener(event);
    } catch {
      // One broken listener must not keep the others from reloading.
    }
  }
}

/** Storage events that change what archive readers may see. */
export function isLifecycleStorageEvent(event: Pick<StorageEvent, "key" | "newValue">): boolean {
  if (event.key === null) return true;
  if (event.key === SYNERGY_SNAPSHOT_KEY) return event.newValue === null;
  return [EPOCH_KEY, BUST_KEY, CLEAR_COMPLETE_KEY, CLEAR_PENDING_KEY].includes(event.key);
}

class StorageUnavailable extends Error {
  constructor() {
    super("localStorage erişilemedi");
  }
}

/** The page's storage; null when the page has none; throws when touching it throws. */
function storage(): Storage | null {
  try {
    if (typeof localStorage === "undefined" || localStorage === null) return null;
    return localStorage;
  } catch {
    throw new StorageUnavailable();
  }
}

/** A stored number: missing is 0; null when the text is not a plain non-negative decimal. */
export function parseLifecycleNumber(text: string | null): number | null {
  if (text === null) return 0;
  if (!NUMBER_FORM.test(text)) return null;
  return Number(text);
}

/** The owners of a pending marker: [] when there is none, null when it does not read. */
export function parsePendingOwners(text: string | null): string[] | null {
  if (text === null) return [];
  const parts = text.split("|");
  if (parts.length !== 3 || parts[0] !== "1" || !NUMBER_FORM.test(parts[1] ?? "")) return null;
  const list = parts[2] ?? "";
  if (!OWNER_LIST_FORM.test(list)) return null;
  const owners = list.split(",");
  if (owners.some((id) => !OWNER_ID_FORM.test(id))) return null;
  return new Set(owners).size === owners.length ? owners : null;
}

const markerText = (startedAt: number, owners: readonly string[]) => `1|${startedAt}|${owners.join(",")}`;

interface StoredNumbers {
  epoch: number | null;
  clearToken: number | null;
}

function readStoredNumbers(store: Storage): StoredNumbers {
  const epoch = parseLifecycleNumber(store.getItem(EPOCH_KEY));
  const bust = parseLifecycleNumber(store.getItem(BUST_KEY));
  const token = parseLifecycleNumber(store.getItem(CLEAR_COMPLETE_KEY));
  return {
    epoch: epoch === null || bust === null ? null : Math.max(epoch, bust, page.epoch),
    clearToken: token === null ? null : Math.max(token, page.clearToken),
  };
}

export function readArchiveLifecycle(): LifecycleReading {
  if (page.closed || page.pending.size > 0) return { readable: false };
  let store: Storage | null;
  try {
    store = storage();
    if (store === null) {
      return { readable: true, lifecycle: { epoch: page.epoch, clearToken: page.clearToken } };
    }
    const owners = parsePendingOwners(store.getItem(CLEAR_PENDING_KEY));
    if (owners === null || owners.length > 0) return { readable: false };
    const { epoch, clearToken } = readStoredNumbers(store);
    if (epoch === null || clearToken === null) return { readable: false };
    if (epoch >= LIFECYCLE_LIMIT || clearToken >= LIFECYCLE_LIMIT) {
      page.closed = true;
      return { readable: false };
    }
    page.epoch = epoch;
    page.clearToken = clearToken;
    return { readable: true, lifecycle: { epoch, clearToken } };
  } catch {
    return { readable: false };
  }
}

export const lifecycleKey = (lifecycle: ArchiveLifecycle) => `${lifecycle.epoch}:${lifecycle.clearToken}`;

/** Null while unreadable; else the numbers with a test that they have not moved since. */
export function currentArchiveLifecycle(): CurrentLifecycle | null {
  const reading = readArchiveLifecycle();
  if (!reading.readable) return null;
  const { epoch, clearToken } = reading.lifecycle;
  return {
    epoch,
    clearToken,
    stillCurrent: () => {
      const now = readArchiveLifecycle();
      return now.readable && now.lifecycle.epoch === epoch && now.lifecycle.clearToken === clearToken;
    },
  };
}

/** The name the other modules of the interface know it by. */
export const archiveLifecycle = currentArchiveLifecycle;

/** A handle on the epoch alone (the last known one while unreadable). */
export function epochHandle(): { epoch: number; stillCurrent(): boolean } {
  const reading = readArchiveLifecycle();
  const epoch = reading.readable ? reading.lifecycle.epoch : page.epoch;
  return {
    epoch,
    stillCurrent: () => {
      const now = readArchiveLifecycle();
      return now.readable && now.lifecycle.epoch === epoch;
    },
  };
}

/** True while a clear started in this page has not published its marker. */
export const hasLocalPendingClear = () => page.pending.size > 0;

/** The owners of the stored marker; null when it does not read. */
export function storedPendingOwners(): string[] | null {
  try {
    const store = storage();
    return store === null ? [] : parsePendingOwners(store.getItem(CLEAR_PENDING_KEY));
  } catch {
    return null;
  }
}

/** Switches the ledger off in every window: all three numbers at the limit, no snapshot. */
function exhaustLedger(): void {
  page.closed = true;
  try {
    const store = storage();
    if (store === null) return;
    for (const key of [EPOCH_KEY, BUST_KEY, CLEAR_COMPLETE_KEY]) store.setItem(key, String(LIFECYCLE_LIMIT));
    store.removeItem(SYNERGY_SNAPSHOT_KEY);
  } catch {
    // A page that cannot write is closed here all the same.
  }
}

async function underSnapshotLock<T>(body: () => T | Promise<T>): Promise<T> {
  if (!hasWebLocks()) {
    exhaustLedger();
    throw new SnapshotLockUnavailable();
  }
  return navigator.locks.request(SNAPSHOT_WRITE_LOCK, { mode: "exclusive" }, async () => body());
}

/** The same step, its own message when the storage call throws. */
function attempt(message: string, step: () => void): Error | null {
  try {
    step();
    return null;
  } catch {
    return new Error(message);
  }
}

const nextValue = (current: number, now: number) => Math.max(current + 1, now);
const isSafeStep = (next: number, current: number) => Number.isSafeInteger(next) && next > current;

function newOwnerId(): string {
  const uuid =
    typeof crypto !== "undefined" && typeof crypto.randomUUID === "function" ? crypto.randomUUID() : null;
  if (uuid) return `o${uuid.replace(/-/g, "")}`.slice(0, 32);
  page.ownerCounter += 1;
  const random = Math.floor(Math.random() * 2 ** 32).toString(36);
  return `o${Date.now().toString(36)}${page.ownerCounter.toString(36)}${random}`.slice(0, 32);
}

export async function beginArchiveClear(): Promise<{ owner: ClearOwner; failure: Error | null }> {
  const owner: ClearOwner = { id: newOwnerId(), startedAt: Math.max(1, Date.now()) };
  page.pending.add(owner.id);
  let failure: Error | null = null;
  try {
    await underSnapshotLock(() => {
      const store = storage();
      if (store !== null) {
        failure = attempt("silme-sürüyor işareti yazılamadı", () =>
          store.setItem(CLEAR_PENDING_KEY, markerText(owner.startedAt, [owner.id])),
        );
      }
      // Published (or impossible to publish): the marker, not the page set, now stops the work.
      if (failure === null) page.pending.clear();
    });
  } catch (error) {
    failure = error instanceof Error ? error : new Error(String(error));
  } finally {
    notifySnapshotEvent("invalidate");
  }
  return { owner, failure };
}

export async function advanceArchiveEpoch(now: number = Date.now()): Promise<void> {
  try {
    await underSnapshotLock(() => {
      if (page.closed) {
        removeSnapshotQuietly();
        throw new Error("sinerji jenerasyonu güvenli tam sayı sınırına ulaştı; snapshot paylaşımı kapatıldı");
      }
      let store: Storage | null;
      try {
        store = storage();
      } catch (error) {
        page.epoch = nextValue(page.epoch, now);
        throw error;
      }
      if (store === null) return;
      let stored: number | null;
      try {
        stored = readStoredNumbers(store).epoch;
      } catch {
        stored = null;
      }
      const current = stored ?? page.epoch;
      const next = nextValue(current, now);
      if (!isSafeStep(next, current)) {
        exhaustLedger();
        throw new Error("sinerji jenerasyonu güvenli tam sayı sınırını aştı; snapshot paylaşımı kapatıldı");
      }
      page.epoch = next;
      const bustError = attempt("bust token yazılamadı", () => store.setItem(BUST_KEY, String(next)));
      const epochError =
        stored === null
          ? new Error("epoch defteri okunamadı; jenerasyon yazılmadı")
          : attempt("epoch yazılamadı", () => store.setItem(EPOCH_KEY, String(next)));
      const snapshotError = attempt("snapshot silinemedi", () => store.removeItem(SYNERGY_SNAPSHOT_KEY));
      if (epochError !== null && snapshotError !== null) {
        attempt("snapshot silinemedi", () => store.setItem(SYNERGY_SNAPSHOT_KEY, "invalidated"));
      }
      const failure = epochError ?? snapshotError ?? bustError;
      if (failure !== null) throw failure;
    });
  } finally {
    notifySnapshotEvent("invalidate");
  }
}

function removeSnapshotQuietly(): void {
  try {
    storage()?.removeItem(SYNERGY_SNAPSHOT_KEY);
  } catch {
    // Nothing more to do: a page that cannot reach storage reads no snapshot either.
  }
}

export async function completeArchiveClear(owner: ClearOwner, now: number = Date.now()): Promise<void> {
  try {
    await underSnapshotLock(() => {
      const store = storage();
      if (store === null) {
        page.clearToken = nextValue(page.clearToken, now);
        page.pending.delete(owner.id);
        return;
      }
      let stored: number | null;
      try {
        stored = parseLifecycleNumber(store.getItem(CLEAR_COMPLETE_KEY));
      } catch {
        stored = null;
      }
      if (stored === null) {
        page.clearToken = nextValue(page.clearToken, now);
        throw new Error("silme-tamamlandı defteri okunamadı; token yazılmadı");
      }
      const current = Math.max(stored, page.clearToken);
      const next = nextValue(current, now);
      if (!isSafeStep(next, current)) {
        exhaustLedger();
        throw new Error("silme jenerasyonu güvenli tam sayı sınırına ulaştı");
      }
      const fail = (error: Error | null) => {
        if (error !== null) throw error;
      };
      fail(
        attempt("snapshot silinemedi; tamamlanma yayınlanmadı", () => store.removeItem(SYNERGY_SNAPSHOT_KEY)),
      );
      fail(
        attempt("silme-tamamlandı token yazılamadı", () => store.setItem(CLEAR_COMPLETE_KEY, String(next))),
      );
      page.clearToken = next;
      let owners: string[] | null;
      try {
        owners = parsePendingOwners(store.getItem(CLEAR_PENDING_KEY));
      } catch {
        owners = null;
      }
      if (owners === null) throw new Error("silme-sürüyor sahipleri okunamadı; işaret kaldırılmadı");
      const left = owners.filter((id) => id !== owner.id);
      fail(
        attempt("silme-sürüyor işareti kaldırılamadı", () => {
          if (left.length === 0) store.removeItem(CLEAR_PENDING_KEY);
          else store.setItem(CLEAR_PENDING_KEY, markerText(owner.startedAt, left));
        }),
      );
      page.pending.delete(owner.id);
    });
  } finally {
    notifySnapshotEvent("invalidate");
  }
}

/** A failed clear stays pending: everything the lifecycle guards waits for a later clear. */
export async function abortArchiveClear(owner: ClearOwner): Promise<void> {
  try {
    await underSnapshotLock(() => {
      const store = storage();
      if (store === null) {
        page.pending.add(owner.id);
        return;
      }
      const stored = parsePendingOwners(store.getItem(CLEAR_PENDING_KEY)) ?? [];
      const owners = stored.includes(owner.id) ? stored : [...stored, owner.id];
      store.setItem(CLEAR_PENDING_KEY, markerText(owner.startedAt, owners));
      store.removeItem(SYNERGY_SNAPSHOT_KEY);
    });
  } catch {
    // Nothing else can be done; the clear's own failure is what the caller reports.
  } finally {
    notifySnapshotEvent("invalidate");
  }
}

/** Test hook: forget the page memory, as a reload would. */
export function resetLifecyclePageState(): void {
  page.epoch = 0;
  page.clearToken = 0;
  page.pending.clear();
  page.closed = false;
}
