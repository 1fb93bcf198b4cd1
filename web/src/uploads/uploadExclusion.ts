// At most one upload run across all windows (a web lock, or a lease record where locks are
// missing), and upload state bound to one archive generation so no run outlives an archive clear.
import type { ArchiveLifecycle, CurrentLifecycle } from "../archive/lifecycle";
import { compareLocale } from "../stats/localeOrder";
import { readText, removeKey, writeText } from "../storage/storageLike";
import { BINDING_KEY, LEASE_PREFIX, UPLOAD_LOCK } from "./uploadKeys";
import { listKeys, type UploadEnv } from "./uploadEnv";
import { newUploadToken } from "./uploadToken";

export const LEASE_TTL_MS = 120_000;
export const LEASE_RENEW_MS = 10_000;
export const LEASE_SETTLE_MS = 48;

export interface UploadRunContext {
  isCurrent(): boolean;
  archiveIsCurrent(): boolean;
  archiveGeneration: string;
}

export interface UploadLease {
  isCurrent(): boolean;
  release(): void;
}

interface LeaseRecord {
  owner: string;
  createdAt: number;
  expiresAt: number;
  archiveMarker: string;
}

const STORED_MARKER = /^\d+\.\d+$/;

// Archive clears done by this page: every run's binding snapshot names it, so a clear here ends them.
let clearCount = 0;
export const bumpClearCount = () => {
  clearCount += 1;
};

export function archiveMarker(lifecycle: ArchiveLifecycle | null): string | null {
  if (!lifecycle) return null;
  const { epoch, clearToken } = lifecycle;
  if (!Number.isSafeInteger(epoch) || epoch < 0 || !Number.isSafeInteger(clearToken) || clearToken < 0)
    return null;
  return `${epoch}.${clearToken}`;
}

export const isStoredMarker = (text: unknown): text is string =>
  typeof text === "string" && text.length <= 96 && STORED_MARKER.test(text);

export function bindingSnapshot(env: UploadEnv, marker: string): string {
  return `${clearCount}:${marker}:${readText(env.storage, BINDING_KEY) ?? "missing"}`;
}

export function bindUploadArchive(lifecycle: CurrentLifecycle | null, env: UploadEnv): boolean {
  const marker = archiveMarker(lifecycle);
  if (!lifecycle || marker === null) return false;
  const bound = readText(env.storage, BINDING_KEY);
  if (bound === marker) return lifecycle.stillCurrent();
  // Only the very first generation may bind itself; anything else waits for a clear's clean-up.
  const bare = bound === null || bound === "" || bound.startsWith("lv1_");
  if (!bare || lifecycle.epoch !== 0 || lifecycle.clearToken !== 0) return false;
  if (!writeText(env.storage, BINDING_KEY, marker)) return false;
  return readText(env.storage, BINDING_KEY) === marker && lifecycle.stillCurrent();
}

function parseLease(text: string | null): LeaseRecord | null {
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as Partial<LeaseRecord> | null;
    if (
      value &&
      typeof value.owner === "string" &&
      typeof value.createdAt === "number" &&
      typeof value.expiresAt === "number" &&
      typeof value.archiveMarker === "string"
    )
      return value as LeaseRecord;
  } catch {
    // An unreadable lease is no lease.
  }
  return null;
}

export async function acquireUploadLease(
  snapshot: string,
  marker: string,
  env: UploadEnv,
): Promise<UploadLease | null> {
  if (bindingSnapshot(env, marker) !== snapshot) return null;
  const owner = newUploadToken();
  const key = LEASE_PREFIX + owner;
  const createdAt = env.now();
  const write = (now: number) =>
    writeText(
      env.storage,
      key,
      JSON.stringify({ owner, createdAt, expiresAt: now + LEASE_TTL_MS, archiveMarker: marker }),
    );
  if (!write(createdAt)) return null;
  await env.sleep(LEASE_SETTLE_MS);
  const now = env.now();
  const live: LeaseRecord[] = [];
  for (const name of listKeys(env.storage) ?? []) {
    if (!name.startsWith(LEASE_PREFIX)) continue;
    const lease = parseLease(readText(env.storage, name));
    if (!lease || lease.expiresAt <= now || lease.archiveMarker !== marker) removeKey(env.storage, name);
    else live.push(lease);
  }
  live.sort((a, b) => a.createdAt - b.createdAt || compareLocale(a.owner, b.owner));
  if (live[0]?.owner !== owner) {
    removeKey(env.storage, key);
    return null;
  }
  let released = false;
  const isCurrent = () => {
    if (released || bindingSnapshot(env, marker) !== snapshot) return false;
    const stored = parseLease(readText(env.storage, key));
    return stored !== null && stored.owner === owner && stored.expiresAt > env.now();
  };
  const timer = setInterval(() => {
    if (!isCurrent() || !write(env.now())) clearInterval(timer);
  }, LEASE_RENEW_MS);
  return {
    isCurrent,
    release() {
      released = true;
      clearInterval(timer);
      if (parseLease(readText(env.storage, key))?.owner === owner) removeKey(env.storage, key);
    },
  };
}

/**
 * Runs `body` when this page gets the exclusion for the current archive generation; otherwise
 * answers `fallback` at once (another window's run is never waited for).
 */
export async function withUploadExclusion<T>(
  fallback: T,
  body: (context: UploadRunContext) => Promise<T>,
  env: UploadEnv,
): Promise<T> {
  const lifecycle = env.lifecycle();
  const marker = archiveMarker(lifecycle);
  if (!lifecycle || marker === null || !bindUploadArchive(lifecycle, env)) return fallback;
  const snapshot = bindingSnapshot(env, marker);
  const archiveIsCurrent = () =>
    bindingSnapshot(env, marker) === snapshot &&
    readText(env.storage, BINDING_KEY) === marker &&
    lifecycle.stillCurrent();
  if (env.locks) {
    let started = false;
    try {
      return await env.locks.request(UPLOAD_LOCK, { mode: "exclusive", ifAvailable: true }, async (lock) => {
        started = true;
        if (!lock) return fallback;
        const context = { isCurrent: archiveIsCurrent, archiveIsCurrent, archiveGeneration: marker };
        return archiveIsCurrent() ? body(context) : fallback;
      });
    } catch {
      if (started) return fallback;
    }
  }
  const lease = await acquireUploadLease(snapshot, marker, env);
  if (!lease) return fallback;
  try {
    const isCurrent = () => lease.isCurrent() && archiveIsCurrent();
    return isCurrent() ? await body({ isCurrent, archiveIsCurrent, archiveGeneration: marker }) : fallback;
  } finally {
    lease.release();
  }
}
