// The enemy composition of a draft as the build path generator reads it.
import type { DraftState } from "../draft/types";
import type { EnemyContext } from "./enemyContext";
import { enemyThreatCounts } from "./enemyThreats";

export function draftEnemyContext(draft: DraftState | null | undefined): EnemyContext {
  const enemies = (draft?.enemyTeam ?? []).map((slot) => slot.champion).filter((id): id is string => !!id);
  const counts = enemyThreatCounts({ enemyChampions: enemies, enemyTags: draft?.enemyTags ?? [] });
  const opponent = draft?.enemyTeam.find((slot) => slot.lane === draft.playerRole)?.champion ?? null;
  return {
    tankCount: counts.tanks,
    burstCount: counts.burst,
    diveCount: counts.dive,
    sustainCount: counts.sustain,
    ccIndex: counts.cc,
    physicalThreats: counts.physical,
    magicThreats: counts.magic,
    filledEnemy: new Set(enemies).size,
    allyAdCount: 0,
    allyApCount: 0,
    allyApDeficit: false,
    laneOpponent: opponent,
  };
}

/** The player's champion: the locked one, else the hovered one, else the first of the pool. */
export function draftPlayerChampion(
  draft: DraftState | null | undefined,
  locked?: string | null,
): string | null {
  if (!draft) return locked ?? null;
  const own = draft.allyTeam.find((slot) => slot.playerLabel === "You" || slot.lane === draft.playerRole);
  return locked || own?.champion || draft.localIntentChampion || draft.championPool[0] || null;
}
