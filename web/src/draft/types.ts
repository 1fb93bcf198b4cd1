import type { GameModeKey } from "../data/gameModes";
import type { Role } from "../data/champions/catalogue";

export type Lane = Role;
export type LaneConfidence = "confirmed" | "high" | "estimated";

export interface DraftSlot {
  lane: Lane;
  champion: string | null;
  intentChampion?: string | null;
  playerLabel?: string;
  pickOrder?: number;
  laneInferred?: boolean;
  laneConfidence?: LaneConfidence;
}

export interface DraftState {
  patchVersion: string;
  dataSource: "demo" | "computed" | "riot-static";
  mode: "Demo Draft Simulation" | "Live Champ Select";
  playerRole: Lane;
  playerRoleSource: "riot-position" | "champion" | "default";
  localIntentChampion: string | null;
  championPool: string[];
  allyTeam: DraftSlot[];
  enemyTeam: DraftSlot[];
  unassignedAllyChampions: string[];
  unassignedEnemyChampions: string[];
  allyTags: string[];
  enemyTags: string[];
  benchChampions: string[];
  bans: string[];
  isAram: boolean;
  modeKey?: GameModeKey;
}

export type ChampSelectPhase = "ban" | "pick" | "planning" | "finalization" | "unknown";

export interface ChampSelectPhaseState {
  phase: ChampSelectPhase;
  timerPhase: string | null;
  isMyTurn: boolean;
  turnKind: "ban" | "pick" | null;
  hasBanActions: boolean;
  allyBans: string[];
  enemyBans: string[];
  localLocked: boolean;
  activeAllyLanes: Lane[];
  activeEnemyLanes: Lane[];
  /** Members of each team in the session, at most 5; absent counts as 5. */
  allySeats?: number;
  enemySeats?: number;
}

export interface FinalBuildReadiness {
  readyForFinalBuild: boolean;
  reason: "missing-draft" | "confirmed-5v5" | "locked-in-finalization" | "draft-incomplete";
  source: "confirmed-picks" | "client-phase" | null;
  confirmedAllyPicks: number;
  confirmedEnemyPicks: number;
  confirmedPicks: number;
  /** The seats of both teams: 10 in a 5v5 draft, 5 in a blind pick, 2 in a 1v1 custom game. */
  seatCount: number;
  missingPicks: number;
  allPicksConfirmed: boolean;
  lcuPhaseSettled: boolean;
}
