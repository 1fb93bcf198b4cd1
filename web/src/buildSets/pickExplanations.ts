// For a chosen champion: the explanation card, the verdict with its points, and counter picks,
// measured where the matchup table knows them and heuristic otherwise.
import { championInfo, championName, championsForRole, type Role } from "../data/champions/catalogue";
import { heuristicCounters } from "./counterTable";
import { enemyChampions, scanEnemyDraft, type DraftRecord } from "./enemyScan";
import {
  AUTHORED_TEXTS,
  genericAvoid,
  genericIdentity,
  genericLanePlan,
  genericPickReason,
  genericRiskWarning,
  type AuthoredRow,
} from "./explanationTexts";
import { certainEnemyAt, isLaneUncertain, partnerLane, ROLE_ORDER } from "../draft/lanes";
import { countersOf, currentMatchupTable, matchupOffset, type MatchupTable } from "../evidence/matchupTable";
import {
  scorePickCandidate,
  type PersonalStat,
  type ScoreBreakdown,
  type ScoredCandidate,
} from "./pickScoring";
import { takenChampions } from "./pickHeuristics";
import { roundHalfUp } from "../util/rounding";
import type { WeightPreset, Weights } from "./scoringTables";
import type { StatRow } from "../evidence/statsMerge";

export interface ExplanationCard {
  label: string;
  champion: string;
  score: number;
  bestSupportSynergy: string;
  dataSource: ScoredCandidate["dataSource"];
  breakdown: ScoreBreakdown;
  pickReason: string;
  lanePlan: string;
  riskWarning: string;
  avoidIfEnemyHas: string;
  identity: AuthoredRow["identity"];
}

export interface CounterPick {
  id: string;
  score: number;
  source: "measured" | "heuristic";
  sampleSize?: number;
  patch?: string | null;
  winRate?: number;
  vs?: string;
}

export type VerdictPoint = { key: string } & Record<string, number | string>;

export interface Verdict {
  tone: "good" | "mid" | "bad";
  headlineKey: string;
  points: VerdictPoint[];
  score: number;
  laningScore: number;
}

const fill = (text: string, names: Record<string, string>) =>
  text.replace(/\{([udo])\}/g, (_match, key: string) => names[key] ?? "");

export function describePoolPick(
  candidate: ScoredCandidate,
  draft: DraftRecord | null | undefined,
  label = "Pool Pick",
): ExplanationCard {
  const role: Role = draft?.playerRole ?? "ADC";
  const champion = candidate.adc;
  const partnerLaneOf = partnerLane(role);
  const partner = draft?.allyTeam?.find((seat) => seat?.lane === partnerLaneOf && seat.champion)?.champion;
  const u = championName(partner ?? null);
  const d = `${championName(certainEnemyAt(draft, role))} + ${championName(certainEnemyAt(draft, partnerLaneOf))}`;
  const o = d.split(" + ")[0] ?? "Open";
  const authored = AUTHORED_TEXTS[role]?.[champion];
  const info = championInfo(champion);
  const tags = new Set<string>(info.tags);
  const has = (...wanted: string[]) => wanted.some((tag) => tags.has(tag));
  const ap = info.damageType === "AP";
  const names = { champion: info.name, partner: u, lanePair: d, opponent: o };
  const texts = authored
    ? {
        pickReason: fill(authored.pickReason, { u, d, o }),
        lanePlan: fill(authored.lanePlan, { u, d, o }),
        riskWarning: fill(authored.riskWarning, { u, d, o }),
        avoidIfEnemyHas: fill(authored.avoidIfEnemyHas, { u, d, o }),
        identity: { ...authored.identity },
      }
    : {
        pickReason: genericPickReason(role, has, ap, names),
        lanePlan: genericLanePlan(role, has, names),
        riskWarning: genericRiskWarning(has),
        avoidIfEnemyHas: genericAvoid(has, ap),
        identity: genericIdentity(role, has),
      };
  return {
    label,
    champion,
    score: candidate.score,
    bestSupportSynergy: u,
    dataSource: candidate.dataSource,
    breakdown: candidate.breakdown,
    ...texts,
  };
}

export function describePick(
  champion: string,
  draft: DraftRecord | null | undefined,
  stats?: readonly StatRow[] | null,
  personal?: readonly PersonalStat[] | null,
  preset?: WeightPreset | Weights | null,
  synergyTable?: unknown,
  matchupTable?: MatchupTable | null,
): ExplanationCard {
  const candidate = scorePickCandidate(champion, draft, {
    stats,
    personal,
    weights: preset,
    synergyTable,
    matchupTable,
  });
  return describePoolPick(candidate, draft, "Pick");
}

