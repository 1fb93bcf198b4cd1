// The draft shown while the client answers but no champion select is under way: five empty seats
// a side, the player in the bot lane.
import { botlaneChampions } from "../data/champions/catalogue";
import { LANE_ORDER, type DraftState } from "../draft";

export function emptyLiveDraft(patchVersion: string): DraftState {
  const slots = () => LANE_ORDER.map((lane) => ({ lane, champion: null }));
  const allyTeam = slots().map((slot) => (slot.lane === "ADC" ? { ...slot, playerLabel: "You" } : slot));
  return {
    patchVersion,
    dataSource: "riot-static",
    mode: "Live Champ Select",
    playerRole: "ADC",
    playerRoleSource: "default",
    localIntentChampion: null,
    championPool: botlaneChampions(),
    allyTeam,
    enemyTeam: slots(),
    unassignedAllyChampions: [],
    unassignedEnemyChampions: [],
    allyTags: [],
    enemyTags: [],
    benchChampions: [],
    bans: [],
    isAram: false,
  };
}
