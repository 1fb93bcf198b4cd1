// Whose turn it is and which phase champion select is in, plus the tests callers make on it.
import {
  actionType,
  asDoc,
  asList,
  championKey,
  flatActions,
  isActive,
  laneOfPosition,
  members,
  numberOf,
  pushUnique,
  type Doc,
} from "./session";
import type { ChampSelectPhase, ChampSelectPhaseState, DraftState, FinalBuildReadiness, Lane } from "./types";

function phaseOf(timerPhase: string, actions: readonly Doc[]): ChampSelectPhase {
  const phase = timerPhase.toUpperCase();
  const activeOfType = (type: string) =>
    actions.some((action) => actionType(action) === type && isActive(action));
  if (phase.includes("FINAL") || phase === "GAME_STARTING") return "finalization";
  if (phase.includes("PLAN")) return "planning";
  if (activeOfType("ban")) return "ban";
  if (activeOfType("pick")) return "pick";
  if (phase === "BAN_PICK") {
    const pickDone = actions.some((action) => actionType(action) === "pick" && action.completed === true);
    return pickDone ? "pick" : "ban";
  }
  if (phase.includes("BAN")) return "ban";
  if (phase.includes("PICK") || phase !== "") return "pick";
  return "unknown";
}

// The first member per assigned lane speaks for that lane.
function laneOwners(team: readonly Doc[]): Map<number, Lane> {
  const owners = new Map<number, Lane>();
  const seen = new Set<Lane>();
  for (const member of team) {
    const lane = laneOfPosition(member.assignedPosition);
    const cell = numberOf(member.cellId);
    if (!lane || cell === null || seen.has(lane)) continue;
    seen.add(lane);
    owners.set(cell, lane);
  }
  return owners;
}

export function champSelectPhaseState(raw: unknown): ChampSelectPhaseState | null {
  const session = asDoc(raw);
  if (!session) return null;
  const myTeam = members(session.myTeam);
  if (myTeam.length === 0) return null;
  const theirTeam = members(session.theirTeam);
  const actions = flatActions(session);
  const localCell = numberOf(session.localPlayerCellId);
  const isLocal = (action: Doc) => localCell !== null && numberOf(action.actorCellId) === localCell;

  const turn = actions.find((action) => isLocal(action) && isActive(action));
  const turnType = turn ? actionType(turn) : "";
  const timer = asDoc(session.timer);
  const timerPhase = typeof timer?.phase === "string" ? timer.phase : null;

  const localPicks = actions.filter((action) => isLocal(action) && actionType(action) === "pick");
  const localMember = myTeam.find((member) => localCell !== null && numberOf(member.cellId) === localCell);
  const localChampion = numberOf(localMember?.championId) ?? 0;
  const localLocked =
    localPicks.some((action) => action.completed === true) || (localChampion > 0 && localPicks.length === 0);

  const cellsOf = (team: readonly Doc[]) => new Set(team.map((member) => numberOf(member.cellId)));
  const allyCells = cellsOf(myTeam);
  const enemyCells = cellsOf(theirTeam);
  const banLists = asDoc(session.bans);
  const sideBans = (listed: unknown, cells: Set<number | null>) => {
    const bans: string[] = [];
    for (const id of asList(listed)) pushUnique(bans, championKey(id));
    for (const action of actions) {
      if (
        actionType(action) === "ban" &&
        action.completed === true &&
        cells.has(numberOf(action.actorCellId))
      ) {
        pushUnique(bans, championKey(action.championId));
      }
    }
    return bans;
  };

  const allyOwners = laneOwners(myTeam);
  const enemyOwners = laneOwners(theirTeam);
  const activeAllyLanes: Lane[] = [];
  const activeEnemyLanes: Lane[] = [];
  for (const action of actions) {
    if (!isActive(action)) continue;
    const cell = numberOf(action.actorCellId);
    if (cell === null) continue;
    pushUnique(activeAllyLanes, allyOwners.get(cell));
    pushUnique(activeEnemyLanes, enemyOwners.get(cell));
  }

  return {
    phase: phaseOf(timerPhase ?? "", actions),
    timerPhase,
    isMyTurn: turn !== undefined,
    turnKind: turnType === "ban" || turnType === "pick" ? turnType : null,
    hasBanActions: actions.some((action) => actionType(action) === "ban"),
    allyBans: sideBans(banLists?.myTeamBans, allyCells),
    enemyBans: sideBans(banLists?.theirTeamBans, enemyCells),
    localLocked,
    activeAllyLanes,
    activeEnemyLanes,
    allySeats: Math.min(5, myTeam.length),
    enemySeats: Math.min(5, theirTeam.length),
  };
}

export function phaseStateSignature(state: ChampSelectPhaseState): string {
  return [
    state.phase,
    state.timerPhase ?? "",
    state.isMyTurn ? "1" : "0",
    state.turnKind ?? "",
    state.hasBanActions ? "ban-actions" : "no-ban-actions",
    state.localLocked ? "1" : "0",
    state.allyBans.join(","),
    state.enemyBans.join(","),
    state.activeAllyLanes.join(","),
    state.activeEnemyLanes.join(","),
    `${seatsOf(state.allySeats)},${seatsOf(state.enemySeats)}`,
  ].join("|");
}

