// Picks the recommended value of one build slot from community and personal evidence, with a
// minimum edge over the current value.
import type { LaneConfidence } from "../draft/types";
import type { LearnedBuilds, LearnedChampion } from "./buildLearner";
import { communityOptions, type CommunityAggregate, type CommunityListField } from "./communityAggregate";
import { SLOT_FIELDS, type LearnSlot, type LearnedBucket, type LearnedOption } from "./learnedBuckets";
import type { CommunityOption, LocalCommunityAggregate } from "./localCommunity";
import { optionConfidence } from "./learningFeatures";

// Thresholds compare with a small tolerance so exact edges do not flip on float noise.
const TOLERANCE = 1e-9;
const atLeast = (value: number, threshold: number) => value + TOLERANCE >= threshold;

export interface EvidenceOption {
  value: number;
  games?: number;
  weight?: number;
  winRate: number;
  share?: number;
  confidence?: number;
}

export function passesEvidence(
  option: EvidenceOption,
  { minShare = 0.12, minConfidence = 0.25 }: { minShare?: number; minConfidence?: number } = {},
): boolean {
  const share = option.share ?? 0;
  const confidence =
    typeof option.confidence === "number"
      ? option.confidence
      : typeof option.weight === "number"
        ? optionConfidence(option.weight)
        : 0;
  return atLeast(share, minShare) && atLeast(confidence, minConfidence);
}

export function bestOption<T extends EvidenceOption>(options: readonly T[], minShare = 0.12): T | null {
  let best: T | null = null;
  for (const option of options) {
    if (!atLeast(option.share ?? 0, minShare)) continue;
    if (
      !best ||
      option.winRate > best.winRate ||
      (option.winRate === best.winRate && (option.share ?? 0) > (best.share ?? 0))
    ) {
      best = option;
    }
  }
  return best;
}

const laneContext: { partner: string | null; enemyPartner: string | null; confidence: LaneConfidence } = {
  partner: null,
  enemyPartner: null,
  confidence: "confirmed",
};

export const setLanePartner = (champion: string | null) => void (laneContext.partner = champion || null);
export const setEnemyLanePartner = (champion: string | null) =>
  void (laneContext.enemyPartner = champion || null);
export const setLaneConfidence = (confidence: LaneConfidence = "confirmed") =>
  void (laneContext.confidence = confidence);

export interface RecommendOptions {
  context?: string | null;
  laneOpponent?: string | null;
  heuristic?: number | null;
  minEdge?: number;
  minConfidence?: number;
  community?: CommunityAggregate | null;
  localCommunity?: LocalCommunityAggregate | null;
  role?: string | null;
  allow?: (value: number) => boolean;
}

export interface SlotRecommendation {
  value: number;
  source: "community" | "local-community" | "context" | "champion";
  games: number;
  winRate: number;
  confidence: number;
  changed: boolean;
  personalStyle?: { value: number; games: number; winRate: number };
}

interface Candidate extends EvidenceOption {
  games: number;
  confidence: number;
}

function pickFrom(
  list: readonly Candidate[],
  source: SlotRecommendation["source"],
  options: RecommendOptions,
  minConfidence: number,
): SlotRecommendation | null {
  const allowed = options.allow ? list.filter((option) => options.allow!(option.value)) : list;
  const candidate = allowed.find(
    (option) =>
      (option.share === undefined || passesEvidence(option, { minConfidence })) &&
      atLeast(option.confidence, minConfidence),
  );
  if (!candidate) return null;
  const result = {
    value: candidate.value,
    source,
    games: candidate.games,
    winRate: candidate.winRate,
    confidence: candidate.confidence,
  };
  const current = options.heuristic;
  if (current === null || current === undefined || candidate.value === current)
    return { ...result, changed: false };
  const currentRate = allowed.find((option) => option.value === current)?.winRate ?? 0.5;
  return atLeast(candidate.winRate - currentRate, options.minEdge ?? 0.03)
    ? { ...result, changed: true }
    : null;
}

const COMMUNITY_FIELD: Record<LearnSlot, CommunityListField | null> = {
  keystone: "keystones",
  starter: null,
  firstItem: "firstItems",
  secondItem: "secondItems",
  thirdItem: "thirdItems",
  boots: "boots",
  trinket: null,
  skillMax: "skillMax",
  skillStart: null,
  secondaryTree: "secondaryTrees",
  secondaryPair: null,
  shardOffense: "shardOffense",
  shardFlex: "shardFlex",
  shardDefense: "shardDefense",
  primaryMinor1: "primaryMinor1",
  primaryMinor2: "primaryMinor2",
  primaryMinor3: "primaryMinor3",
  spellPair: "spellPairs",
};

