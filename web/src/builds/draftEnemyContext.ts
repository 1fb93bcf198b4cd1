// Whose builds a draft asks for: the player's own champion.
import type { DraftState } from "../draft/types";

/** The player's champion: the locked one, else the hovered one, else the first of the pool. */
export function draftPlayerChampion(
  draft: DraftState | null | undefined,
  locked?: string | null,
): string | null {
  if (!draft) return locked ?? null;
  const own = draft.allyTeam.find((slot) => slot.playerLabel === "You" || slot.lane === draft.playerRole);
  return locked || own?.champion || draft.localIntentChampion || draft.championPool[0] || null;
}
