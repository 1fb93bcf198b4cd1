// A finished draft with Riot IDs on most seats, some without a tag, as the loading screen reads it.
import type { DraftSlot, DraftState } from "../../src/draft/types";

export const slot = (
  lane: DraftSlot["lane"],
  champion: string | null,
  playerLabel?: string,
  laneInferred = false,
): DraftSlot => ({
  lane,
  champion,
  ...(playerLabel === undefined ? {} : { playerLabel }),
  laneInferred,
});

export function draft(patch: Partial<DraftState> = {}): DraftState {
  return {
    patchVersion: "16.1",
    dataSource: "computed",
    mode: "Live Champ Select",
    playerRole: "Mid",
    playerRoleSource: "riot-position",
    localIntentChampion: null,
    championPool: [],
    allyTeam: [
      slot("Top", "garen", "Ally One#TR1"),
      slot("Jungle", "vi", "Ally Two#TR1"),
      slot("Mid", "ahri", "Me#TR1"),
      slot("ADC", "jinx", "Ally One#TR1"),
      slot("Support", "lulu", "  Ally Three#TR1  "),
    ],
    enemyTeam: [
      slot("Top", "darius", "nohash"),
      slot("Jungle", "sejuani", "also no hash"),
      slot("Mid", "lux", "Enemy Mid#EUW"),
      slot("ADC", "ashe", "Enemy Bot#EUW"),
      slot("Support", "thresh", "Enemy Sup#EUW"),
    ],
    unassignedAllyChampions: [],
    unassignedEnemyChampions: [],
    allyTags: [],
    enemyTags: [],
    benchChampions: [],
    bans: [],
    isAram: false,
    modeKey: "sr",
    ...patch,
  };
}