function communityCandidates(champion: string, slot: LearnSlot, options: RecommendOptions): Candidate[] {
  const field = COMMUNITY_FIELD[slot];
  if (!field || !options.community) return [];
  const list = communityOptions(options.community, champion, field, options.role, 30).filter(
    (option) => option.games >= 4,
  );
  const all = list.reduce((sum, option) => sum + option.games, 0);
  return list
    .map((option) => ({
      value: option.value,
      games: option.games,
      winRate: (option.wins + 3) / (option.games + 6),
      confidence: Math.min(
        0.6,
        (option.games / (option.games + 20)) * Math.sqrt(all > 0 ? option.games / all : 0),
      ),
    }))
    .sort((a, b) => b.winRate - a.winRate || b.games - a.games);
}

function localCandidates(champion: string, slot: LearnSlot, options: RecommendOptions): Candidate[] {
  const entry = options.localCommunity?.byChampion?.[champion];
  if (!entry) return [];
  const bucket = (options.role && entry.byRole[options.role]) || entry;
  const minors: Partial<Record<LearnSlot, 0 | 1 | 2>> = {
    primaryMinor1: 0,
    primaryMinor2: 1,
    primaryMinor3: 2,
  };
  const minorIndex = minors[slot];
  const field = COMMUNITY_FIELD[slot];
  let list: readonly CommunityOption[] = [];
  if (minorIndex !== undefined) list = bucket.primaryMinors[minorIndex] ?? [];
  else if (field && field in bucket)
    list = (bucket as unknown as Record<string, CommunityOption[]>)[field] ?? [];
  return list
    .filter((option) => option.rows >= 4)
    .map((option) => ({
      value: option.value,
      games: option.rows,
      winRate: option.winRate,
      share: option.share,
      weight: option.weight,
      confidence: Math.min(0.55, (option.rows / (option.rows + 20)) * Math.sqrt(option.share)),
    }))
    .sort((a, b) => b.winRate - a.winRate || b.games - a.games);
}

const learnedCandidates = (
  bucket: LearnedBucket | undefined,
  slot: LearnSlot,
  minGames: number,
): Candidate[] =>
  (bucket?.[SLOT_FIELDS[slot]] ?? [])
    .filter((option: LearnedOption) => option.games >= minGames)
    .map((option) => ({
      value: option.value,
      games: option.games,
      winRate: option.winRate,
      weight: option.weight,
      confidence: option.confidence,
    }));

function personalPick(
  learnedChampion: LearnedChampion | undefined,
  slot: LearnSlot,
  options: RecommendOptions,
  minConfidence: number,
): SlotRecommendation | null {
  if (!learnedChampion) return null;
  const confirmed = laneContext.confidence === "confirmed";
  const laneGames = confirmed ? 8 : 16;
  const laneConfidence = confirmed ? minConfidence : Math.max(0.5, minConfidence);
  const opponent = options.laneOpponent || null;
  const { partner, enemyPartner } = laneContext;
  const tries: Array<[LearnedBucket | undefined, number, number, SlotRecommendation["source"]]> = [];
  const context = options.context || null;
  if (context) {
    if (opponent && partner && enemyPartner) {
      const key = JSON.stringify([partner, opponent, enemyPartner]);
      tries.push([learnedChampion.byContextBotLane2v2[context]?.[key], laneGames, laneConfidence, "context"]);
    }
    if (opponent)
      tries.push([
        learnedChampion.byContextLaneOpponent[context]?.[opponent],
        laneGames,
        laneConfidence,
        "context",
      ]);
    if (partner)
      tries.push([learnedChampion.byContextPartner[context]?.[partner], 8, minConfidence, "context"]);
    tries.push([learnedChampion.byContext[context], 0, minConfidence, "context"]);
  } else {
    if (opponent)
      tries.push([learnedChampion.byLaneOpponent[opponent], laneGames, laneConfidence, "context"]);
    if (partner) tries.push([learnedChampion.byPartner[partner], laneGames, laneConfidence, "context"]);
  }
  tries.push([learnedChampion, 0, minConfidence, "champion"]);
  for (const [bucket, minGames, confidence, source] of tries) {
    const pick = pickFrom(learnedCandidates(bucket, slot, minGames), source, options, confidence);
    if (pick) return pick;
  }
  return null;
}

export function recommendSlot(
  learned: LearnedBuilds | null | undefined,
  champion: string,
  slot: LearnSlot,
  options: RecommendOptions = {},
): SlotRecommendation | null {
  const minConfidence = options.minConfidence ?? 0.25;
  const community =
    pickFrom(communityCandidates(champion, slot, options), "community", options, minConfidence) ??
    pickFrom(localCandidates(champion, slot, options), "local-community", options, minConfidence);
  const personal = personalPick(learned?.byChampion?.[champion], slot, options, minConfidence);
  if (!community) return personal;
  if (personal && personal.value !== community.value) {
    return {
      ...community,
      personalStyle: { value: personal.value, games: personal.games, winRate: personal.winRate },
    };
  }
  return community;
}
