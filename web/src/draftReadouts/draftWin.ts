// The draft win estimate: lane matchups, duo synergy and team composition folded into a bounded
// percentage with a confidence that grows with the champions seen and the signals measured.
import { matchupOffset, type MatchupTable } from "../evidence/matchupTable";
import { championInfo } from "../data/champions/catalogue";
import type { DraftSlot, DraftState, Lane } from "../draft";
import { LANES, clamp, hasTag, slotAt, teamChampions, withSelected } from "./teams";

/** The synergy score (68 at the mean) of two lane-placed champions, or null when unmeasured. */
export type SynergyScore = (laneA: Lane, championA: string, laneB: Lane, championB: string) => number | null;

export interface DraftWinEstimate {
  allyPct: number;
  enemyPct: number;
  edge: "ally" | "enemy" | "even";
  confidence: "high" | "medium" | "low";
  coverage: number;
  measuredSignals: number;
  calibrated: false;
}

const SYNERGY_CENTRE = 68;

function laneSignal(ally: readonly DraftSlot[], enemy: readonly DraftSlot[], matchups: MatchupTable | null) {
  let sum = 0;
  let lanes = 0;
  for (const lane of LANES) {
    const a = slotAt(ally, lane)?.champion;
    const e = slotAt(enemy, lane)?.champion;
    if (!a || !e) continue;
    const l = matchupOffset(matchups, a, e, lane)?.offset;
    const u = matchupOffset(matchups, e, a, lane)?.offset;
    const hasL = typeof l === "number" && Number.isFinite(l);
    const hasU = typeof u === "number" && Number.isFinite(u);
    if (!hasL && !hasU) continue;
    sum += hasL && hasU ? (l - u) / 2 : hasL ? l : -(u as number);
    lanes += 1;
  }
  return { points: lanes === 0 ? 0 : clamp(sum / lanes / 24, -1, 1) * 5, measured: lanes };
}

function sideSynergy(slots: readonly DraftSlot[], score: SynergyScore | null) {
  const held = slots.filter((slot) => slot.champion);
  let sum = 0;
  let pairs = 0;
  for (let i = 0; i < held.length; i += 1) {
    for (let j = i + 1; j < held.length; j += 1) {
      const a = held[i]!;
      const b = held[j]!;
      const value = score?.(a.lane, a.champion!, b.lane, b.champion!);
      if (typeof value !== "number" || !Number.isFinite(value)) continue;
      sum += clamp(value - SYNERGY_CENTRE, -20, 20);
      pairs += 1;
    }
  }
  return { average: pairs === 0 ? 0 : sum / pairs, pairs };
}

/** A side's composition score from its champions' tags and damage types. */
export function compositionScore(champions: readonly string[]): number {
  const any = (...tags: string[]) => champions.some((name) => hasTag(name, ...tags));
  const damage = champions.map((name) => championInfo(name).damageType);
  let score = 0;
  if (any("tanks", "front-to-back")) score += 0.25;
  if (any("engage", "dive")) score += 0.2;
  if (any("peel", "sustain")) score += 0.2;
  const physical = damage.some((type) => type === "AD" || type === "Mixed");
  const magic = damage.some((type) => type === "AP" || type === "Mixed");
  if (physical && magic) score += 0.25;
  if (
    (any("engage") && any("burst", "dive")) ||
    (any("peel") && any("scaling")) ||
    (any("front-to-back") && any("scaling")) ||
    (any("poke") && any("sustain"))
  )
    score += 0.1;
  return score;
}

/** The ally percentage from the weighted signal: whole points, within 38 to 62. */
export function allyPctFromSignal(f: number): number {
  const bounded = clamp(f, -12, 12);
  return clamp(50 + Math.sign(bounded) * Math.round(Math.abs(bounded)), 38, 62);
}

export interface DraftWinSignals {
  lanePoints: number;
  synergyPoints: number;
  compositionPoints: number;
  coverage: number;
  signals: number;
  weight: number;
}

/** The three signals of the estimate and the weight their sum gets. */
export function draftWinSignals(
  draft: DraftState,
  selected: string | null,
  matchups: MatchupTable | null,
  synergy: SynergyScore | null,
): DraftWinSignals {
  const ally = withSelected(draft, selected);
  const enemy = draft.enemyTeam;
  const coverage =
    teamChampions(draft.allyTeam, draft.unassignedAllyChampions).length +
    teamChampions(draft.enemyTeam, draft.unassignedEnemyChampions).length;

  const lanes = laneSignal(ally, enemy, matchups);
  const allySynergy = sideSynergy(ally, synergy);
  const enemySynergy = sideSynergy(enemy, synergy);
  const synergyPairs = allySynergy.pairs + enemySynergy.pairs;
  const synergyPoints =
    synergyPairs === 0 ? 0 : clamp((allySynergy.average - enemySynergy.average) / 40, -1, 1) * 4;

  const allyChampions = teamChampions(ally, draft.unassignedAllyChampions);
  const enemyChampions = teamChampions(enemy, draft.unassignedEnemyChampions);
  const compositionPoints =
    ((compositionScore(allyChampions) - compositionScore(enemyChampions)) *
      2 *
      Math.min(allyChampions.length, enemyChampions.length)) /
    5;

  const signals = lanes.measured + synergyPairs;
  const weight =
    signals > 0 ? 0.3 + 0.4 * (coverage / 10) + 0.3 * Math.min(1, signals / 8) : 0.2 * (coverage / 10);
  return { lanePoints: lanes.points, synergyPoints, compositionPoints, coverage, signals, weight };
}

export function estimateDraftWin(
  draft: DraftState | null,
  selected: string | null,
  matchups: MatchupTable | null,
  synergy: SynergyScore | null,
): DraftWinEstimate {
  if (!draft) return finish(0, 0, 0);
  const s = draftWinSignals(draft, selected, matchups, synergy);
  return finish((s.lanePoints + s.synergyPoints + s.compositionPoints) * s.weight, s.coverage, s.signals);
}

function finish(f: number, coverage: number, signals: number): DraftWinEstimate {
  const allyPct = allyPctFromSignal(f);
  return {
    allyPct,
    enemyPct: 100 - allyPct,
    edge: allyPct >= 52 ? "ally" : allyPct <= 48 ? "enemy" : "even",
    confidence: coverage >= 9 && signals >= 6 ? "high" : coverage >= 5 && signals >= 2 ? "medium" : "low",
    coverage,
    measuredSignals: signals,
    calibrated: false,
  };
}
