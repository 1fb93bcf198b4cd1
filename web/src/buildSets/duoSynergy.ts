// How well a champion goes with a team-mate: the measured lane-duo score of the synergy table
// when it has one, else a heuristic from both kits; and the synergy and threat of a whole draft.
import type { Role } from "../data/champions/catalogue";
import { enemyChampions, type DraftRecord } from "./enemyScan";
import { isLaneUncertain, partnerLane } from "../draft/lanes";
import { clamp, roundHalfUp } from "../util/rounding";
import { WIDER_ANTI_TANK } from "./scoringTables";
import { traitsOf } from "./traits";
import { measuredDuoScore, type SynergyAggregate } from "../synergy/synergyMeta";
import { installedSynergyTable, installSynergyTable } from "../synergy/installedSynergy";

/** What the synergy table answers for a measured lane duo. */
export interface MeasuredDuo {
  score: number;
  winRate: number;
  games: number;
  patch: string | null;
}

/** The synergy module's measured lane-duo score: (table, lane A, champion A, lane B, champion B). */
export type MeasuredDuoScore = (
  table: unknown,
  laneA: Role,
  championA: string,
  laneB: Role,
  championB: string,
) => MeasuredDuo | null | undefined;

export type DuoSource = "measured" | "neutral" | "heuristic";

export interface DuoScore {
  score: number;
  source: DuoSource;
  sampleSize?: number;
  patch?: string | null;
  winRate?: number;
}

// The synergy table is the shared aggregate; tests may install any table with their own scorer.
const synergyMetaScorer: MeasuredDuoScore = (table, laneA, championA, laneB, championB) =>
  measuredDuoScore(table as SynergyAggregate, laneA, championA, laneB, championB);

let installedScorer: MeasuredDuoScore | null = synergyMetaScorer;

export function setSynergyTable(table: SynergyAggregate | null | undefined): void {
  installSynergyTable(table);
}

export const currentSynergyTable = (): unknown => installedSynergyTable();

/** Replaces the synergy module's scorer (null: heuristics only); `undefined` restores it. */
export function setMeasuredDuoScore(scorer: MeasuredDuoScore | null | undefined): void {
  installedScorer = scorer === undefined ? synergyMetaScorer : scorer;
}

/** The table argument of a scorer: left out means the installed table. */
export const synergyTableOr = (table: unknown): unknown =>
  table === undefined ? installedSynergyTable() : table;

export function measuredDuo(
  table: unknown,
  laneA: Role,
  championA: string,
  laneB: Role,
  championB: string,
  scorer: MeasuredDuoScore | null = installedScorer,
): MeasuredDuo | null {
  if (!scorer || table === null || table === undefined) return null;
  try {
    const found = scorer(table, laneA, championA, laneB, championB);
    return found && Number.isFinite(found.score) ? found : null;
  } catch {
    return null;
  }
}

export function supportHeuristic(support: string, adc: string): DuoScore {
  const s = traitsOf(support);
  const a = traitsOf(adc);
  let score = 64;
  if (a.immobile || (a.has("front-to-back") && a.has("scaling"))) {
    if (s.has("peel")) score += 14;
    if (s.has("sustain")) score += 4;
    if (s.has("engage") && !s.has("peel")) score += 3;
  } else {
    if (s.has("engage")) score += 8;
    if (s.has("peel")) score += 4;
  }
  score = clamp(score, 45, 94);
  return { score, source: score === 64 ? "neutral" : "heuristic" };
}

