// Champion-select session documents at the three stages of a ranked draft, as the League client
// sends them: the local player on bottom (cell 3), champions by numeric key.
const ALLY = [
  { cellId: 0, assignedPosition: "top", championId: 86 },
  { cellId: 1, assignedPosition: "jungle", championId: 64 },
  { cellId: 2, assignedPosition: "middle", championId: 103 },
  { cellId: 3, assignedPosition: "bottom", championId: 222 },
  { cellId: 4, assignedPosition: "utility", championId: 412 },
];
const ENEMY = [
  { cellId: 5, assignedPosition: "", championId: 122 },
  { cellId: 6, assignedPosition: "", championId: 238 },
  { cellId: 7, assignedPosition: "", championId: 99 },
  { cellId: 8, assignedPosition: "", championId: 51 },
  { cellId: 9, assignedPosition: "", championId: 89 },
];

const pick = (cellId: number, championId: number, completed = true) => ({
  type: "pick",
  actorCellId: cellId,
  championId,
  completed,
  isInProgress: !completed,
});

const empty = (team: typeof ALLY) => team.map((member) => ({ ...member, championId: 0 }));

export function banTurnSession() {
  return {
    gameId: 7001,
    localPlayerCellId: 3,
    myTeam: empty(ALLY),
    theirTeam: empty(ENEMY),
    actions: [[{ type: "ban", actorCellId: 3, championId: 0, completed: false, isInProgress: true }]],
    timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 25_000 },
  };
}

export function pickTurnSession() {
  return {
    gameId: 7001,
    localPlayerCellId: 3,
    myTeam: [
      ALLY[0],
      ALLY[1],
      { ...ALLY[2], championId: 0 },
      { ...ALLY[3], championId: 0 },
      { ...ALLY[4], championId: 0 },
    ],
    theirTeam: [
      ENEMY[0],
      ENEMY[1],
      { ...ENEMY[2], championId: 0 },
      { ...ENEMY[3], championId: 0 },
      { ...ENEMY[4], championId: 0 },
    ],
    actions: [
      [{ type: "ban", actorCellId: 3, championId: 157, completed: true, isInProgress: false }],
      [pick(0, 86), pick(5, 122)],
      [pick(1, 64), pick(6, 238)],
      [pick(3, 0, false)],
    ],
    timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 30_000 },
  };
}

export function finalSession() {
  return {
    gameId: 7001,
    localPlayerCellId: 3,
    myTeam: ALLY,
    theirTeam: ENEMY,
    actions: [
      [{ type: "ban", actorCellId: 3, championId: 157, completed: true, isInProgress: false }],
      [...ALLY, ...ENEMY].map((member) => pick(member.cellId, member.championId)),
    ],
    timer: { phase: "FINALIZATION", adjustedTimeLeftInPhase: 20_000 },
  };
}

export const status = (raw: unknown, locked = 0) => ({
  connected: true,
  locked_champion_id: locked,
  cell_id: 3,
  queue_id: 420,
  raw,
});
