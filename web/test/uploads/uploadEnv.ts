// Upload test surroundings: in-memory storage, the shared lock stand-in, a lifecycle handle the
// test moves by hand, a clock that pauses advance, and the platform's SHA-256.
import type { CurrentLifecycle } from "../../src/archive/lifecycle";
import type { LockManagerLike } from "../../src/storage/storageLike";
import { sha256Hex, type UploadEnv } from "../../src/uploads/uploadEnv";
import { createWebLocks } from "../archive/webLocks";
import { memoryStorage, type MemoryStorage } from "../storage/memoryStorage";

export interface TestLifecycle {
  epoch: number;
  clearToken: number;
  readable: boolean;
}

export interface TestWindow {
  env: UploadEnv;
  storage: MemoryStorage;
  session: MemoryStorage;
  clock: { now: number };
}

/** One "window": its own session storage and clock, sharing storage, locks and lifecycle. */
export function testWindow(
  shared: { storage: MemoryStorage; locks: LockManagerLike | null; lifecycle: TestLifecycle },
  start = 1_760_000_000_000,
): TestWindow {
  const clock = { now: start };
  const session = memoryStorage();
  const handle = (): CurrentLifecycle | null => {
    const { lifecycle } = shared;
    if (!lifecycle.readable) return null;
    const { epoch, clearToken } = lifecycle;
    return {
      epoch,
      clearToken,
      stillCurrent: () =>
        shared.lifecycle.readable &&
        shared.lifecycle.epoch === epoch &&
        shared.lifecycle.clearToken === clearToken,
    };
  };
  const env: UploadEnv = {
    storage: shared.storage,
    session,
    locks: shared.locks,
    lifecycle: handle,
    now: () => clock.now,
    sleep: async (ms) => {
      clock.now += ms;
    },
    sha256: sha256Hex,
  };
  return { env, storage: shared.storage, session, clock };
}

export function sharedPlace(withLocks = true) {
  return {
    storage: memoryStorage(),
    locks: withLocks ? (createWebLocks() as unknown as LockManagerLike) : null,
    lifecycle: { epoch: 0, clearToken: 0, readable: true } as TestLifecycle,
  };
}
