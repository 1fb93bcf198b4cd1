// The archive front: one write queue per window, a lease ticket per batch, batches that give up
// quietly when the archive was cleared under them, chunked line scans and the clear of all windows.
import { isStaleGenerationError } from "../api/stores";
import { archiveBackend, type ArchiveBackend, type Ticket } from "./backends";
import { ArchiveLockUnavailable, SnapshotLockUnavailable, hasWebLocks } from "./errors";
import { ARCHIVE_FILES, ARCHIVE_WRITE_LOCK, CLEAR_FLOW_LOCK, MATCHES_FILE } from "./files";
import { matchRecordProblem } from "./recordCheck";
import {
  abortArchiveClear,
  advanceArchiveEpoch,
  beginArchiveClear,
  completeArchiveClear,
  currentArchiveLifecycle,
  hasLocalPendingClear,
  lifecycleKey,
  storedPendingOwners,
} from "./lifecycle";

export type WriteOutcome = "written" | "cancelled";
export type WriteOp = (backend: ArchiveBackend, ticket: Ticket) => Promise<unknown>;

export interface BatchContext {
  stillCurrent(): boolean;
  lifecycleKey: string;
  backend: ArchiveBackend;
}

// ---- registries ----

interface ActiveWriter {
  abort: () => void;
  done: Promise<unknown>;
}

const writers = new Set<ActiveWriter>();
const resetListeners = new Set<() => void>();

/** Long-running writers (the match sync) that a clear must stop first. */
export function registerArchiveWriter(abort: () => void, done: Promise<unknown>): () => void {
  const writer: ActiveWriter = { abort, done };
  writers.add(writer);
  return () => writers.delete(writer);
}

/** Called after every clear, whether it worked or not. */
export function onArchiveReset(listener: () => void): () => void {
  resetListeners.add(listener);
  return () => resetListeners.delete(listener);
}

export const registerArchiveReset = onArchiveReset;

// ---- write queue and batches ----

let queueTail: Promise<unknown> = Promise.resolve();

/** Runs `fn` after this window's earlier writes; with IndexedDB also under the cross-window lock. */
export function queueArchiveWrite<T>(fn: () => Promise<T>): Promise<T> {
  const run = queueTail.then(() => {
    if (archiveBackend().kind !== "indexeddb") return fn();
    if (!hasWebLocks()) throw new ArchiveLockUnavailable();
    return navigator.locks.request(ARCHIVE_WRITE_LOCK, { mode: "exclusive" }, () => fn());
  });
  queueTail = run.catch(() => undefined);
  return run;
}

export async function withArchiveTicket<T>(
  fn: (ticket: Ticket, backend: ArchiveBackend) => Promise<T>,
): Promise<T> {
  const backend = archiveBackend();
  const ticket = backend.begin ? await backend.begin() : null;
  try {
    return await fn(ticket, backend);
  } finally {
    if (backend.release) await backend.release(ticket);
  }
}

/**
 * One batch under one ticket. `fn` gets `write`, which runs an operation only while the archive
 * has not been cleared and reports "cancelled" when it was.
 */
export async function runArchiveBatch<T>(
  fn: (write: (op: WriteOp) => Promise<WriteOutcome>, context: BatchContext) => Promise<T>,
  fallback: T,
): Promise<T> {
  const lifecycle = currentArchiveLifecycle();
  if (lifecycle === null) return fallback;
  const backend = archiveBackend();
  let ticket: Ticket = null;
  try {
    ticket = backend.begin ? await backend.begin() : null;
  } catch (error) {
    if (isStaleGenerationError(error)) return fallback;
    throw error;
  }
  try {
    if (!lifecycle.stillCurrent()) return fallback;
    return await queueArchiveWrite(async () => {
      if (!lifecycle.stillCurrent()) return fallback;
      const write = async (op: WriteOp): Promise<WriteOutcome> => {
        if (!lifecycle.stillCurrent()) return "cancelled";
        try {
          await op(backend, ticket);
        } catch (error) {
          if (isStaleGenerationError(error)) return "cancelled";
          throw error;
        }
        return lifecycle.stillCurrent() ? "written" : "cancelled";
      };
      return fn(write, {
        stillCurrent: lifecycle.stillCurrent,
        lifecycleKey: lifecycleKey(lifecycle),
        backend,
      });
    });
  } finally {
    if (backend.release) await backend.release(ticket);
  }
}

// ---- reading ----

const abortError = () => new DOMException("The archive scan was aborted", "AbortError");

function checkAbort(signal?: AbortSignal): void {
  if (signal?.aborted) throw signal.reason ?? abortError();
}

/**
 * Every non-blank line of the match file: records that pass the shape check go to `onRecord`; any
 * other line is skipped, named in the log with its line number and reason, and counted.
 */
