// A Web Locks stand-in for jsdom: exclusive locks by name, granted in request order, with
// `ifAvailable`. Shared between the "windows" of one test like the browser's lock manager.
type Callback = (lock: { name: string } | null) => unknown;

interface Waiter {
  grant: () => void;
}

export interface WebLocksShim {
  request(name: string, optionsOrCallback: unknown, maybeCallback?: Callback): Promise<unknown>;
  held(): string[];
}

export function createWebLocks(): WebLocksShim {
  const holders = new Set<string>();
  const queues = new Map<string, Waiter[]>();

  const release = (name: string) => {
    const next = queues.get(name)?.shift();
    if (next) next.grant();
    else holders.delete(name);
  };

  return {
    held: () => [...holders],
    request(name, optionsOrCallback, maybeCallback) {
      const callback = (
        typeof optionsOrCallback === "function" ? optionsOrCallback : maybeCallback
      ) as Callback;
      const options = (
        typeof optionsOrCallback === "object" && optionsOrCallback !== null ? optionsOrCallback : {}
      ) as {
        ifAvailable?: boolean;
      };
      const run = async () => {
        try {
          return await callback({ name });
        } finally {
          release(name);
        }
      };
      if (!holders.has(name)) {
        holders.add(name);
        return run();
      }
      if (options.ifAvailable) return Promise.resolve().then(() => callback(null));
      return new Promise((resolve, reject) => {
        const waiting = queues.get(name) ?? [];
        waiting.push({ grant: () => run().then(resolve, reject) });
        queues.set(name, waiting);
      });
    },
  };
}

/** Puts the shim on `navigator.locks` (or removes it with null); answers a restore function. */
export function installWebLocks(locks: WebLocksShim | null): () => void {
  const previous = Object.getOwnPropertyDescriptor(navigator, "locks");
  Object.defineProperty(navigator, "locks", { configurable: true, value: locks ?? undefined });
  return () => {
    if (previous) Object.defineProperty(navigator, "locks", previous);
    else delete (navigator as { locks?: unknown }).locks;
  };
}
