// Colour theme and effects level on the root element, kept in step with the stored preferences
// of any window.
import { USER_PREFS_KEY, loadUserPrefs, type Theme, type UiEffects } from "../prefs/userPrefs";

export function applyTheme(theme: Theme): void {
  document.documentElement.setAttribute("data-theme", theme);
}

export function applyEffects(effects: UiEffects): void {
  document.documentElement.setAttribute("data-effects", effects);
}

export function applyStoredAppearance(): void {
  const prefs = loadUserPrefs();
  applyTheme(prefs.theme);
  applyEffects(prefs.uiEffects);
}

/** Re-applies both whenever another window changes the preferences. */
export function followStoredAppearance(): () => void {
  const onStorage = (event: StorageEvent) => {
    if (event.key === USER_PREFS_KEY) applyStoredAppearance();
  };
  window.addEventListener("storage", onStorage);
  return () => window.removeEventListener("storage", onStorage);
}
