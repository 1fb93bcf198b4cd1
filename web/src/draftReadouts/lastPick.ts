// The latest pick other than the player's own, and how it bears on the player: the lane partner,
// another ally, the lane opponent (both bottom seats count for a bottom player) or another enemy.
import { partnerLane } from "../draft/lanes";
import type { DraftSlot, DraftState } from "../draft";

export type LastPickRelation = "partner" | "ally" | "laneEnemy" | "enemy";

const BOT = new Set(["ADC", "Support"]);

/** The latest pick other than the player's own, and how it relates to the player. */
export function lastPick(
  draft: DraftState,
  locked: string | null,
): { slot: DraftSlot; relation: LastPickRelation } | null {
  const role = draft.playerRole;
  const entries = [
    ...draft.allyTeam
      .filter((slot) => slot.champion !== locked || locked === null)
      .map((slot) => ({ slot, ally: true })),
    ...draft.enemyTeam.map((slot) => ({ slot, ally: false })),
  ].filter(({ slot }) => slot.champion && typeof slot.pickOrder === "number");
  entries.sort((a, b) => (b.slot.pickOrder ?? 0) - (a.slot.pickOrder ?? 0));
  const first = entries[0];
  if (!first) return null;
  const lane = first.slot.lane;
  const relation: LastPickRelation = first.ally
    ? BOT.has(role) && lane === partnerLane(role)
      ? "partner"
      : "ally"
    : lane === role || (BOT.has(role) && BOT.has(lane))
      ? "laneEnemy"
      : "enemy";
  return { slot: first.slot, relation };
}
