// Records the native side answers, and the neutral values the client answers in their place.
// Every fallback is a fresh object so a caller may change what it gets.

export interface ActionResult {
  ok: boolean;
  message: string;
}

export interface LiveOverlayState {
  in_game: boolean;
  champion: string | null;
  /** The champion's key ("MonkeyKing"); empty or absent when the game did not name it. */
  champion_key?: string | null;
  level: number | null;
  cs: number | null;
  kills: number | null;
  deaths: number | null;
  assists: number | null;
  game_time: number | null;
  q_level: number | null;
  w_level: number | null;
  e_level: number | null;
  r_level: number | null;
  current_gold?: number | null;
  own_items?: number[];
  game_mode?: string | null;
  trinket_item_id?: number | null;
  trinket_count?: number | null;
  trinket_ready?: boolean | null;
  map_terrain?: string | null;
  map_number?: number | null;
}

export interface LivePlayer {
  team: string;
  is_local: boolean;
  is_bot: boolean;
  position: string;
  champion: string;
  /** The champion's key ("MonkeyKing"); empty or absent when the game did not name it. */
  champion_key?: string;
  cs?: number;
  level?: number;
  kills?: number;
  deaths?: number;
  assists?: number;
  item_ids?: number[];
}

export interface LiveRoster {
  in_game: boolean;
  game_mode?: string;
  players: LivePlayer[];
  game_time: number | null;
}

export interface ObjectiveEvent {
  kind: string;
  subtype?: string | null;
  team?: string | null;
  game_time: number;
}

export interface LiveGameSnapshot {
  overlay: LiveOverlayState;
  roster: LiveRoster;
  objectives: ObjectiveEvent[];
}

export interface GameHudSettings {
  available: boolean;
  global_scale: number;
  minimap_scale: number;
  flip_minimap: boolean;
  mirrored_scoreboard: boolean;
  relative_team_colors: boolean;
  window_mode: number;
}

export interface ChampSelectStatus {
  connected: boolean;
  locked_champion_id: number | null;
  cell_id: number | null;
  queue_id: number | null;
  raw: unknown;
}

export interface PresentModeInfo {
  presentMode: string | null;
  exclusiveFullscreen: boolean;
  modeDetectionFailed: boolean;
}

export interface ArchiveTicket {
  id: number;
  generation: number;
}

export interface ArchiveChunk {
  text: string;
  nextOffset: number;
  eof: boolean;
}

export interface FileStat {
  exists: boolean;
  bytes: number;
  path: string;
}

export const emptyOverlayState = (): LiveOverlayState => ({
  in_game: false,
  champion: null,
  level: null,
  cs: null,
  kills: null,
  deaths: null,
  assists: null,
  game_time: null,
  q_level: null,
  w_level: null,
  e_level: null,
  r_level: null,
});

export const emptyRoster = (): LiveRoster => ({ in_game: false, players: [], game_time: null });

export const emptyHudSnapshot = (): LiveGameSnapshot => ({
  overlay: emptyOverlayState(),
  roster: emptyRoster(),
  objectives: [],
});

export const defaultHudSettings = (): GameHudSettings => ({
  available: false,
  global_scale: 1,
  minimap_scale: 1,
  flip_minimap: false,
  mirrored_scoreboard: false,
  relative_team_colors: false,
  window_mode: 2,
});

export const emptyChampSelectStatus = (): ChampSelectStatus => ({
  connected: false,
  locked_champion_id: null,
  cell_id: null,
  queue_id: null,
  raw: null,
});

export const unknownCompatibility = (): PresentModeInfo => ({
  presentMode: null,
  exclusiveFullscreen: false,
  modeDetectionFailed: false,
});

export const emptyArchiveChunk = (): ArchiveChunk => ({ text: "", nextOffset: 0, eof: true });
