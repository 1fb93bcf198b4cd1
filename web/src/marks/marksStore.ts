// The player's marks record in web storage: unlock times, showcase slots, claimed set artifacts
// and import counters. The native marks file holds a copy of the same JSON (see nativeMarks).
import { browserStorage } from "../storage/storageLike";
import { MARK_SET_IDS } from "./catalogue";

export const MARKS_STORE_KEY = "lumenvault-marks-v1";
export const LEGACY_ACHIEVEMENTS_KEY = "lumenvault-achievements-v1";
export const SHOWCASE_SLOTS = 5;

export interface MarksCounters {
  runeImports: number;
  itemImports: number;
}

export interface MarksStore {
  v: 2;
  unlockedAt: Record<string, number>;
  showcaseIds: (string | null)[];
  vaulted: Record<string, number>;
  counters: MarksCounters;
}

const LEGACY_MARK_IDS: Readonly<Record<string, string>> = {
  archive_10: "ten_strikes",
  archive_50: "fifty_sparks",
  champ_3: "familiar_steel",
  ranked_perfect: "flawless_mirror",
  win_streak_5: "fivefold_quench",
  first_import: "name_on_the_blade",
};

export function defaultMarksStore(): MarksStore {
  return {
    v: 2,
    unlockedAt: {},
    showcaseIds: Array.from({ length: SHOWCASE_SLOTS }, () => null),
    vaulted: {},
    counters: { runeImports: 0, itemImports: 0 },
  };
}

// Where web storage is missing or throws, the marks text lives in memory for the page's life.
let memoryText: string | null = null;

function readStorage(key: string): { text: string | null; available: boolean } {
  const storage = browserStorage();
  if (!storage) return { text: null, available: false };
  try {
    return { text: storage.getItem(key), available: true };
  } catch {
    return { text: null, available: false };
  }
}

function readMarksText(): string | null {
  const read = readStorage(MARKS_STORE_KEY);
  return read.available ? read.text : memoryText;
}

function writeMarksText(text: string): void {
  const storage = browserStorage();
  try {
    if (!storage) throw new Error("no web storage");
    storage.setItem(MARKS_STORE_KEY, text);
  } catch {
    memoryText = text;
  }
}

/** Tests only: forgets the in-memory fallback text. */
export function resetMarksMemory(): void {
  memoryText = null;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const counterValue = (value: unknown): number => (typeof value === "number" ? value : 0);

export function normaliseMarksStore(parsed: unknown): MarksStore {
  const record = isRecord(parsed) ? parsed : {};
  const slots = Array.isArray(record.showcaseIds) ? record.showcaseIds : [];
  const vaulted: Record<string, number> = {};
  if (isRecord(record.vaulted)) {
    for (const [setId, time] of Object.entries(record.vaulted)) {
      if (MARK_SET_IDS.has(setId) && typeof time === "number" && Number.isFinite(time) && time > 0) {
        vaulted[setId] = time;
      }
    }
  }
  const counters = isRecord(record.counters) ? record.counters : {};
  return {
    v: 2,
    unlockedAt: isRecord(record.unlockedAt) ? ({ ...record.unlockedAt } as Record<string, number>) : {},
    showcaseIds: Array.from({ length: SHOWCASE_SLOTS }, (_, index) => {
      const slot: unknown = slots[index];
      return typeof slot === "string" && slot !== "" ? slot : null;
    }),
    vaulted,
    counters: {
      runeImports: counterValue(counters.runeImports),
      itemImports: counterValue(counters.itemImports),
    },
  };
}

/** The parsed and normalised store, or null when the text is not JSON. */
export function parseMarksText(text: string): MarksStore | null {
  try {
    return normaliseMarksStore(JSON.parse(text) as unknown);
  } catch {
    return null;
  }
}

function migrateLegacy(store: MarksStore): MarksStore {
  const { text, available } = readStorage(LEGACY_ACHIEVEMENTS_KEY);
  if (!available || text === null) return store;
  try {
    const legacy = JSON.parse(text) as unknown;
    if (!isRecord(legacy)) return store;
    const unlockedAt = { ...store.unlockedAt };
    if (isRecord(legacy.unlockedAt)) {
      for (const [legacyId, time] of Object.entries(legacy.unlockedAt)) {
        const markId = LEGACY_MARK_IDS[legacyId];
        if (markId && unlockedAt[markId] === undefined && typeof time === "number") unlockedAt[markId] = time;
      }
    }
    const counters = isRecord(legacy.counters) ? legacy.counters : {};
    return {
      ...store,
      unlockedAt,
      counters: {
        runeImports: Math.max(store.counters.runeImports, counterValue(counters.runeImports)),
        itemImports: Math.max(store.counters.itemImports, counterValue(counters.itemImports)),
      },
    };
  } catch {
    return store;
  }
}

const holdsProgress = (store: MarksStore) =>
  Object.keys(store.unlockedAt).length > 0 ||
  store.counters.runeImports > 0 ||
  store.counters.itemImports > 0;

export function loadMarksStore(): MarksStore {
  const text = readMarksText();
  if (text === null) {
    const migrated = migrateLegacy(defaultMarksStore());
    if (holdsProgress(migrated)) saveMarksStore(migrated);
    return migrated;
  }
  return parseMarksText(text) ?? defaultMarksStore();
}

export function saveMarksStore(store: MarksStore): void {
  writeMarksText(JSON.stringify(store));
}

function unionEarliest(left: Record<string, number>, right: Record<string, number>): Record<string, number> {
  const merged = { ...left };
  for (const [id, time] of Object.entries(right)) {
    const own = merged[id];
    if (typeof time !== "number") merged[id] ??= time;
    else merged[id] = typeof own === "number" && own <= time ? own : time;
  }
  return merged;
}

/** Times are the union (earlier wins), counters the larger value, native slots when any is set. */
export function mergeMarksStores(local: MarksStore, native: MarksStore): MarksStore {
  const nativeShowcase = native.showcaseIds.some((slot) => slot !== null);
  return {
    v: 2,
    unlockedAt: unionEarliest(local.unlockedAt, native.unlockedAt),
    showcaseIds: [...(nativeShowcase ? native.showcaseIds : local.showcaseIds)],
    vaulted: unionEarliest(local.vaulted, native.vaulted),
    counters: {
      runeImports: Math.max(local.counters.runeImports, native.counters.runeImports),
      itemImports: Math.max(local.counters.itemImports, native.counters.itemImports),
    },
  };
}

/** The marks the player put on show, in their showcase order. */
export function showcasedMarks(store: MarksStore | null): string[] {
  return (store?.showcaseIds ?? []).filter((id): id is string => id !== null);
}
