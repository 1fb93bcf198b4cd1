// The pick score: eight factors weighted by the personal/meta slider, minus the role penalty,
// plus the duo bonus and the draft impact; and the ranking of every lane candidate.
import { championIdByKey, roleFitCost, type Role } from "../data/champions/catalogue";
import { resolveChampionKey } from "../data/champions/championKeys";
import type { DuoRecords } from "./duo";
import {
  draftSynergyThreat,
  duoSynergyScore,
  synergyTableOr,
  type DuoScore,
  type MeasuredDuoScore,
} from "./duoSynergy";
import { enemyChampions, type DraftRecord } from "./enemyScan";
import { certainEnemyAt, partnerLane } from "../draft/lanes";
import { currentMatchupTable, type MatchupTable } from "../evidence/matchupTable";
import { countingRow, patchStrengthOf } from "./patchStrength";
import {
  blindLaneScore,
  draftImpactFor,
  duoBonusFor,
  enemyCompRiskHeuristic,
  laneMatchupHeuristic,
  teamCompFitHeuristic,
  type DraftImpact,
  type DuoBonus,
} from "./pickHeuristics";
import { clamp, roundHalfUp } from "../util/rounding";
import {
  DEMO_COMFORT,
  SCALING_TABLE,
  WEIGHT_KEYS,
  WEIGHT_PRESETS,
  type WeightPreset,
  type Weights,
} from "./scoringTables";
import { isViableInRole, laneCandidates, type StatRow } from "../evidence/statsMerge";
import { currentTimingTable, timingValue, type TimingTable } from "./timing";

export interface ScoreBreakdown {
  playerComfort: number;
  supportSynergy: number;
  laneMatchup: number;
  teamCompFit: number;
  enemyCompRisk: number;
  scalingValue: number;
  patchStrength: number;
  sampleConfidence: number;
}

export interface ScoredCandidate {
  /** The champion key; named so for every role because the views and the advice record read it. */
  adc: string;
  breakdown: ScoreBreakdown;
  score: number;
  dataSource: "computed" | "demo";
  duo: DuoBonus | null;
  draftImpact: DraftImpact;
}

export interface PersonalStat {
  champion?: string;
  championName?: string;
  games: number;
  wins: number;
}

export type ComfortSource = "computed" | "mastery" | "demo";

export interface ScoringOptions {
  timingTable?: TimingTable | null;
  duoScore?: MeasuredDuoScore | null;
}

const round1 = (value: number) => Math.round(value * 10) / 10;

function normalised(weights: Weights): Weights {
  const sum = WEIGHT_KEYS.reduce((total, key) => total + weights[key], 0);
  return Object.fromEntries(
    WEIGHT_KEYS.map((key) => [key, sum > 0 ? weights[key] / sum : 0]),
  ) as unknown as Weights;
}

export function weightsForSlider(value: number): Weights {
  const t = typeof value === "number" && Number.isFinite(value) ? clamp(value, 0, 100) : 50;
  const [from, to, share] =
    t <= 50
      ? [WEIGHT_PRESETS.personal, WEIGHT_PRESETS.balanced, t / 50]
      : [WEIGHT_PRESETS.balanced, WEIGHT_PRESETS.meta, (t - 50) / 50];
  const mixed = Object.fromEntries(
    WEIGHT_KEYS.map((key) => [key, from[key] + (to[key] - from[key]) * share]),
  ) as unknown as Weights;
  return normalised(mixed);
}

function weightsOf(choice: WeightPreset | Weights | null | undefined): Weights {
  if (typeof choice === "string" && Object.hasOwn(WEIGHT_PRESETS, choice)) return WEIGHT_PRESETS[choice];
  if (choice && typeof choice === "object" && WEIGHT_KEYS.every((key) => Number.isFinite(choice[key])))
    return choice;
  return WEIGHT_PRESETS.balanced;
}

export function totalScore(b: ScoreBreakdown, w: Weights): number {
  const r = clamp(b.sampleConfidence, 0, 100) / 100;
  const patch = (74 + (b.patchStrength - 74) * r) * (w.patch + w.confidence);
  return round1(
    patch +
      b.playerComfort * w.comfort +
      b.supportSynergy * w.synergy +
      b.laneMatchup * w.lane +
      b.teamCompFit * w.teamFit +
      b.enemyCompRisk * w.enemyRisk +
      b.scalingValue * w.scaling,
  );
}

