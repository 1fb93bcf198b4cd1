// Hand-run timers and promises for the profile's background loops, so a test decides when each
// pass runs and when each answer arrives.
import type { LoopTimers } from "../../src/playerProfile/profileLoops";

// Timers the test runs by hand: each scheduled pass waits until the test lets it run.
export function manualTimers(): LoopTimers & {
  pending: Array<{ ms: number; run: () => void }>;
  runNext(): void;
} {
  const pending: Array<{ ms: number; run: () => void }> = [];
  return {
    pending,
    setTimeout(run, ms) {
      const entry = { ms, run };
      pending.push(entry);
      return entry;
    },
    clearTimeout(handle) {
      const index = pending.indexOf(handle as (typeof pending)[number]);
      if (index >= 0) pending.splice(index, 1);
    },
    now: () => 5000,
    runNext() {
      pending.shift()?.run();
    },
  };
}

export function deferred<T>() {
  let resolve: (value: T) => void = () => undefined;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}
export const flush = () => new Promise((resolve) => setTimeout(resolve, 0));
