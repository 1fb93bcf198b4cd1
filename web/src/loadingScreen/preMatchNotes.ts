// The AI coach's pre-match notes: the lane the request describes and the answer read field by field.
import type { DraftState } from "../draft/types";

export interface PreMatchNotes {
  isAiGenerated: boolean;
  matchupSummary: string;
  powerSpikeNote: string;
  keyTactics: string[];
  recommendedSpellsReason: string;
}

export type NotesRequest = (
  draftState: unknown,
  playerChampion: string,
  playerRole: string,
) => Promise<unknown>;

const text = (value: unknown) => (typeof value === "string" ? value : "");

export function readNotes(answer: unknown): PreMatchNotes | null {
  if (typeof answer !== "object" || answer === null) return null;
  const record = answer as Record<string, unknown>;
  if (record.isAiGenerated !== true) return null;
  return {
    isAiGenerated: true,
    matchupSummary: text(record.matchupSummary),
    powerSpikeNote: text(record.powerSpikeNote),
    keyTactics: Array.isArray(record.keyTactics)
      ? record.keyTactics.filter((entry): entry is string => typeof entry === "string")
      : [],
    recommendedSpellsReason: text(record.recommendedSpellsReason),
  };
}

/** The part of a finished draft the coach reads: roles, champions, tags and the mode. */
export function preMatchRequest(draft: DraftState) {
  return {
    playerRole: draft.playerRole,
    allyTeam: draft.allyTeam.map(({ lane, champion }) => ({ lane, champion })),
    enemyTeam: draft.enemyTeam.map(({ lane, champion }) => ({ lane, champion })),
    allyTags: draft.allyTags,
    enemyTags: draft.enemyTags,
    mode: draft.modeKey,
  };
}
