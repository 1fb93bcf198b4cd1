// Which stat anvils and augments the player picked, per champion, kept in this window's storage.
import { browserStorage, readJson, writeText, type StorageLike } from "../storage/storageLike";

export type PowerKind = "anvil" | "augment";

export interface PowerPrefs {
  byChampion: Record<string, Record<string, number>>;
}

export const POWER_PREFS_KEYS: Readonly<Record<PowerKind, string>> = {
  anvil: "lumenvault-anvil-prefs-v1",
  augment: "lumenvault-augment-prefs-v1",
};

const MAX_POWERS_PER_CHAMPION = 8;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export function readPowerPrefs(kind: PowerKind, storage: StorageLike | null = browserStorage()): PowerPrefs {
  const stored = readJson(storage, POWER_PREFS_KEYS[kind]);
  if (!isObject(stored) || !isObject(stored.byChampion)) return { byChampion: {} };
  const byChampion: PowerPrefs["byChampion"] = {};
  for (const [champion, counts] of Object.entries(stored.byChampion)) {
    if (!isObject(counts)) continue;
    const kept = Object.entries(counts).filter(
      (entry): entry is [string, number] =>
        typeof entry[1] === "number" && Number.isFinite(entry[1]) && entry[1] > 0,
    );
    if (kept.length > 0) byChampion[champion] = Object.fromEntries(kept);
  }
  return { byChampion };
}

function save(kind: PowerKind, prefs: PowerPrefs, storage: StorageLike | null): void {
  writeText(storage, POWER_PREFS_KEYS[kind], JSON.stringify(prefs));
}

export function powerPicks(prefs: PowerPrefs, champion: string): Set<string> {
  return new Set(Object.keys(prefs.byChampion[champion] ?? {}));
}

export function pickPower(
  kind: PowerKind,
  champion: string,
  id: string,
  storage = browserStorage(),
): PowerPrefs {
  const prefs = readPowerPrefs(kind, storage);
  const counts = { ...(prefs.byChampion[champion] ?? {}) };
  counts[id] = (counts[id] ?? 0) + 1;
  // The newest pick loses a tie, so a ninth single pick never pushes out an established one.
  const kept = Object.entries(counts)
    .map(([power, count], index) => ({ power, count, index, newest: power === id && count === 1 }))
    .sort((a, b) => b.count - a.count || Number(a.newest) - Number(b.newest) || a.index - b.index)
    .slice(0, MAX_POWERS_PER_CHAMPION);
  prefs.byChampion[champion] = Object.fromEntries(kept.map(({ power, count }) => [power, count]));
  save(kind, prefs, storage);
  return prefs;
}

export function unpickPower(
  kind: PowerKind,
  champion: string,
  id: string,
  storage = browserStorage(),
): PowerPrefs {
  const prefs = readPowerPrefs(kind, storage);
  const counts = { ...(prefs.byChampion[champion] ?? {}) };
  if (counts[id] === undefined) return prefs;
  counts[id] -= 1;
  if (counts[id] <= 0) delete counts[id];
  if (Object.keys(counts).length === 0) delete prefs.byChampion[champion];
  else prefs.byChampion[champion] = counts;
  save(kind, prefs, storage);
  return prefs;
}
