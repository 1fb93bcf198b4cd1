// The counters the matchups tab leads with: against the enemy the rail focuses, else against the
// player's lane opponent.
import type { MatchupTable } from "../evidence/matchupTable";
import { counterPicksForDraft, topCounters } from "../buildSets/pickExplanations";
import type { DraftState } from "../draft";
import type { RailFocus } from "./railFocus";

const SHOWN = 6;
const LANE_SHOWN = 4;

export function focusCounters(
  draft: DraftState,
  focus: RailFocus,
  laneEnemy: string | null,
  banned: ReadonlySet<string>,
  matchups: MatchupTable | null,
): { target: string | null; counters: string[] } {
  const target = focus.focusTeam === "enemy" ? focus.focusChampion : laneEnemy;
  if (!target) return { target: null, counters: [] };
  const free = (id: string) => !banned.has(id);
  let counters = counterPicksForDraft(draft, 18)
    .filter((entry) => entry.vs === target && free(entry.id))
    .slice(0, SHOWN)
    .map((entry) => entry.id);
  if (counters.length === 0)
    counters = topCounters(target, draft.playerRole, 18)
      .filter((entry) => free(entry.id))
      .slice(0, SHOWN)
      .map((entry) => entry.id);
  if (counters.length === 0 && target === laneEnemy)
    counters = counterPicksForDraft(draft, 12, matchups)
      .filter((entry) => entry.vs === laneEnemy && free(entry.id))
      .slice(0, LANE_SHOWN)
      .map((entry) => entry.id);
  return { target, counters };
}