export async function scanMatchLines(
  backend: ArchiveBackend,
  onRecord: (record: Record<string, unknown>) => void,
  signal?: AbortSignal,
  name: string = MATCHES_FILE,
): Promise<{ records: number; lines: number; skipped: number }> {
  let records = 0;
  let lines = 0;
  let skipped = 0;
  let lineNumber = 0;
  const skip = (reason: string) => {
    skipped += 1;
    console.warn(`[archive] ${name} line ${lineNumber} skipped: ${reason}`);
  };
  const take = (line: string) => {
    checkAbort(signal);
    lineNumber += 1;
    if (line.trim() === "") return;
    lines += 1;
    let parsed: unknown;
    try {
      parsed = JSON.parse(line);
    } catch {
      return skip("not JSON (a cut or damaged line)");
    }
    const problem = matchRecordProblem(parsed);
    if (problem !== null) return skip(problem);
    records += 1;
    onRecord(parsed as Record<string, unknown>);
  };
  checkAbort(signal);
  let carry = "";
  for await (const chunk of backend.readChunks(name)) {
    checkAbort(signal);
    const pieces = (carry + chunk).split("\n");
    carry = pieces.pop() ?? "";
    for (const piece of pieces) take(piece);
  }
  if (carry !== "") take(carry);
  return { records, lines, skipped };
}

/** Every line of a ledger file that parses to an object. */
export async function readJsonLines(
  backend: ArchiveBackend,
  name: string,
): Promise<Record<string, unknown>[]> {
  const text = await backend.read(name);
  const rows: Record<string, unknown>[] = [];
  for (const line of text.split("\n")) {
    if (line.trim() === "") continue;
    try {
      const parsed: unknown = JSON.parse(line);
      if (typeof parsed === "object" && parsed !== null && !Array.isArray(parsed)) {
        rows.push(parsed as Record<string, unknown>);
      }
    } catch {
      // A torn or foreign line is skipped; the rest of the ledger still counts.
    }
  }
  return rows;
}

// ---- clear ----

async function stopActiveWriters(): Promise<void> {
  for (let pass = 0; pass < 5 && writers.size > 0; pass += 1) {
    const current = [...writers];
    for (const writer of current) {
      try {
        writer.abort();
      } catch {
        // A writer that cannot be told still ends; its done promise is awaited below.
      }
    }
    await Promise.allSettled(current.map((writer) => writer.done));
  }
}

async function runClearFlow(backend: ArchiveBackend): Promise<void> {
  let failure: unknown = null;
  const remember = (error: unknown) => {
    failure ??= error;
  };
  const { owner, failure: beginFailure } = await beginArchiveClear();
  if (beginFailure) remember(beginFailure);
  await advanceArchiveEpoch().catch(remember);
  await stopActiveWriters();
  let cleared = true;
  const clearFailed = (error: unknown) => {
    cleared = false;
    remember(error);
  };
  await queueArchiveWrite(async () => {
    await advanceArchiveEpoch().catch(remember);
    if (backend.clearAll) {
      await backend.clearAll().catch(clearFailed);
      return;
    }
    for (const name of ARCHIVE_FILES) await backend.remove(name, null).catch(clearFailed);
  }).catch(clearFailed);
  if (cleared) await completeArchiveClear(owner).catch(remember);
  else await abortArchiveClear(owner);
  for (const listener of [...resetListeners]) {
    try {
      listener();
    } catch {
      // A cache that cannot be reset is rebuilt under the new lifecycle key anyway.
    }
  }
  if (failure !== null) throw failure;
}

/** Clears the archive for every window; one clear at a time across windows. */
export async function clearArchive(): Promise<void> {
  const backend = archiveBackend();
  if (!hasWebLocks())
    throw backend.kind === "indexeddb" ? new ArchiveLockUnavailable() : new SnapshotLockUnavailable();
  await navigator.locks.request(CLEAR_FLOW_LOCK, { mode: "exclusive" }, () => runClearFlow(backend));
}

/**
 * A marker of another window's clear while nobody holds the clear-flow lock means that window
 * died mid-clear. The clear was asked for: finish it, so reads and writes do not stand still.
 * Answers whether a clear was run.
 */
export async function finishInterruptedClear(): Promise<boolean> {
  if (!hasWebLocks() || hasLocalPendingClear()) return false;
  const owners = storedPendingOwners();
  if (owners === null || owners.length === 0) return false;
  const backend = archiveBackend();
  return navigator.locks.request(CLEAR_FLOW_LOCK, { mode: "exclusive", ifAvailable: true }, async (lock) => {
    if (lock === null) return false; // a clear is running right now
    const still = storedPendingOwners();
    if (still === null || still.length === 0) return false;
    await runClearFlow(backend);
    return true;
  });
}