export function pickVerdict(
  draft: DraftRecord | null | undefined,
  candidate: ScoredCandidate,
  laningScore: number,
): Verdict {
  const score = candidate.score;
  const tone = score >= 74 && candidate.breakdown.enemyCompRisk >= 55 ? "good" : score >= 60 ? "mid" : "bad";
  const known = enemyChampions(draft).length;
  const headlineKey =
    known === 0
      ? "verdict.headline.open"
      : tone === "good"
        ? "verdict.headline.good"
        : tone === "mid"
          ? "verdict.headline.mid"
          : "verdict.headline.hard";
  const scan = scanEnemyDraft(draft);
  const laning = Number.isFinite(laningScore) ? roundHalfUp(laningScore) : 0;
  const points: VerdictPoint[] = [
    { key: "verdict.point.score", score: roundHalfUp(score), lane: laning },
    {
      key: "verdict.point.scan",
      tanks: scan.tankCount,
      burst: scan.burstCount,
      dive: scan.diveCount,
      cc: scan.ccIndex,
    },
  ];
  if (scan.tankCount >= 2) points.push({ key: "verdict.point.tanks" });
  else if (scan.burstCount >= 2 || scan.diveCount >= 2) points.push({ key: "verdict.point.threat" });
  else if (candidate.breakdown.teamCompFit >= 70)
    points.push({ key: "verdict.point.fit", score: candidate.breakdown.teamCompFit });
  else if (known < 3) points.push({ key: "verdict.point.earlyDraft", tanks: known });
  else points.push({ key: "verdict.point.neutral" });
  return { tone, headlineKey, points, score, laningScore };
}

/** A measured counter's score from its matchup offset. */
export const measuredCounterScore = (offset: number): number => Math.max(1, roundHalfUp(offset / 0.4));

const byScoreThenKey = (a: CounterPick, b: CounterPick) =>
  b.score - a.score || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

export function countersFor(
  champion: string,
  role: Role | null | undefined,
  table?: MatchupTable | null,
): CounterPick[] {
  const matchups = table === undefined ? currentMatchupTable() : table;
  const measured: CounterPick[] = role
    ? countersOf(matchups, champion, role, Number.MAX_SAFE_INTEGER).map((entry) => ({
        id: entry.champion,
        score: measuredCounterScore(entry.offset),
        source: "measured",
        sampleSize: entry.games,
        patch: entry.patch,
        winRate: entry.winRate,
      }))
    : [];
  const seen = new Set(measured.map((entry) => entry.id));
  const otherRoles = ROLE_ORDER.filter((other) => other !== role);
  const heuristic: CounterPick[] = heuristicCounters(champion)
    .filter((entry) => !seen.has(entry.id))
    .filter(
      (entry) =>
        !role || !otherRoles.some((other) => matchupOffset(matchups, entry.id, champion, other) !== null),
    )
    .map((entry) => ({ id: entry.id, score: entry.score, source: "heuristic" }));
  return [...measured, ...heuristic].sort(byScoreThenKey);
}

export function topCounters(
  champion: string,
  role: Role | null | undefined,
  n = 4,
  table?: MatchupTable | null,
) {
  return countersFor(champion, role, table).slice(0, Math.max(0, n));
}

export function counterPicksForDraft(
  draft: DraftRecord | null | undefined,
  n = 12,
  table?: MatchupTable | null,
): CounterPick[] {
  const role: Role = draft?.playerRole ?? "ADC";
  const pool = new Set(championsForRole(role));
  const picked = takenChampions(draft);
  const best = new Map<string, CounterPick>();
  for (const seat of draft?.enemyTeam ?? []) {
    if (!seat?.champion || !seat.lane || isLaneUncertain(seat)) continue;
    const inLane = seat.lane === role;
    const weight = inLane ? 1.5 : 1;
    for (const counter of countersFor(seat.champion, inLane ? role : null, table)) {
      if (!pool.has(counter.id) || picked.has(counter.id)) continue;
      const score = roundHalfUp(counter.score * weight);
      const held = best.get(counter.id);
      if (!held || score > held.score) best.set(counter.id, { ...counter, score, vs: seat.champion });
    }
  }
  return [...best.values()].sort(byScoreThenKey).slice(0, Math.max(0, n));
}

export interface MatchReview {
  biggestMistakes: string[];
  strongestHabits: string[];
  nextMatchGoals: string[];
  csTimelineSummary: string;
  deathPatternSummary: string;
  championAdvice: string;
}

/** @public Part of the module's interface, though no page calls it yet. */
export function demoMatchReview(
  champion: string,
  translate: (key: string, vars?: Record<string, string | number>) => string,
): MatchReview {
  const three = (stem: string) => [1, 2, 3].map((index) => translate(`review.demo.${stem}${index}`));
  return {
    biggestMistakes: three("mistake"),
    strongestHabits: three("habit"),
    nextMatchGoals: three("goal"),
    csTimelineSummary: translate("review.demo.csSummary"),
    deathPatternSummary: translate("review.demo.deathSummary"),
    championAdvice: translate("review.demo.advice", { champion: championName(champion) }),
  };
}
