// Small drafts for the read-out tables: slots by lane, champions by catalogue id.
import type { DraftSlot, DraftState, Lane } from "../../src/draft";
import { LANES } from "../../src/draftReadouts/teams";

export type TeamPicks = Partial<Record<Lane, string | [string, number]>>;

function slots(picks: TeamPicks): DraftSlot[] {
  return LANES.map((lane) => {
    const entry = picks[lane];
    const [champion, pickOrder] = Array.isArray(entry) ? entry : [entry ?? null, undefined];
    return pickOrder === undefined ? { lane, champion } : { lane, champion, pickOrder };
  });
}

export function testDraft(
  ally: TeamPicks = {},
  enemy: TeamPicks = {},
  extra: Partial<DraftState> = {},
): DraftState {
  return {
    patchVersion: "16.16.1",
    dataSource: "computed",
    mode: "Live Champ Select",
    playerRole: "ADC",
    playerRoleSource: "riot-position",
    localIntentChampion: null,
    championPool: [],
    allyTeam: slots(ally),
    enemyTeam: slots(enemy),
    unassignedAllyChampions: [],
    unassignedEnemyChampions: [],
    allyTags: [],
    enemyTags: [],
    benchChampions: [],
    bans: [],
    isAram: false,
    ...extra,
  };
}
