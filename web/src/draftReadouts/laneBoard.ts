// The lane board: per lane the two champions, who is favoured by the counter scores, the evidence
// behind it and the champions that counter the enemy there.
import type { MatchupTable } from "../evidence/matchupTable";
import { topCounters, type CounterPick } from "../buildSets/pickExplanations";
import { isFlexPick, fitsRole } from "../data/champions/catalogue";
import type { DraftState, Lane } from "../draft";
import { LANES, slotAt } from "./teams";

export type LaneVerdict = "good" | "even" | "hard" | "unknown";

export interface MatchupEvidence {
  source: CounterPick["source"];
  sampleSize: number;
  patch: string | null;
  winRate: number | null;
}

export interface LaneBoardRow {
  lane: Lane;
  ally: string | null;
  enemy: string | null;
  enemyInferred: boolean;
  enemyLaneConfidence: "high" | "estimated" | "confirmed" | "unknown";
  edge: number | null;
  matchupEvidence: MatchupEvidence | null;
  verdict: LaneVerdict;
  counters: string[];
  isPlayerLane: boolean;
}

export const LANE_EDGE_THRESHOLD = 8;
const MATCHUP_FETCH = 400;
const COUNTERS_PER_LANE = 3;

/** The edge of the ally's counter score u over the enemy's d; it counts only when either is positive. */
export function laneVerdict(u: number, d: number): { edge: number | null; verdict: LaneVerdict } {
  if (!(u > 0 || d > 0)) return { edge: null, verdict: "unknown" };
  const edge = u - d;
  const verdict = edge >= LANE_EDGE_THRESHOLD ? "good" : edge <= -LANE_EDGE_THRESHOLD ? "hard" : "even";
  return { edge, verdict };
}

function evidenceOf(a: CounterPick | undefined, b: CounterPick | undefined): MatchupEvidence | null {
  const pick = [a, b].filter((entry): entry is CounterPick => !!entry);
  if (pick.length === 0) return null;
  const measured = pick.filter((entry) => entry.source === "measured");
  const chosen = (measured.length > 0 ? measured : pick).reduce((best, entry) =>
    (entry.sampleSize ?? 0) > (best.sampleSize ?? 0) ? entry : best,
  );
  return {
    source: chosen.source,
    sampleSize: chosen.sampleSize ?? 0,
    patch: chosen.patch ?? null,
    winRate: chosen.winRate ?? null,
  };
}

export function laneBoardRows(
  draft: DraftState | null,
  matchups: MatchupTable | null = null,
): LaneBoardRow[] {
  if (!draft) return [];
  const taken = new Set(
    [...draft.allyTeam, ...draft.enemyTeam].map((slot) => slot.champion).filter((id): id is string => !!id),
  );
  return LANES.map((lane) => {
    const ally = slotAt(draft.allyTeam, lane)?.champion ?? null;
    const enemySlot = slotAt(draft.enemyTeam, lane);
    const enemy = enemySlot?.champion ?? null;
    const enemyInferred = enemySlot?.laneInferred === true;
    // A deduced seat of a champion who plays several roles is too uncertain to judge the lane by.
    const matchupEnemy = enemy && !(enemyInferred && isFlexPick(enemy)) ? enemy : null;
    let verdict: { edge: number | null; verdict: LaneVerdict } = { edge: null, verdict: "unknown" };
    let matchupEvidence: MatchupEvidence | null = null;
    if (ally && matchupEnemy) {
      const forAlly = topCounters(matchupEnemy, lane, MATCHUP_FETCH, matchups).find(
        (entry) => entry.id === ally,
      );
      const forEnemy = topCounters(ally, lane, MATCHUP_FETCH, matchups).find(
        (entry) => entry.id === matchupEnemy,
      );
      verdict = laneVerdict(forAlly?.score ?? 0, forEnemy?.score ?? 0);
      matchupEvidence = evidenceOf(forAlly, forEnemy);
    }
    const counters = enemy
      ? topCounters(enemy, lane, MATCHUP_FETCH, matchups)
          .filter((entry) => fitsRole(entry.id, lane) && !taken.has(entry.id))
          .slice(0, COUNTERS_PER_LANE)
          .map((entry) => entry.id)
      : [];
    return {
      lane,
      ally,
      enemy,
      enemyInferred,
      enemyLaneConfidence: enemy
        ? (enemySlot?.laneConfidence ?? (enemyInferred ? "estimated" : "confirmed"))
        : "unknown",
      edge: verdict.edge,
      matchupEvidence,
      verdict: verdict.verdict,
      counters,
      isPlayerLane: lane === draft.playerRole,
    };
  });
}
