// The relic context the draft room leaves for the relic window: the champion, the mode and the
// recommended build's items. Written from the draft room, read and followed by the relic window.
import { browserStorage, readText, removeKey, writeText, type StorageLike } from "../storage/storageLike";

export const RELIC_CONTEXT_KEY = "lumenvault-relic-context-v1";
export const RELIC_CONTEXT_POLL_MS = 2_000;

export interface RelicContext {
  champion: string;
  mode: string;
  planItems: string[];
  planIsAp: boolean;
  ts: number;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** The record of a stored text, or null when it is unreadable or names no champion and mode. */
export function parseRelicContext(text: string | null): RelicContext | null {
  if (text === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isObject(value) || typeof value.champion !== "string" || value.champion === "") return null;
  if (typeof value.mode !== "string") return null;
  return {
    champion: value.champion,
    mode: value.mode,
    planItems: Array.isArray(value.planItems)
      ? value.planItems.filter((item): item is string => typeof item === "string")
      : [],
    planIsAp: Boolean(value.planIsAp),
    ts: typeof value.ts === "number" ? value.ts : 0,
  };
}

export function readRelicContext(storage: StorageLike | null = browserStorage()): RelicContext | null {
  return parseRelicContext(readText(storage, RELIC_CONTEXT_KEY));
}

export function writeRelicContext(
  context: Omit<RelicContext, "ts">,
  storage: StorageLike | null = browserStorage(),
  now: () => number = Date.now,
): void {
  writeText(storage, RELIC_CONTEXT_KEY, JSON.stringify({ ...context, ts: now() }));
}

export const removeRelicContext = (storage: StorageLike | null = browserStorage()): void =>
  removeKey(storage, RELIC_CONTEXT_KEY);

export interface RelicContextWatch {
  storage?: StorageLike | null;
  /** Schedules a re-read; answers the function that cancels it. */
  after?: (ms: number, run: () => void) => () => void;
}

const pageTimer = (ms: number, run: () => void) => {
  const handle = setTimeout(run, ms);
  return () => clearTimeout(handle);
};

/**
 * Calls back with the record (or null) whenever its stored text changes: on another window's
 * storage event for the key (or a clear of the whole storage) and on a 2-second re-read.
 */
export function subscribeRelicContext(
  callback: (context: RelicContext | null) => void,
  { storage = browserStorage(), after = pageTimer }: RelicContextWatch = {},
): () => void {
  let last = readText(storage, RELIC_CONTEXT_KEY);
  let stopped = false;
  let cancel: (() => void) | null = null;
  const check = () => {
    const text = readText(storage, RELIC_CONTEXT_KEY);
    if (text === last) return;
    last = text;
    callback(parseRelicContext(text));
  };
  const poll = () => {
    check();
    if (!stopped) cancel = after(RELIC_CONTEXT_POLL_MS, poll);
  };
  cancel = after(RELIC_CONTEXT_POLL_MS, poll);
  const onStorage = (event: StorageEvent) => {
    if (event.key === RELIC_CONTEXT_KEY || event.key === null) check();
  };
  if (typeof window !== "undefined") window.addEventListener("storage", onStorage);
  return () => {
    stopped = true;
    cancel?.();
    if (typeof window !== "undefined") window.removeEventListener("storage", onStorage);
  };
}
