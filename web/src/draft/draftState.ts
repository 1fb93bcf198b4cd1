// Turns the client's champion-select session into the interface's draft picture.
import {
  botlaneChampions,
  championIdByName,
  championIdByRiotKey,
  championInfo,
} from "../data/champions/catalogue";
import type { Role } from "../data/champions/catalogue";
import { modeOfQueue } from "../data/queueCatalog";
import { inferTeamSeats, type SeatCandidate } from "./seatInference";
import {
  actionType,
  asDoc,
  asList,
  championKey,
  flatActions,
  laneOfPosition,
  laneOfRosterPosition,
  members,
  numberOf,
  pushUnique,
  type Doc,
} from "./session";
import type { DraftSlot, DraftState, Lane } from "./types";

export const LANE_ORDER: readonly Lane[] = ["Top", "Jungle", "Mid", "ADC", "Support"];

export interface DraftOptions {
  names?: Readonly<Record<number, string>>;
  youLabel?: string;
  queueId?: number | null;
}

interface PickSeat {
  completed: boolean;
  locked: string | null;
  incomplete: boolean;
  intent: string | null;
}

function readPickSeats(raw: Doc): { seats: Map<number, PickSeat>; order: Map<number, number> } {
  const seats = new Map<number, PickSeat>();
  const order = new Map<number, number>();
  for (const action of flatActions(raw)) {
    if (actionType(action) !== "pick") continue;
    const cell = numberOf(action.actorCellId);
    if (cell === null) continue;
    if (!order.has(cell)) order.set(cell, order.size + 1);
    const seat = seats.get(cell) ?? { completed: false, locked: null, incomplete: false, intent: null };
    seats.set(cell, seat);
    const key = championKey(action.championId);
    if (action.completed === true) {
      seat.completed = true;
      if (key) seat.locked = key;
    } else {
      seat.incomplete = true;
      if (key && (action.isInProgress === true || seat.intent === null)) seat.intent = key;
    }
  }
  return { seats, order };
}

function memberChampion(
  member: Doc,
  seat: PickSeat | undefined,
): { champion: string | null; intent: string | null } {
  const own = championKey(member.championId);
  if (seat?.locked) return { champion: seat.locked, intent: null };
  if (seat?.completed && own) return { champion: own, intent: null };
  if (seat?.incomplete) {
    return { champion: null, intent: seat.intent ?? championKey(member.championPickIntent) ?? own };
  }
  if (own) return { champion: own, intent: null };
  return { champion: null, intent: championKey(member.championPickIntent) };
}

const VISIBLE_NAMES = new Set(["VISIBLE", "FRIEND", ""]);

function nameIsVisible(member: Doc): boolean {
  const visibility = typeof member.nameVisibilityType === "string" ? member.nameVisibilityType : "VISIBLE";
  return VISIBLE_NAMES.has(visibility.toUpperCase());
}

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

function playerLabel(member: Doc, names: Readonly<Record<number, string>>): string | undefined {
  if (!nameIsVisible(member)) return undefined;
  const gameName = text(member.gameName);
  const tagLine = text(member.tagLine);
  if (gameName && tagLine) return `${gameName}#${tagLine}`;
  if (gameName) return gameName;
  const summonerName = text(member.summonerName);
  if (summonerName) return summonerName;
  const id = numberOf(member.summonerId);
  return id !== null ? names[id] : undefined;
}

interface TeamRead {
  slots: DraftSlot[];
  unassigned: string[];
}

function readTeam(
  team: Doc[],
  picks: ReturnType<typeof readPickSeats>,
  localCell: number | null,
  options: Required<Pick<DraftOptions, "names" | "youLabel">>,
): TeamRead {
  const byKey = new Map<string, { member: Doc; champion: string | null; intent: string | null }>();
  const candidates: SeatCandidate[] = team.map((member, index) => {
    const cell = numberOf(member.cellId);
    const key = cell === null ? `idx:${index}` : `cell:${cell}`;
    const read = memberChampion(member, cell === null ? undefined : picks.seats.get(cell));
    byKey.set(key, { member, ...read });
    return {
      key,
      champion: read.champion ?? read.intent,
      lane: laneOfPosition(member.assignedPosition),
      locked: read.champion !== null,
    };
  });
  const inference = inferTeamSeats(candidates);
  const byLane = new Map<Lane, DraftSlot>();
  for (const seat of inference.seats) {
    if (byLane.has(seat.lane)) continue;
    const entry = byKey.get(seat.key);
    if (!entry) continue;
    const cell = numberOf(entry.member.cellId);
    const slot: DraftSlot = { lane: seat.lane, champion: entry.champion, intentChampion: entry.intent };
    const label =
      cell !== null && cell === localCell ? options.youLabel : playerLabel(entry.member, options.names);
    if (label !== undefined) slot.playerLabel = label;
    const order = cell === null ? undefined : picks.order.get(cell);
    if (order !== undefined) slot.pickOrder = order;
    if (seat.inferred) slot.laneInferred = true;
    slot.laneConfidence = seat.confidence;
    byLane.set(seat.lane, slot);
  }
  const unassigned: string[] = [];
  for (const key of inference.overflow) pushUnique(unassigned, byKey.get(key)?.champion);
  return { slots: LANE_ORDER.map((lane) => byLane.get(lane) ?? { lane, champion: null }), unassigned };
}