export interface MasteryEntry {
  championId?: number | string;
  championPoints?: number;
  lastPlayTime?: number;
}

const DAY_MS = 86_400_000;

function recencyOf(lastPlayTime: unknown, now: number): number {
  if (typeof lastPlayTime !== "number" || !(lastPlayTime > 0)) return 0.6;
  const days = (now - lastPlayTime) / DAY_MS;
  if (!Number.isFinite(days)) return 0.6;
  if (days <= 30) return 1;
  if (days >= 365) return 0.35;
  if (days <= 180) return 1 - ((days - 30) / 150) * 0.4;
  return 0.6 - ((days - 180) / 185) * 0.25;
}

export function comfortFromMastery(
  mastery: readonly MasteryEntry[] | null | undefined,
  now: number = Date.now(),
): Map<string, number> {
  const comfort = new Map<string, number>();
  for (const entry of Array.isArray(mastery) ? mastery : []) {
    const champion = championIdByKey(entry?.championId ?? null);
    const points = entry?.championPoints;
    if (!champion || typeof points !== "number" || !Number.isFinite(points) || points < 0) continue;
    const pointsScore = points < 1000 ? 35 : clamp(35 + (Math.log10(points) - 3) * 10, 35, 66);
    const value = roundHalfUp(35 + (pointsScore - 35) * recencyOf(entry.lastPlayTime, now));
    comfort.set(champion, Math.max(comfort.get(champion) ?? 0, value));
  }
  return comfort;
}

type PersonalInput = readonly PersonalStat[] | ReadonlyMap<string, PersonalStat> | null | undefined;

function personalRow(stats: PersonalInput, champion: string): PersonalStat | null {
  if (!stats) return null;
  const rows = stats instanceof Map ? [...stats.values()] : Array.isArray(stats) ? stats : [];
  for (const row of rows as PersonalStat[]) {
    if (!row || !Number.isFinite(row.games) || !Number.isFinite(row.wins) || row.games < 0 || row.wins < 0)
      continue;
    const key = resolveChampionKey(row.champion ?? row.championName);
    if (key === champion || row.champion === champion) return row;
  }
  return null;
}

const hasPersonal = (stats: PersonalInput) =>
  !!stats && (stats instanceof Map ? stats.size > 0 : Array.isArray(stats) && stats.length > 0);

export function comfortFor(
  champion: string,
  role: Role,
  personal: PersonalInput,
  mastery: ReadonlyMap<string, number> | null | undefined,
  pool: ReadonlySet<string> | null | undefined,
): { value: number; source: ComfortSource } {
  const row = personalRow(personal, champion);
  let value: number;
  let source: ComfortSource;
  if (row && row.games >= 3) {
    value = roundHalfUp(Math.min(98, ((row.wins + 2) / (row.games + 4)) * 100 + Math.min(10, row.games / 5)));
    source = "computed";
  } else if ((mastery?.get(champion) ?? 0) > 35) {
    value = mastery?.get(champion) as number;
    source = "mastery";
  } else {
    const demo = role === "ADC" && !hasPersonal(personal) && !(mastery && mastery.size > 0);
    value = demo ? (DEMO_COMFORT.get(champion) ?? 35) : 35;
    source = "demo";
  }
  if (pool?.has(champion)) value = Math.max(68, value);
  return { value, source };
}

export function scalingValueOf(champion: string, table: TimingTable | null): number {
  return timingValue(table, champion)?.value ?? SCALING_TABLE.get(champion) ?? 65;
}

export interface PickContext {
  stats?: readonly StatRow[] | null;
  personal?: PersonalInput;
  weights?: WeightPreset | Weights | null;
  pool?: ReadonlySet<string> | null;
  mastery?: ReadonlyMap<string, number> | null;
  duoRecords?: DuoRecords | null;
  synergyTable?: unknown;
  matchupTable?: MatchupTable | null;
  options?: ScoringOptions;
}

const mean = (values: readonly number[]) => values.reduce((sum, value) => sum + value, 0) / values.length;

