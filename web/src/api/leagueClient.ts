// Read queries against the League client; every failure reads as "nothing known".
import { loadoutMode, isPositiveSafeInteger, type GameModeKey } from "../data/gameModes";
import { emptyChampSelectStatus, emptyRoster, type ChampSelectStatus, type LiveRoster } from "./fallbacks";
import { callOr, invokeCommand, isDesktopShell } from "./invoke";

export interface CurrentSummoner {
  game_name: string;
  tag_line: string;
  puuid: string;
  summoner_id: number | null;
}

export interface ClientItemSetMatch {
  order: number[];
  ours: boolean;
}

export interface OwnedSkinDetail {
  id: number;
  championId: number;
  name: string;
  isBase: boolean;
  rarity: string | null;
}

export interface SkinCollectionEntry {
  id: number;
  championId: number;
  name: string;
  owned: boolean;
  rarity: string | null;
}

export interface WardSkinEntry {
  id: number;
  name: string;
  owned: boolean;
}

const none = (): null => null;

// An answer of nothing reads as null, like a failure.
async function nullable<T>(name: string, args?: Record<string, unknown>): Promise<T | null> {
  return (await callOr<T | null>(none, name, args)) ?? null;
}

export const getOwnMatchHistory = (count = 20) => nullable<unknown>("get_own_match_history", { count });
export const getSkinCollection = () => nullable<SkinCollectionEntry[]>("get_skin_collection");
export const getWardSkinCollection = () => nullable<WardSkinEntry[]>("get_ward_skin_collection");
export const getRegionLocale = () =>
  nullable<{ region?: string } & Record<string, unknown>>("get_region_locale");
export const getGameflowSession = () => nullable<Record<string, unknown>>("get_gameflow_session");
export const getCurrentSummoner = () => nullable<CurrentSummoner>("get_current_summoner");
export const getCurrentRankedStats = () => nullable<unknown>("get_current_ranked_stats");
export const getOwnedSkins = () => nullable<number[]>("get_owned_skins");
export const getOwnedSkinsDetailed = () => nullable<OwnedSkinDetail[]>("get_owned_skins_detailed");
export const getGameflowPhase = () => nullable<string>("get_gameflow_phase");

export const getLiveGameRoster = () => callOr<LiveRoster>(emptyRoster, "get_live_game_roster");
export const getChampSelectStatus = () =>
  callOr<ChampSelectStatus>(emptyChampSelectStatus, "get_champ_select_status");

export async function resolveSummonerNames(ids: readonly number[]): Promise<Record<number, string>> {
  if (!isDesktopShell() || ids.length === 0) return {};
  let answer: unknown;
  try {
    answer = await invokeCommand("resolve_summoner_names", { ids });
  } catch {
    return {};
  }
  const names: Record<number, string> = {};
  if (typeof answer !== "object" || answer === null) return names;
  for (const [key, name] of Object.entries(answer)) {
    const id = key.trim() === "" ? Number.NaN : Number(key);
    if (Number.isFinite(id) && typeof name === "string" && name !== "") names[id] = name;
  }
  return names;
}

export async function readClientItemSet(
  championKey: number,
  mode: GameModeKey | string | null | undefined,
): Promise<ClientItemSetMatch | null> {
  const row = loadoutMode(mode);
  if (!row || !isPositiveSafeInteger(championKey)) return null;
  return nullable<ClientItemSetMatch>("read_client_item_set", {
    championKey,
    modeKey: row.mode,
    targetMapId: row.mapId,
  });
}