export function teamTags(slots: readonly DraftSlot[], extra: readonly string[] = []): string[] {
  const tags: string[] = [];
  const champions = [...slots.map((slot) => slot.champion), ...extra];
  for (const champion of champions) {
    if (!champion) continue;
    for (const tag of championInfo(champion).tags) pushUnique(tags, tag);
  }
  return tags;
}

function benchOf(raw: Doc): string[] {
  const bench: string[] = [];
  for (const entry of asList(raw.benchChampions)) {
    const id = typeof entry === "number" ? entry : asDoc(entry)?.championId;
    pushUnique(bench, championKey(id));
  }
  return bench;
}

function sessionBans(raw: Doc): string[] {
  const bans: string[] = [];
  const banLists = asDoc(raw.bans);
  for (const id of [...asList(banLists?.myTeamBans), ...asList(banLists?.theirTeamBans)]) {
    pushUnique(bans, championKey(id));
  }
  for (const action of flatActions(raw)) {
    if (actionType(action) === "ban" && action.completed === true)
      pushUnique(bans, championKey(action.championId));
  }
  return bans;
}

export function draftFromSession(
  raw: unknown,
  patchVersion: string,
  options: DraftOptions = {},
): DraftState | null {
  const session = asDoc(raw);
  if (!session) return null;
  const myTeam = members(session.myTeam);
  if (myTeam.length === 0) return null;
  const theirTeam = members(session.theirTeam);
  const localCell = numberOf(session.localPlayerCellId);
  const picks = readPickSeats(session);
  const settings = { names: options.names ?? {}, youLabel: options.youLabel ?? "You" };
  const ally = readTeam(myTeam, picks, localCell, settings);
  const enemy = readTeam(theirTeam, picks, null, settings);

  const local = myTeam.find((member) => localCell !== null && numberOf(member.cellId) === localCell);
  const localRead = local ? memberChampion(local, picks.seats.get(localCell as number)) : null;
  let playerRole: Role = "ADC";
  let playerRoleSource: DraftState["playerRoleSource"] = "default";
  const assigned = local ? laneOfPosition(local.assignedPosition) : null;
  if (assigned) {
    playerRole = assigned;
    playerRoleSource = "riot-position";
  } else if (localRead?.champion) {
    playerRole = championInfo(localRead.champion).role;
    playerRoleSource = "champion";
  }

  const benchChampions = benchOf(session);
  const modeKey =
    options.queueId === null || options.queueId === undefined ? null : modeOfQueue(options.queueId);
  const isAram =
    modeKey !== null
      ? modeKey === "aram" || modeKey === "mayhem" || modeKey === "mayhemClassic"
      : benchChampions.length > 0 || session.benchEnabled === true;

  const draft: DraftState = {
    patchVersion,
    dataSource: "computed",
    mode: "Live Champ Select",
    playerRole,
    playerRoleSource,
    localIntentChampion: localRead?.intent ?? null,
    championPool: botlaneChampions(),
    allyTeam: ally.slots,
    enemyTeam: enemy.slots,
    unassignedAllyChampions: ally.unassigned,
    unassignedEnemyChampions: enemy.unassigned,
    allyTags: teamTags(ally.slots, ally.unassigned),
    enemyTags: teamTags(enemy.slots, enemy.unassigned),
    benchChampions,
    bans: sessionBans(session),
    isAram,
  };
  if (modeKey !== null) draft.modeKey = modeKey;
  return draft;
}

/** The summoner ids whose names the caller resolves before building the draft. */
export function visibleSummonerIds(raw: unknown): number[] {
  const session = asDoc(raw);
  if (!session) return [];
  const ids: number[] = [];
  for (const member of [...members(session.myTeam), ...members(session.theirTeam)]) {
    const id = numberOf(member.summonerId);
    if (id !== null && id > 0 && nameIsVisible(member)) pushUnique(ids, id);
  }
  return ids;
}

export function champSelectSessionKey(raw: unknown): string | null {
  const session = asDoc(raw);
  if (!session) return null;
  for (const field of ["gameId", "sessionId", "id"]) {
    const value = session[field];
    if (typeof value === "number" && Number.isFinite(value) && value > 0)
      return `lcu-${field}-${Math.trunc(value)}`;
    if (typeof value === "string" && value.trim() !== "") return `lcu-${field}-${value.trim()}`;
  }
  return null;
}

