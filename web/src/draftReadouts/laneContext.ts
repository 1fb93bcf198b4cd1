// The bot-lane context the build recommendations read: the lane partner on each side, named as the
// learned tables name champions (the match's champion name), and how sure the enemy laner's seat is.
import { setEnemyLanePartner, setLaneConfidence, setLanePartner } from "../builds/buildLearning";
import { championInfo } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { slotAt } from "./teams";

const PARTNER_LANE: Readonly<Record<string, "ADC" | "Support">> = { ADC: "Support", Support: "ADC" };

/** A champion as the learned tables name it. */
export const learnedName = (champion: string | null | undefined) =>
  champion ? championInfo(champion).riotId : null;

/** Sets the lane context for the recommendation pass that follows, for the draft's player. */
export function applyLaneContext(draft: DraftState | null): void {
  const role = draft?.playerRole ?? null;
  const other = role ? PARTNER_LANE[role] : undefined;
  setLanePartner(draft && other ? learnedName(slotAt(draft.allyTeam, other)?.champion) : null);
  setEnemyLanePartner(draft && other ? learnedName(slotAt(draft.enemyTeam, other)?.champion) : null);
  const opponent = draft && role ? slotAt(draft.enemyTeam, role) : undefined;
  setLaneConfidence(opponent?.champion ? (opponent.laneConfidence ?? "confirmed") : "confirmed");
}
