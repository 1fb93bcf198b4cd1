// The AI coach's pre-match notes for a Rift lane whose two champions are known.
import { useEffect, useState } from "react";
import type { DraftState } from "../../draft/types";
import {
  preMatchRequest,
  readNotes,
  type NotesRequest,
  type PreMatchNotes,
} from "../../loadingScreen/preMatchNotes";

export type NotesState =
  { status: "none" } | { status: "loading" } | { status: "ready"; notes: PreMatchNotes | null };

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
    request(preMatchRequest(wanted), local, wanted.playerRole)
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