export function phaseSecondsLeft(raw: unknown): number | null {
  const timer = asDoc(asDoc(raw)?.timer);
  const left = numberOf(timer?.adjustedTimeLeftInPhase);
  return left === null ? null : Math.max(0, Math.round(left / 1000));
}

export interface LiveRosterPlayer {
  team?: string;
  is_local?: boolean;
  is_bot?: boolean;
  position?: string;
  champion?: string;
  champion_key?: string;
}

interface RosterSide {
  byLane: Map<Lane, string>;
  extras: string[];
}

// The game names the champion by its key beside a display name in the client's language: the
// name is read only when the key is missing.
function rosterChampion(player: LiveRosterPlayer, nameToKey: (name: string) => string | null): string | null {
  if (typeof player.champion_key === "string" && player.champion_key !== "") {
    return championIdByRiotKey(player.champion_key);
  }
  return typeof player.champion === "string" ? nameToKey(player.champion) : null;
}

function rosterSide(
  players: readonly LiveRosterPlayer[],
  nameToKey: (name: string) => string | null,
): RosterSide {
  const byLane = new Map<Lane, string>();
  const extras: string[] = [];
  for (const player of players) {
    const key = rosterChampion(player, nameToKey);
    const lane = laneOfRosterPosition(player.position);
    if (lane && !byLane.has(lane)) {
      if (key) byLane.set(lane, key);
      else byLane.set(lane, "");
      continue;
    }
    pushUnique(extras, key);
  }
  for (const [lane, key] of byLane) if (key === "") byLane.delete(lane);
  return { byLane, extras };
}

function mergeSide(
  old: readonly DraftSlot[],
  side: RosterSide,
): { slots: DraftSlot[]; unassigned: string[] } {
  const slots = LANE_ORDER.map((lane, index) => {
    const previous = old.find((slot) => slot.lane === lane) ?? old[index] ?? { lane, champion: null };
    const live = side.byLane.get(lane);
    const slot: DraftSlot = { ...previous, lane, champion: live ?? previous.champion ?? null };
    if (live) {
      delete slot.intentChampion;
      delete slot.laneInferred;
    }
    return slot;
  });
  const seated = new Set(slots.map((slot) => slot.champion));
  return { slots, unassigned: side.extras.filter((key) => !seated.has(key)) };
}

export function mergeLiveRoster(
  draft: DraftState,
  players: readonly LiveRosterPlayer[],
  nameToKey: (name: string) => string | null = championIdByName,
): DraftState {
  if (players.length === 0) return draft;
  const reference =
    players.find((player) => player.is_local === true) ?? players.find((player) => player.is_bot !== true);
  const localTeam = (typeof reference?.team === "string" ? reference.team : "ORDER").toUpperCase();
  const isAlly = (player: LiveRosterPlayer) => String(player.team ?? "").toUpperCase() === localTeam;
  const ally = mergeSide(draft.allyTeam, rosterSide(players.filter(isAlly), nameToKey));
  const enemy = mergeSide(
    draft.enemyTeam,
    rosterSide(
      players.filter((player) => !isAlly(player)),
      nameToKey,
    ),
  );
  return {
    ...draft,
    allyTeam: ally.slots,
    enemyTeam: enemy.slots,
    unassignedAllyChampions: ally.unassigned,
    unassignedEnemyChampions: enemy.unassigned,
    allyTags: teamTags(ally.slots, ally.unassigned),
    enemyTags: teamTags(enemy.slots, enemy.unassigned),
    mode: "Live Champ Select",
    dataSource: "computed",
  };
}

export function draftSignature(draft: DraftState): string {
  const slot = (entry: DraftSlot) =>
    [
      entry.lane,
      entry.champion ?? "-",
      entry.intentChampion ?? "-",
      entry.pickOrder ?? "",
      entry.playerLabel ?? "",
      entry.laneInferred ? "inferred" : "known",
    ].join(":");
  const sorted = (list: readonly string[]) => [...list].sort().join(",");
  return [
    `ally:${draft.allyTeam.map(slot).join(",")}`,
    `enemy:${draft.enemyTeam.map(slot).join(",")}`,
    `unassigned-ally:${sorted(draft.unassignedAllyChampions)}`,
    `unassigned-enemy:${sorted(draft.unassignedEnemyChampions)}`,
    `ally-tags:${sorted(draft.allyTags)}`,
    `enemy-tags:${sorted(draft.enemyTags)}`,
    `bans:${sorted(draft.bans)}`,
    `bench:${sorted(draft.benchChampions)}`,
    `role:${draft.playerRole}`,
    `local-intent:${draft.localIntentChampion ?? ""}`,
    `mode:${draft.mode}`,
    `mode-key:${draft.modeKey ?? ""}`,
    `aram:${draft.isAram ? "1" : "0"}`,
    `patch:${draft.patchVersion}`,
  ].join("|");
}