export function scorePickCandidate(
  champion: string,
  draft: DraftRecord | null | undefined,
  context: PickContext = {},
): ScoredCandidate {
  const role: Role = draft?.playerRole ?? "ADC";
  const partner = partnerLane(role);
  const synergyTable = synergyTableOr(context.synergyTable);
  const matchups = context.matchupTable === undefined ? currentMatchupTable() : context.matchupTable;
  const timing =
    context.options?.timingTable === undefined ? currentTimingTable() : context.options.timingTable;
  const scorer = context.options?.duoScore;
  const weights = weightsOf(context.weights);

  const strength = patchStrengthOf(champion, context.stats, role);
  const comfort = comfortFor(champion, role, context.personal, context.mastery, context.pool);
  const row = countingRow(context.stats, champion);
  const cost = roleFitCost(champion, role);
  const penalty = isViableInRole(row, role) ? Math.min(cost, 10) : cost;

  let teamCompFit = teamCompFitHeuristic(champion, draft?.allyTags, draft?.enemyTags);
  let enemyCompRisk = enemyCompRiskHeuristic(champion, draft?.enemyTags);
  const anyPick = enemyChampions(draft).length > 0 || (draft?.allyTeam ?? []).some((seat) => seat?.champion);
  if (anyPick) {
    const refined = draftSynergyThreat(champion, draft, synergyTable, scorer);
    const outside = refined.allySynergy.filter((entry) => entry.lane !== partner);
    if (outside.length > 0)
      teamCompFit = roundHalfUp(0.4 * teamCompFit + 0.6 * mean(outside.map((entry) => entry.score)));
    if (refined.enemyThreat.length > 0)
      enemyCompRisk = roundHalfUp(0.4 * enemyCompRisk + 0.6 * clamp(100 - refined.threatAverage, 0, 100));
  }

  const partnerChampion = draft?.allyTeam?.find((seat) => seat?.lane === partner && seat.champion)?.champion;
  const synergy: DuoScore = partnerChampion
    ? duoSynergyScore(role, champion, partner, partnerChampion, synergyTable, scorer)
    : { score: 60, source: "neutral" };

  const laner = certainEnemyAt(draft, role);
  const laneMatchup = laner
    ? laneMatchupHeuristic(champion, laner, certainEnemyAt(draft, partner), role, matchups)
    : blindLaneScore(champion, draft, role, context.stats, matchups);

  const breakdown: ScoreBreakdown = {
    playerComfort: comfort.value,
    supportSynergy: synergy.score,
    laneMatchup,
    teamCompFit,
    enemyCompRisk,
    scalingValue: scalingValueOf(champion, timing),
    patchStrength: strength.value,
    sampleConfidence: strength.confidence,
  };
  const duo = duoBonusFor(champion, draft, role, context.duoRecords, synergyTable, scorer);
  const draftImpact = draftImpactFor(champion, draft, role);
  const score = clamp(
    round1(totalScore(breakdown, weights) - penalty + (duo?.bonus ?? 0) + draftImpact.delta),
    0,
    100,
  );
  const computed = strength.source === "computed" || comfort.source !== "demo";
  return { adc: champion, breakdown, score, dataSource: computed ? "computed" : "demo", duo, draftImpact };
}

export function compareCandidates(a: ScoredCandidate, b: ScoredCandidate): number {
  const x = a.breakdown;
  const y = b.breakdown;
  return (
    b.score - a.score ||
    y.laneMatchup - x.laneMatchup ||
    y.teamCompFit - x.teamCompFit ||
    y.enemyCompRisk - x.enemyCompRisk ||
    y.playerComfort - x.playerComfort ||
    y.patchStrength - x.patchStrength ||
    (a.adc < b.adc ? -1 : a.adc > b.adc ? 1 : 0)
  );
}

export function rankPickCandidates(
  draft: DraftRecord | null | undefined,
  stats?: readonly StatRow[] | null,
  personal?: PersonalInput,
  weights?: WeightPreset | Weights | null,
  pool?: ReadonlySet<string> | null,
  mastery?: ReadonlyMap<string, number> | null,
  duoRecords?: DuoRecords | null,
  synergyTable?: unknown,
  matchupTable?: MatchupTable | null,
  options: ScoringOptions = {},
): ScoredCandidate[] {
  const role: Role = draft?.playerRole ?? "ADC";
  const excluded = new Set(enemyChampions(draft));
  for (const seat of draft?.allyTeam ?? [])
    if (seat?.champion && seat.lane !== role) excluded.add(seat.champion);
  for (const name of draft?.bans ?? []) excluded.add(name);
  const context: PickContext = {
    stats,
    personal,
    weights,
    pool,
    mastery,
    duoRecords,
    synergyTable,
    matchupTable,
    options,
  };
  return laneCandidates(role, stats)
    .filter((champion) => !excluded.has(champion))
    .map((champion) => scorePickCandidate(champion, draft, context))
    .sort(compareCandidates);
}
