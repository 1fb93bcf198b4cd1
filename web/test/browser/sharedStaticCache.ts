// The native static-data cache and refresh lease shared by every page of a Chromium context, as
// the shell shares them between its windows: the state lives in the test process and each page's
// fake bridge forwards the `ddragon_*` commands to it.
import type { BrowserContext } from "playwright-core";

const BINDING = "__lvStaticCache";

export interface SharedStaticCache {
  files: Map<string, string>;
  /** Every forwarded command, in arrival order. */
  calls: string[];
}

export async function shareStaticCache(
  context: BrowserContext,
  now: () => number = Date.now,
): Promise<SharedStaticCache> {
  const files = new Map<string, string>();
  const calls: string[] = [];
  let lease: { owner: string; expiresAt: number } | null = null;
  const commands: Record<string, (args: Record<string, unknown>) => unknown> = {
    ddragon_cache_read: (args) => files.get(String(args.name)) ?? "",
    ddragon_cache_write: (args) => {
      files.set(String(args.name), String(args.text));
      return null;
    },
    ddragon_cache_stat: (args) => {
      const text = files.get(String(args.name));
      return { exists: text !== undefined, bytes: text?.length ?? 0, path: `/cache/${String(args.name)}` };
    },
    ddragon_cache_clear: () => {
      const removed = files.size;
      files.clear();
      return removed;
    },
    // The shell's rules: free, expired or already the caller's lease is granted for the given time.
    ddragon_refresh_try_acquire: (args) => {
      const owner = String(args.owner);
      if (lease && lease.owner !== owner && now() < lease.expiresAt) return false;
      lease = { owner, expiresAt: now() + Math.min(Math.max(Number(args.ttlMs) || 0, 5_000), 300_000) };
      return true;
    },
    ddragon_refresh_release: (args) => {
      if (lease?.owner === String(args.owner)) lease = null;
      return null;
    },
  };
  await context.exposeBinding(BINDING, (_source, cmd: string, args: Record<string, unknown>) => {
    calls.push(cmd);
    const command = commands[cmd];
    if (!command) throw new Error(`Command ${cmd} not found`);
    return command(args ?? {});
  });
  return { files, calls };
}

/** Page side, after `installFakeBridge`: the cache commands go to the shared state. Self-contained for `addInitScript`. */
export function forwardStaticCacheCommands(): void {
  const target = window as unknown as {
    __LUMENVAULT_FAKE__?: {
      setAnswer(cmd: string, answer: (args: Record<string, unknown>) => unknown): void;
    };
    __lvStaticCache?: (cmd: string, args: Record<string, unknown>) => Promise<unknown>;
  };
  const fake = target.__LUMENVAULT_FAKE__;
  if (!fake) return;
  for (const cmd of [
    "ddragon_cache_read",
    "ddragon_cache_write",
    "ddragon_cache_stat",
    "ddragon_cache_clear",
    "ddragon_refresh_try_acquire",
    "ddragon_refresh_release",
  ]) {
    // The binding is looked up per call: it may arrive after this script ran.
    fake.setAnswer(cmd, (args) => target.__lvStaticCache!(cmd, args));
  }
}
