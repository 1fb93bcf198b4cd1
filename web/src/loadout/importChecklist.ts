// The per-session import checklist the draft room shows: what was written to the client for
// each champion, gone stale when the recommendation changed since.
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";

export const IMPORT_CHECKLIST_KEY = "lumenvault-import-checklist";

export interface ChecklistFlags {
  runes: boolean;
  items: boolean;
  spells: boolean;
  hover: boolean;
}

export interface ImportChecklist {
  checklist: ChecklistFlags;
  sourceFingerprint?: string;
  runeWrittenSig?: string;
  stale: boolean;
}

interface ChecklistStore {
  v: 2;
  sessionId: string;
  byChampion: Record<string, ImportChecklist>;
}

const FLAG_NAMES = ["runes", "items", "spells", "hover"] as const;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const defaultChecklist = (): ImportChecklist => ({
  checklist: { runes: false, items: false, spells: false, hover: false },
  stale: false,
});

function entryOf(value: unknown): ImportChecklist {
  if (!isObject(value)) return defaultChecklist();
  // The older form kept the four flags at the top level.
  const flags = isObject(value.checklist) ? value.checklist : value;
  const entry: ImportChecklist = {
    checklist: {
      runes: flags.runes === true,
      items: flags.items === true,
      spells: flags.spells === true,
      hover: flags.hover === true,
    },
    stale: value.stale === true,
  };
  if (typeof value.sourceFingerprint === "string" && value.sourceFingerprint !== "") {
    entry.sourceFingerprint = value.sourceFingerprint;
  }
  if (typeof value.runeWrittenSig === "string" && value.runeWrittenSig !== "") {
    entry.runeWrittenSig = value.runeWrittenSig;
  }
  return entry;
}

function readStore(storage: StorageLike | null): ChecklistStore | null {
  const stored = readJson(storage, IMPORT_CHECKLIST_KEY);
  if (!isObject(stored) || typeof stored.sessionId !== "string" || !isObject(stored.byChampion)) return null;
  return {
    v: 2,
    sessionId: stored.sessionId,
    byChampion: stored.byChampion as Record<string, ImportChecklist>,
  };
}

export function getImportChecklist(
  sessionKey: string,
  champion: string,
  storage: StorageLike | null = browserStorage(),
): ImportChecklist {
  const store = readStore(storage);
  if (!store || store.sessionId !== sessionKey) return defaultChecklist();
  return entryOf(store.byChampion[champion]);
}

function writeEntry(
  sessionKey: string,
  champion: string,
  entry: ImportChecklist,
  storage: StorageLike | null,
) {
  const store = readStore(storage);
  const byChampion = store && store.sessionId === sessionKey ? { ...store.byChampion } : {};
  byChampion[champion] = entry;
  writeText(storage, IMPORT_CHECKLIST_KEY, JSON.stringify({ v: 2, sessionId: sessionKey, byChampion }));
}

export function sameImportChecklist(a: ImportChecklist, b: ImportChecklist): boolean {
  return (
    FLAG_NAMES.every((flag) => a.checklist[flag] === b.checklist[flag]) &&
    a.sourceFingerprint === b.sourceFingerprint &&
    a.runeWrittenSig === b.runeWrittenSig &&
    a.stale === b.stale
  );
}

export function reconcileImportChecklist(
  sessionKey: string,
  champion: string,
  fingerprint: string | null,
  storage: StorageLike | null = browserStorage(),
): ImportChecklist {
  const entry = getImportChecklist(sessionKey, champion, storage);
  let next = entry;
  if (entry.sourceFingerprint !== undefined && entry.sourceFingerprint === fingerprint) {
    if (entry.stale) next = { ...entry, stale: false };
  } else if (entry.checklist.runes || entry.checklist.items || entry.checklist.spells) {
    next = {
      ...entry,
      checklist: { ...entry.checklist, runes: false, items: false, spells: false },
      stale: true,
    };
  }
  if (!sameImportChecklist(next, entry)) writeEntry(sessionKey, champion, next, storage);
  return next;
}

export function markImportChecklist(
  sessionKey: string,
  champion: string,
  flags: Partial<ChecklistFlags>,
  fingerprint?: string | null,
  runeSignature?: string | null,
  storage: StorageLike | null = browserStorage(),
): ImportChecklist {
  const entry = getImportChecklist(sessionKey, champion, storage);
  const checklist = { ...entry.checklist };
  for (const flag of FLAG_NAMES) if (flags[flag] === true) checklist[flag] = true;
  const ticksLoadout = flags.runes === true || flags.items === true || flags.spells === true;
  let next: ImportChecklist =
    ticksLoadout && fingerprint
      ? { ...entry, checklist, sourceFingerprint: fingerprint, stale: false }
      : { ...entry, checklist };
  if (flags.runes === true && runeSignature) next = { ...next, runeWrittenSig: runeSignature };
  writeEntry(sessionKey, champion, next, storage);
  return next;
}

export const clearImportChecklist = (storage: StorageLike | null = browserStorage()): void =>
  removeKey(storage, IMPORT_CHECKLIST_KEY);
