// The draft the pages see: the live one, an empty live one while the client answers, or the
// first demo draft; always carrying the current data patch and the player's role.
import { LANE_ORDER, defaultDemoDraft, type DraftState, type Lane } from "../draft";
import { emptyLiveDraft } from "./emptyLiveDraft";
import type { LiveClientState } from "./liveClient";

export const SELECTED_ROLE_KEY = "lumenvault-selected-role";

export function readSelectedRole(): Lane {
  try {
    const stored = window.localStorage.getItem(SELECTED_ROLE_KEY);
    return (LANE_ORDER as readonly string[]).includes(stored ?? "") ? (stored as Lane) : "ADC";
  } catch {
    return "ADC";
  }
}

export interface EffectiveDraftInput {
  liveDraft: DraftState | null;
  clientState: LiveClientState;
  desktop: boolean;
  patchVersion: string;
  selectedRole: Lane;
  youLabel: string;
}

export function effectiveDraft(input: EffectiveDraftInput): DraftState {
  const role = input.liveDraft?.playerRole ?? input.selectedRole;
  if (input.liveDraft) return { ...input.liveDraft, patchVersion: input.patchVersion, playerRole: role };
  const clientAnswers = ["waiting", "champ-select", "in-game"].includes(input.clientState);
  const base = input.desktop && clientAnswers ? emptyLiveDraft(input.patchVersion) : defaultDemoDraft();
  const draft: DraftState = { ...base, patchVersion: input.patchVersion, playerRole: role };
  if (role === "ADC") return draft;
  draft.allyTeam = draft.allyTeam.map((slot) => {
    if (slot.lane === role) return { lane: slot.lane, champion: null, playerLabel: input.youLabel };
    if (slot.lane === "ADC") {
      const unlabelled = { ...slot };
      delete unlabelled.playerLabel;
      return unlabelled;
    }
    return slot;
  });
  return draft;
}
