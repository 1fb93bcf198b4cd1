// The per-mode profiles and loadout import targets. The table itself is plain JSON so the native
// import checks can be tested against the very same rows.
import table from "./gameModes.json";

export type GameModeKey = "sr" | "aram" | "mayhem" | "mayhemClassic" | "brawl" | "classic" | "arena";
export type LoadoutKind = "runes" | "items" | "spells" | "autoPush";
export type SummonerSpellName =
  | "Cleanse"
  | "Exhaust"
  | "Flash"
  | "Ghost"
  | "Heal"
  | "Smite"
  | "Teleport"
  | "Ignite"
  | "Barrier"
  | "Clarity"
  | "Snowball";

export interface GameModeProfile {
  mode: GameModeKey;
  mapId: number;
  scene: "sr" | "aram" | "brawl" | "arena";
  metrics: "sr" | "aram" | "arena";
  learnable: boolean;
  communityChannel: GameModeKey;
  poolChannel: GameModeKey;
  starters: "role" | "guardian";
  summoners: {
    forced: SummonerSpellName | null;
    preferred: SummonerSpellName | null;
    unavailable: readonly SummonerSpellName[];
  };
  consumables: boolean;
  recall: "standard" | "none" | "unknown";
  powers: { statAnvil: boolean; augment: boolean };
  profileBucket: string;
}

export interface LoadoutMode {
  mode: GameModeKey;
  mapId: number;
  itemSetUidTag: string;
  contentReady: boolean;
  runes: boolean;
  items: boolean;
  spells: boolean;
  autoPush: boolean;
}

export interface LoadoutTarget {
  modeKey: GameModeKey;
  targetMapId: number;
}

export const GAME_MODE_ORDER = table.modeOrder as readonly GameModeKey[];
export const GAME_MODE_PROFILES = table.profiles as Readonly<Record<GameModeKey, GameModeProfile>>;
export const LOADOUT_MODES = table.loadoutModes as Readonly<Record<GameModeKey, LoadoutMode>>;
export const LEARNABLE_MODES: readonly GameModeKey[] = GAME_MODE_ORDER.filter(
  (mode) => GAME_MODE_PROFILES[mode].learnable,
);
export const SUMMONER_SPELL_IDS = table.summonerSpellIds as Readonly<Record<SummonerSpellName, number>>;
export const MODE_ONLY_SPELL_IDS: ReadonlySet<number> = new Set(table.modeOnlySpellIds);

const SPELL_NAMES_BY_ID = new Map<number, SummonerSpellName>(
  Object.entries(SUMMONER_SPELL_IDS).map(([name, id]) => [id, name as SummonerSpellName]),
);

export function isGameModeKey(value: unknown): value is GameModeKey {
  return typeof value === "string" && Object.prototype.hasOwnProperty.call(GAME_MODE_PROFILES, value);
}

export function gameModeProfile(mode: unknown): GameModeProfile | null {
  return isGameModeKey(mode) ? GAME_MODE_PROFILES[mode] : null;
}

export function loadoutMode(mode: unknown): LoadoutMode | null {
  return isGameModeKey(mode) ? LOADOUT_MODES[mode] : null;
}

export function loadoutAllows(mode: unknown, kind: LoadoutKind): boolean {
  return loadoutMode(mode)?.[kind] === true;
}

export function loadoutTarget(mode: unknown, kind: LoadoutKind): LoadoutTarget | null {
  const row = loadoutMode(mode);
  if (!row || !row[kind]) return null;
  return { modeKey: row.mode, targetMapId: row.mapId };
}

export function isPositiveSafeInteger(value: unknown): value is number {
  return typeof value === "number" && Number.isSafeInteger(value) && value > 0;
}

export function itemSetUid(mode: unknown, championId: unknown): string | null {
  const row = loadoutMode(mode);
  if (!row || !isPositiveSafeInteger(championId)) return null;
  return `LUMENVAULT_${row.itemSetUidTag}_${championId}`;
}

export function importBlockedMessage(mode: unknown, what: string): string {
  const row = loadoutMode(mode);
  if (!row) return `Import blocked: ${what} requires a known game mode.`;
  if (!row.contentReady) return `Import blocked: mode-specific ${row.mode} loadout content is not ready.`;
  return `Import blocked: ${what} is unavailable in ${row.mode}.`;
}

export function spellId(name: unknown): number | null {
  if (typeof name !== "string" || !Object.prototype.hasOwnProperty.call(SUMMONER_SPELL_IDS, name))
    return null;
  return SUMMONER_SPELL_IDS[name as SummonerSpellName];
}

export function spellName(id: unknown): SummonerSpellName | null {
  return typeof id === "number" ? (SPELL_NAMES_BY_ID.get(id) ?? null) : null;
}

export function profileForFilter(key: GameModeKey | "all"): GameModeProfile | null {
  return key === "all" ? null : gameModeProfile(key);
}

export function resolveSceneMode(modeKey: GameModeKey | null | undefined, isAram: boolean): GameModeKey {
  if (!modeKey) return isAram ? "aram" : "sr";
  const scene = GAME_MODE_PROFILES[modeKey]?.scene;
  if (scene === "aram" && !isAram) return "sr";
  if (scene !== "aram" && isAram) return "aram";
  return modeKey;
}

export function resolvePoolMode(
  modeKey: GameModeKey | null | undefined,
  isAram: boolean,
  fallbackMode?: GameModeKey | null,
): GameModeKey {
  const scene = resolveSceneMode(modeKey, isAram);
  if (
    scene === "aram" &&
    modeKey !== "aram" &&
    (fallbackMode === "mayhem" || fallbackMode === "mayhemClassic")
  ) {
    return fallbackMode;
  }
  return scene;
}
