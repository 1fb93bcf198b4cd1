// Colour theme and effects level on the root element, kept in step with the stored preferences
// of any window.
import { USER_PREFS_KEY, loadUserPrefs, type Theme, type UiEffects } from "../prefs/userPrefs";
import { desktopBridge } from "../shell/presence";

export function applyTheme(theme: Theme): void {
  document.documentElement.setAttribute("data-theme", theme);
}

export function applyEffects(effects: UiEffects): void {
  document.documentElement.setAttribute("data-effects", effects);
}

/**
 * Marks a web view that draws no backdrop blur (`data-backdrop="flat"`): its glass panels then get
 * solid colours, or the text behind a dialog or the header would show through them.
 */
export function applyBackdrop(): void {
  const supports = typeof CSS === "undefined" ? null : CSS.supports?.bind(CSS);
  if (!supports) return;
  const blurs = supports("backdrop-filter", "blur(1px)") || supports("-webkit-backdrop-filter", "blur(1px)");
  if (!blurs || desktopBridge()?.backdropBlur === false)
    document.documentElement.setAttribute("data-backdrop", "flat");
}

export function applyStoredAppearance(): void {
  const prefs = loadUserPrefs();
  applyTheme(prefs.theme);
  applyEffects(prefs.uiEffects);
  applyBackdrop();
}

/** Re-applies both whenever another window changes the preferences. */
export function followStoredAppearance(): () => void {
  const onStorage = (event: StorageEvent) => {
    if (event.key === USER_PREFS_KEY) applyStoredAppearance();
  };
  window.addEventListener("storage", onStorage);
  return () => window.removeEventListener("storage", onStorage);
}
