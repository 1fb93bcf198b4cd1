// The web interface's one door to the native side: a client function per command, each with its
// fixed answer outside the desktop shell and on failure.
export { errorText, invokeCommand, isDesktopShell } from "./invoke";
export * from "./fallbacks";
export { countImport, registerImportCounter, type ImportKind } from "./importCounter";
export * from "./imports";
export * from "./leagueClient";
export * from "./hud";
export * from "./stores";
export * from "./shellCommands";
export * from "./windows";
export * from "./views";
export {
  GAME_MODE_ORDER,
  GAME_MODE_PROFILES,
  LEARNABLE_MODES,
  LOADOUT_MODES,
  MODE_ONLY_SPELL_IDS,
  SUMMONER_SPELL_IDS,
  gameModeProfile,
  importBlockedMessage,
  isGameModeKey,
  itemSetUid,
  loadoutAllows,
  loadoutMode,
  loadoutTarget,
  profileForFilter,
  resolvePoolMode,
  resolveSceneMode,
  spellId,
  spellName,
  type GameModeKey,
  type GameModeProfile,
  type LoadoutKind,
  type LoadoutMode,
  type LoadoutTarget,
  type SummonerSpellName,
} from "../data/gameModes";
export * from "../staticData";
