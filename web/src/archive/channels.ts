// Which statistics channel a mode filter or a record's queue feeds.
import { GAME_MODE_PROFILES, isGameModeKey, type GameModeKey } from "../data/gameModes";
import { profileOfQueue } from "../data/queueCatalog";

/** "sr" for the "all" filter, else the mode's community channel; null for an unknown mode. */
export function communityChannelOf(mode: unknown): GameModeKey | null {
  if (mode === "all") return "sr";
  return isGameModeKey(mode) ? GAME_MODE_PROFILES[mode].communityChannel : null;
}

export function poolChannelOf(queueId: unknown): GameModeKey | null {
  return profileOfQueue(queueId)?.poolChannel ?? null;
}