const seatsOf = (seats: number | undefined) => (typeof seats === "number" ? seats : 5);

function confirmedPicks(slots: DraftState["allyTeam"], unassigned: readonly string[]): number {
  const seated = new Set(
    slots.map((slot) => slot.champion).filter((champion): champion is string => !!champion),
  );
  const extra = new Set(unassigned.filter((champion) => !seated.has(champion)));
  return Math.min(5, slots.filter((slot) => slot.champion).length + extra.size);
}

// Ten confirmed picks; or the player's pick is locked and the client has moved on to the
// finalization, where no pick can change any more, whatever the other side shows: blind pick,
// custom games of any size, bots, ARAM and Arena never show ten picks. Seats shown alone are not
// enough: a blind pick's enemies still pick unseen, and an ARAM bench still swaps.
function readinessOf(ally: number, enemy: number, phase: ChampSelectPhaseState | null | undefined) {
  if (ally === 5 && enemy === 5) {
    return { ready: true, reason: "confirmed-5v5" as const, source: "confirmed-picks" as const };
  }
  if (phase?.localLocked === true && phase.phase === "finalization") {
    return { ready: true, reason: "locked-in-finalization" as const, source: "client-phase" as const };
  }
  return { ready: false, reason: "draft-incomplete" as const, source: null };
}

export function finalBuildReadiness(
  draft: DraftState | null | undefined,
  phase: ChampSelectPhaseState | null | undefined,
): FinalBuildReadiness {
  const lcuPhaseSettled =
    !!phase &&
    phase.localLocked &&
    (phase.phase === "finalization" || phase.phase === "planning") &&
    !phase.isMyTurn &&
    phase.turnKind === null &&
    phase.activeAllyLanes.length === 0 &&
    phase.activeEnemyLanes.length === 0;
  if (!draft) {
    return {
      readyForFinalBuild: false,
      reason: "missing-draft",
      source: null,
      confirmedAllyPicks: 0,
      confirmedEnemyPicks: 0,
      confirmedPicks: 0,
      seatCount: 10,
      missingPicks: 10,
      allPicksConfirmed: false,
      lcuPhaseSettled,
    };
  }
  const ally = confirmedPicks(draft.allyTeam, draft.unassignedAllyChampions);
  const enemy = confirmedPicks(draft.enemyTeam, draft.unassignedEnemyChampions);
  // A side never has fewer seats than champions shown on it.
  const seatCount = Math.max(ally, seatsOf(phase?.allySeats)) + Math.max(enemy, seatsOf(phase?.enemySeats));
  const { ready, reason, source } = readinessOf(ally, enemy, phase);
  return {
    readyForFinalBuild: ready,
    reason,
    source,
    confirmedAllyPicks: ally,
    confirmedEnemyPicks: enemy,
    confirmedPicks: ally + enemy,
    seatCount,
    // In the finalization no pick is open any more, even when the other side stays hidden.
    missingPicks: ready ? 0 : Math.max(0, seatCount - ally - enemy),
    allPicksConfirmed: ally + enemy >= seatCount,
    lcuPhaseSettled,
  };
}

export const isFinalBuildReady = (
  draft: DraftState | null | undefined,
  phase: ChampSelectPhaseState | null | undefined,
) => finalBuildReadiness(draft, phase).readyForFinalBuild;

/** @public Part of the module's interface, though no page calls it yet. */
export const canShowLockedLoadout = (
  _draft: DraftState | null | undefined,
  phase: ChampSelectPhaseState | null | undefined,
  flag: boolean,
): boolean => flag && phase?.localLocked === true;

export const canShowFinalBuild = (
  draft: DraftState | null | undefined,
  phase: ChampSelectPhaseState | null | undefined,
) => !!draft && phase?.localLocked === true && isFinalBuildReady(draft, phase);

export const isBanTurn = (phase: ChampSelectPhaseState | null | undefined): boolean =>
  !!phase &&
  (phase.phase === "ban" || phase.turnKind === "ban" || (phase.phase === "planning" && phase.hasBanActions));

const IN_GAME_PHASES = new Set(["GameStart", "InProgress"]);
const IDLE_PHASES = new Set([
  "None",
  "Lobby",
  "Matchmaking",
  "ReadyCheck",
  "EndOfGame",
  "WaitingForStats",
  "PreEndOfGame",
]);

export const isInGamePhase = (phase: string | null | undefined): boolean =>
  !!phase && IN_GAME_PHASES.has(phase);
export const isIdlePhase = (phase: string | null | undefined): boolean => !phase || IDLE_PHASES.has(phase);
export const isLoadingPhase = (
  phase: string | null | undefined,
  gameTime: number | null | undefined,
): boolean => isInGamePhase(phase) && !(typeof gameTime === "number" && gameTime > 0);
