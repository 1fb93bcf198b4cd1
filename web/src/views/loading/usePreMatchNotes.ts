// The AI coach's pre-match notes for a Rift lane whose two champions are known.
import { useEffect, useState } from "react";
import type { DraftState } from "../../draft/types";

export interface PreMatchNotes {
  isAiGenerated: boolean;
  matchupSummary: string;
  powerSpikeNote: string;
  keyTactics: string[];
  recommendedSpellsReason: string;
}

export type NotesState =
  { status: "none" } | { status: "loading" } | { status: "ready"; notes: PreMatchNotes | null };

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

export function usePreMatchNotes(
  draft: DraftState | null,
  local: string | null,
  opponent: string | null,
  request: NotesRequest | null,
): NotesState {
  const [state, setState] = useState<{ key: string; notes: NotesState } | null>(null);
  const wanted = draft?.modeKey === "sr" && local && opponent && request ? draft : null;
  const key = wanted ? JSON.stringify([local, opponent, wanted.playerRole]) : "";
  useEffect(() => {
    if (!wanted || !request || !local) return;
    let current = true;
    const draftState = {
      playerRole: wanted.playerRole,
      allyTeam: wanted.allyTeam.map(({ lane, champion }) => ({ lane, champion })),
      enemyTeam: wanted.enemyTeam.map(({ lane, champion }) => ({ lane, champion })),
      allyTags: wanted.allyTags,
      enemyTags: wanted.enemyTags,
      mode: wanted.modeKey,
    };
    request(draftState, local, wanted.playerRole)
      .then((answer) => readNotes(answer))
      .catch((error: unknown) => {
        console.warn("[Loading] pre-match insights unavailable:", error);
        return null;
      })
      .then((notes) => {
        if (current) setState({ key, notes: { status: "ready", notes } });
      });
    return () => {
      current = false;
    };
    // The key stands for the inputs that change the request.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  if (!wanted) return { status: "none" };
  return state && state.key === key ? state.notes : { status: "loading" };
}
