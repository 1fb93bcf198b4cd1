// The player's preferences as the main window holds them: saved on change, re-read when another
// window saves them, and the statistics service's region kept in step.
import { useCallback, useEffect, useState } from "react";
import {
  USER_PREFS_KEY,
  loadUserPrefs,
  saveUserPrefs,
  type RegionId,
  type UserPrefs,
} from "../prefs/userPrefs";
import { maker_api } from "../stats/dataProviderInstance";

function setStatsRegion(region: string): void {
  try {
    maker_api.setRegion(region);
  } catch (error) {
    console.warn("[App] region not applied", error);
  }
}

export function usePrefsState() {
  const [prefs, setPrefs] = useState<UserPrefs>(loadUserPrefs);
  useEffect(() => setStatsRegion(prefs.region), [prefs.region]);

  // Another window's save reaches this one through the storage event.
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === USER_PREFS_KEY) setPrefs(loadUserPrefs());
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);
  const changePreferenceRegion = useCallback((region: RegionId) => setPrefs(saveUserPrefs({ region })), []);
  const changePrefs = useCallback(
    (next: UserPrefs) => setPrefs(saveUserPrefs(next as UserPrefs & Record<string, unknown>)),
    [],
  );
  return { prefs, changePrefs, changePreferenceRegion };
}
