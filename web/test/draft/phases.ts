// Champion-select phase states the tests share.
import type { ChampSelectPhaseState } from "../../src/draft/types";

/** The local pick locked and every turn done: the final build may show. */
export const FINALIZED_PHASE: ChampSelectPhaseState = {
  phase: "finalization",
  timerPhase: "FINALIZATION",
  isMyTurn: false,
  turnKind: null,
  hasBanActions: false,
  allyBans: [],
  enemyBans: [],
  localLocked: true,
  activeAllyLanes: [],
  activeEnemyLanes: [],
};
