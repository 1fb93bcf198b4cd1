// What one adaptation step gives back, and the phrases every step's note shares.
import {
  recommendSlot,
  type CommunityAggregate,
  type LearnedBuilds,
  type LocalCommunityAggregate,
} from "../builds/buildLearning";
import { roundHalfUp } from "../util/rounding";

export type StepSource = "context" | "champion" | "community" | "local-community";

export interface StepResult<T> {
  value: T;
  changed: boolean;
  note: string | null;
  games: number;
  confidence: number;
  source: StepSource | null;
  fit: "adapted" | "aligned" | null;
}

export interface AdaptInputs {
  learned: LearnedBuilds | null | undefined;
  champion: string;
  context?: string | null;
  laneOpponent?: string | null;
  community?: CommunityAggregate | null;
  localCommunity?: LocalCommunityAggregate | null;
  role?: string | null;
}

export const percent = (rate: number) => `%${roundHalfUp(rate * 100)}`;

export function sourcePhrases(source: StepSource | null): { scope: string; tail: string } {
  if (source === "community") return { scope: "topluluk maçlarında", tail: "topluluk verisiyle" };
  if (source === "local-community")
    return { scope: "arşivindeki maçlarda", tail: "arşivinde gördüğün oyunculardan" };
  return { scope: "bu makinedeki maçlarda", tail: "bu makinedeki hesaplardan" };
}

export function styleSentence(
  option: { personalStyle?: { value: number; games: number; winRate: number } },
  name: (value: number) => string | null,
): string | null {
  const style = option.personalStyle;
  const label = style ? name(style.value) : null;
  return style && label ? `Senin tarzın: ${label} — ${percent(style.winRate)} (${style.games} maç).` : null;
}

export const unchanged = <T>(value: T, note: string | null = null): StepResult<T> => ({
  value,
  changed: false,
  note,
  games: 0,
  confidence: 0,
  source: null,
  fit: null,
});

/** The learned option for a slot when it beats the engine's own choice by enough. */
export function optionFor(
  inputs: AdaptInputs,
  slot: Parameters<typeof recommendSlot>[2],
  heuristic: number | null,
  allow?: (value: number) => boolean,
  minEdge = 0.05,
  minConfidence = 0.35,
) {
  return recommendSlot(inputs.learned, inputs.champion, slot, {
    context: inputs.context,
    laneOpponent: inputs.laneOpponent,
    heuristic,
    minEdge,
    minConfidence,
    community: inputs.community,
    localCommunity: inputs.localCommunity,
    role: inputs.role,
    ...(allow ? { allow } : {}),
  });
}
