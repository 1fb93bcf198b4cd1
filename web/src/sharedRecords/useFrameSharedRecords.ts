// What the main window's frame keeps in the shared records: the player's role for the HUD and
// the loading-screen snapshot of a finished draft.
import { useEffect, useRef } from "react";
import type { ChampSelectPhaseState, DraftState } from "../draft/types";
import { clearLoadingScreenSnapshot, saveLoadingScreenSnapshot, writeHudRole } from "./sessionRecords";

export interface FrameRecordsInput {
  playerRole: string | null;
  clientState: string;
  liveDraft: DraftState | null;
  phaseState: ChampSelectPhaseState | null;
  sessionId: string | null;
}

export function useFrameSharedRecords({
  playerRole,
  clientState,
  liveDraft,
  phaseState,
  sessionId,
}: FrameRecordsInput) {
  useEffect(() => writeHudRole(playerRole), [playerRole]);
  const previous = useRef<string | null>(null);
  useEffect(() => {
    const before = previous.current;
    previous.current = clientState;
    const newChampSelect = clientState === "champ-select" && before !== "champ-select";
    if (newChampSelect || clientState === "waiting") clearLoadingScreenSnapshot();
  }, [clientState]);
  useEffect(
    () => saveLoadingScreenSnapshot(liveDraft, sessionId, phaseState),
    [liveDraft, sessionId, phaseState],
  );
}
