// Counters per enemy pick for the matchups tab: measured win rates first, then the rest by score.
import type { MatchupTable } from "../evidence/matchupTable";
import { topCounters, type CounterPick } from "../buildSets/pickExplanations";
import type { DraftState } from "../draft";

export interface EnemyCounterRow {
  enemy: string;
  counters: CounterPick[];
}

const COUNTERS_ASKED = 30;

const hasRate = (entry: CounterPick) => entry.source === "measured" && typeof entry.winRate === "number";

function byEvidence(a: CounterPick, b: CounterPick): number {
  const rated = Number(hasRate(b)) - Number(hasRate(a));
  if (rated !== 0) return rated;
  if (hasRate(a) && hasRate(b)) return b.winRate! - a.winRate! || (b.sampleSize ?? 0) - (a.sampleSize ?? 0);
  return b.score - a.score;
}

export function enemyCounterRows(
  draft: DraftState | null,
  focusedEnemy: string | null,
  laneEnemy: string | null,
  railShown: boolean,
  matchups: MatchupTable | null = null,
): EnemyCounterRow[] {
  if (!draft) return [];
  // The focused enemy already has its counters above the list.
  const seen = new Set<string>(focusedEnemy ? [focusedEnemy] : []);
  const byPickOrder = [...draft.enemyTeam]
    .filter((slot) => !!slot.champion)
    .sort((a, b) => (b.pickOrder ?? 0) - (a.pickOrder ?? 0))
    .map((slot) => slot.champion!);
  const order = [
    ...(railShown || !laneEnemy ? [] : [laneEnemy]),
    ...byPickOrder,
    ...draft.unassignedEnemyChampions,
  ];
  const banned = new Set(draft.bans);
  const rows: EnemyCounterRow[] = [];
  for (const enemy of order) {
    if (seen.has(enemy)) continue;
    seen.add(enemy);
    const counters = topCounters(enemy, draft.playerRole, COUNTERS_ASKED, matchups)
      .filter((entry) => !banned.has(entry.id))
      .sort(byEvidence);
    if (counters.length > 0) rows.push({ enemy, counters });
  }
  return rows;
}
