// The champion of a live game's player: the game names it by its key ("Vayne", "MonkeyKing") beside
// a display name in the client's language ("暗夜猎手", "Bardo"); the key is read first, the name only
// when the key is missing.
import { championIdByName, championIdByRiotKey } from "./catalogue";

export interface LiveChampionSource {
  champion_key?: string | null;
  champion?: string | null;
}

export function liveChampionId(source: LiveChampionSource | null | undefined): string | null {
  const key = source?.champion_key;
  if (typeof key === "string" && key !== "") return championIdByRiotKey(key);
  return championIdByName(source?.champion ?? null);
}