export function pairHeuristic(champion: string, ally: string): DuoScore {
  const c = traitsOf(champion);
  const a = traitsOf(ally);
  let score = 66;
  let applied = false;
  const add = (points: number) => {
    score += points;
    applied = true;
  };
  if (a.has("peel") && (c.immobile || c.has("scaling", "front-to-back"))) add(12);
  if (a.has("sustain") && (c.immobile || c.has("scaling"))) add(5);
  if (a.has("engage")) {
    if (c.has("burst")) add(10);
    else if (c.has("dive", "assassins")) add(7);
    else if (c.has("front-to-back")) add(5);
  }
  if (a.has("tanks", "front-to-back") && c.has("scaling", "front-to-back")) add(6);
  if (a.has("dive") && c.has("dive", "assassins")) add(6);
  if (c.has("engage") && a.has("burst", "dive")) add(5);
  if (a.has("dive") && c.immobile && !a.has("peel")) add(-4);
  return { score: clamp(score, 20, 96), source: applied ? "heuristic" : "neutral" };
}

export function duoSynergyScore(
  role: Role,
  champion: string,
  lane: Role,
  partner: string,
  table: unknown,
  scorer?: MeasuredDuoScore | null,
): DuoScore {
  const measured = measuredDuo(table, role, champion, lane, partner, scorer);
  if (measured) {
    return {
      score: measured.score,
      source: "measured",
      sampleSize: measured.games,
      patch: measured.patch,
      winRate: measured.winRate,
    };
  }
  if (role === "ADC" && lane === "Support") return { score: 68, source: "neutral" };
  if (role === "Support" && lane === "ADC") return supportHeuristic(champion, partner);
  return pairHeuristic(champion, partner);
}

export interface AllySynergyEntry extends DuoScore {
  champion: string;
  lane: Role;
}

export interface ThreatEntry {
  champion: string;
  lane: Role | null;
  threat: number;
}

export interface DraftSynergyThreat {
  adc: string;
  allySynergy: AllySynergyEntry[];
  enemyThreat: ThreatEntry[];
  synergyAverage: number;
  threatAverage: number;
}

const roundedMean = (values: readonly number[]) =>
  values.length > 0 ? roundHalfUp(values.reduce((sum, value) => sum + value, 0) / values.length) : 0;

export function enemyThreatOf(champion: string, enemy: string, enemyLane: Role | null, role: Role): number {
  const c = traitsOf(champion);
  const e = traitsOf(enemy);
  let threat = 45;
  if (e.has("assassins", "dive")) threat += c.immobile ? 28 : 14;
  if (e.has("poke") && c.immobile && c.has("scaling")) threat += 18;
  if (e.has("engage")) threat += c.immobile ? 14 : 6;
  if (e.has("burst")) threat += 8;
  if (c.has("peel")) threat -= 6;
  if (WIDER_ANTI_TANK.has(champion) && e.tanky) threat -= 12;
  if (enemyLane && (enemyLane === role || enemyLane === partnerLane(role))) threat += 5;
  return clamp(threat, 20, 96);
}

export function draftSynergyThreat(
  champion: string,
  draft: DraftRecord | null | undefined,
  table?: unknown,
  scorer?: MeasuredDuoScore | null,
): DraftSynergyThreat {
  const role = draft?.playerRole ?? "ADC";
  const synergyTable = synergyTableOr(table);
  const allySynergy: AllySynergyEntry[] = [];
  for (const seat of draft?.allyTeam ?? []) {
    if (!seat?.champion || !seat.lane || seat.lane === role) continue;
    const duo = duoSynergyScore(role, champion, seat.lane, seat.champion, synergyTable, scorer);
    allySynergy.push({ ...duo, champion: seat.champion, lane: seat.lane });
  }
  const enemyThreat: ThreatEntry[] = enemyChampions(draft).map((enemy) => {
    const seat = draft?.enemyTeam?.find((entry) => entry?.champion === enemy);
    const lane = seat?.lane && !isLaneUncertain(seat) ? seat.lane : null;
    return { champion: enemy, lane: seat?.lane ?? null, threat: enemyThreatOf(champion, enemy, lane, role) };
  });
  return {
    adc: champion,
    allySynergy,
    enemyThreat,
    synergyAverage: roundedMean(allySynergy.map((entry) => entry.score)),
    threatAverage: roundedMean(enemyThreat.map((entry) => entry.threat)),
  };
}
