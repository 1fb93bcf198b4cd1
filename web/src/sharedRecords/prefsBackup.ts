// The preferences backup sent to the statistics service, and its restore into web storage.
import { loadUserPrefs, writeUserPrefs } from "../prefs/userPrefs";
import { loadChampionPool, saveChampionPool, type ChampionPool } from "./sessionRecords";

export const PREFS_BACKUP_KEYS = [
  "region",
  "profile",
  "metaBias",
  "preferMastery",
  "autoPushLoadout",
  "shareAnonMeta",
  "onboardingDone",
] as const;

export interface PrefsBackup {
  v: 1;
  prefs: Record<string, unknown>;
  pool: ChampionPool;
}

export function buildPrefsBackup(): PrefsBackup {
  const stored = loadUserPrefs();
  const prefs: Record<string, unknown> = {};
  for (const key of PREFS_BACKUP_KEYS) {
    if (stored[key] !== undefined) prefs[key] = stored[key];
  }
  return { v: 1, prefs, pool: loadChampionPool() };
}

/** Writes a version-1 backup's preferences and pool to web storage; false when there is none. */
export function applyPrefsBackup(record: unknown): boolean {
  const backup = record as { v?: unknown; prefs?: unknown; pool?: unknown } | null | undefined;
  if (typeof backup !== "object" || backup === null || backup.v !== 1) return false;
  const next: Record<string, unknown> = { ...loadUserPrefs() };
  const prefs =
    typeof backup.prefs === "object" && backup.prefs !== null
      ? (backup.prefs as Record<string, unknown>)
      : {};
  for (const key of PREFS_BACKUP_KEYS) {
    if (prefs[key] !== undefined) next[key] = prefs[key];
  }
  writeUserPrefs(next);
  if (typeof backup.pool === "object" && backup.pool !== null) saveChampionPool(backup.pool as ChampionPool);
  return true;
}
