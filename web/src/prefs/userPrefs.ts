// The user's preferences: one record in local web storage shared by every window. Reading is
// tolerant (anything invalid falls back to its default); saving merges over the fresh record.

export const USER_PREFS_KEY = "lumenvault-user-prefs";

export const REGIONS = ["tr1", "euw1", "eun1", "na1", "br1", "la1", "la2", "oc1", "kr", "jp1"] as const;
export const USER_PREFS_PROFILES = ["balanced", "personal", "meta"] as const;
export const FLASH_KEYS = ["D", "F"] as const;
export const THEMES = ["vault", "arcane", "void", "ember", "oled"] as const;
export const UI_EFFECTS = ["full", "reduced"] as const;

export type RegionId = (typeof REGIONS)[number];
export type PrefsProfile = (typeof USER_PREFS_PROFILES)[number];
export type FlashKey = (typeof FLASH_KEYS)[number];
export type Theme = (typeof THEMES)[number];
export type UiEffects = (typeof UI_EFFECTS)[number];

export interface UserPrefs {
  region: RegionId;
  profile: PrefsProfile;
  metaBias: number;
  preferMastery: boolean;
  onboardingDone: boolean;
  autoPushLoadout: boolean;
  shareAnonMeta: boolean;
  cloudSync: boolean;
  shareTelemetry: boolean;
  flashKey: FlashKey;
  theme: Theme;
  themeOledMigrated: boolean;
  discordPresence: boolean;
  autoStartWithSystem: boolean;
  uiEffects: UiEffects;
}

export const DEFAULT_USER_PREFS: Readonly<UserPrefs> = Object.freeze({
  region: "tr1",
  profile: "balanced",
  metaBias: 50,
  preferMastery: false,
  onboardingDone: true,
  autoPushLoadout: false,
  shareAnonMeta: true,
  cloudSync: false,
  shareTelemetry: false,
  flashKey: "F",
  theme: "oled",
  themeOledMigrated: true,
  discordPresence: true,
  autoStartWithSystem: true,
  uiEffects: "full",
});

const oneOf = <T extends string>(values: readonly T[], value: unknown): value is T =>
  typeof value === "string" && (values as readonly string[]).includes(value);

export function isValidRegion(value: unknown): value is RegionId {
  return oneOf(REGIONS, value);
}

export function profileDefaultBias(profile: unknown): number {
  if (profile === "personal") return 0;
  if (profile === "meta") return 100;
  return 50;
}

export function profileForBias(bias: number): PrefsProfile {
  if (bias < 25) return "personal";
  if (bias > 75) return "meta";
  return "balanced";
}

// Math.round rounds halves upward, which is the rule for a stored bias.
function readBias(value: unknown, profile: PrefsProfile): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return profileDefaultBias(profile);
  return Math.min(100, Math.max(0, Math.round(value)));
}

function readRecord(stored: Record<string, unknown>): UserPrefs {
  const onboardingDone =
    stored.onboardingDone === true ||
    (!("onboardingDone" in stored) &&
      (typeof stored.region === "string" || typeof stored.profile === "string"));
  const profile = oneOf(USER_PREFS_PROFILES, stored.profile) ? stored.profile : DEFAULT_USER_PREFS.profile;
  const metaBias = readBias(stored.metaBias, profile);
  let theme = oneOf(THEMES, stored.theme) ? stored.theme : DEFAULT_USER_PREFS.theme;
  if (stored.themeOledMigrated !== true && theme === "vault") theme = "oled";
  return {
    region: isValidRegion(stored.region) ? stored.region : DEFAULT_USER_PREFS.region,
    profile,
    metaBias,
    preferMastery: Boolean(stored.preferMastery),
    onboardingDone,
    autoPushLoadout: stored.autoPushLoadout === true,
    shareAnonMeta: stored.shareAnonMeta !== false,
    cloudSync: stored.cloudSync === true,
    shareTelemetry: stored.shareTelemetry === true,
    flashKey: oneOf(FLASH_KEYS, stored.flashKey) ? stored.flashKey : DEFAULT_USER_PREFS.flashKey,
    theme,
    themeOledMigrated: true,
    discordPresence: stored.discordPresence !== false,
    autoStartWithSystem: stored.autoStartWithSystem !== false,
    uiEffects: oneOf(UI_EFFECTS, stored.uiEffects) ? stored.uiEffects : DEFAULT_USER_PREFS.uiEffects,
  };
}

export function loadUserPrefs(): UserPrefs {
  try {
    const text = window.localStorage.getItem(USER_PREFS_KEY);
    if (!text) return { ...DEFAULT_USER_PREFS };
    const stored: unknown = JSON.parse(text);
    if (typeof stored !== "object" || stored === null || Array.isArray(stored)) {
      return { ...DEFAULT_USER_PREFS };
    }
    return readRecord(stored as Record<string, unknown>);
  } catch {
    return { ...DEFAULT_USER_PREFS };
  }
}

export function writeUserPrefs(record: unknown): void {
  try {
    window.localStorage.setItem(USER_PREFS_KEY, JSON.stringify(record));
  } catch {
    // Storage full or unavailable: the caller keeps the record it meant to store.
  }
}

export function saveUserPrefs(patch: Partial<UserPrefs> & Record<string, unknown>): UserPrefs {
  const next = { ...loadUserPrefs(), ...patch } as UserPrefs & Record<string, unknown>;
  if (!isValidRegion(next.region)) next.region = "tr1";
  if (!oneOf(USER_PREFS_PROFILES, next.profile)) next.profile = "balanced";
  if (!oneOf(FLASH_KEYS, next.flashKey)) next.flashKey = "F";
  if (!oneOf(UI_EFFECTS, next.uiEffects)) next.uiEffects = "full";
  next.metaBias = readBias(next.metaBias, next.profile);
  writeUserPrefs(next);
  return next;
}

export function orderSpellsForFlashKey(
  spells: readonly [string, string],
  flashKey: string,
): [string, string] {
  const [first, second] = spells;
  if (first !== "Flash" && second !== "Flash") return [first, second];
  const other = first === "Flash" ? second : first;
  return flashKey === "D" ? ["Flash", other] : [other, "Flash"];
}
