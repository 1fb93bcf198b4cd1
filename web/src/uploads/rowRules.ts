// The three anonymous record forms sent to the statistics service and their validators. A row
// carries champions, roles, patch, queue, runes, items, skills, spells and the result: never a
// name, account, match id or time, so the validators accept no key beyond the listed ones.
import { ARENA_QUEUE_IDS } from "../data/queueCatalog";
import { ROLE_ORDER, type Role } from "../stats/queryRules";

export interface AnonMetaRow {
  v: number;
  champion: string;
  role: Role | null;
  patch: string;
  queueId: number;
  keystone?: number;
  primaryTree?: number;
  secondaryTree?: number;
  win: boolean;
  firstItem?: number;
  secondItem?: number;
  thirdItem?: number;
  boots?: number;
  skillMax?: number;
  minors?: number[];
  shards?: number[];
  spellPair?: number;
}

export interface CompositionSeat {
  c: string;
  r: Role;
}

export type TeamComposition =
  | { v: 1; winners: string[]; losers: string[]; patch: string; queueId: number }
  | { v: 2; winners: CompositionSeat[]; losers: CompositionSeat[]; patch: string; queueId: number };

export interface MatchDecisionBundle {
  v: 1;
  composition: Extract<TeamComposition, { v: 2 }>;
  metaRows: AnonMetaRow[];
}

/** The wire order of a meta row's keys; row texts are hashed, so it never changes. */
export const META_ROW_KEYS = [
  "v",
  "champion",
  "role",
  "patch",
  "queueId",
  "keystone",
  "primaryTree",
  "secondaryTree",
  "win",
  "firstItem",
  "secondItem",
  "thirdItem",
  "boots",
  "skillMax",
  "minors",
  "shards",
  "spellPair",
] as const;
const META_KEY_SET: ReadonlySet<string> = new Set(META_ROW_KEYS);
const COMPOSITION_KEYS: ReadonlySet<string> = new Set(["v", "winners", "losers", "patch", "queueId"]);
const ARENA_QUEUES: ReadonlySet<number> = new Set(ARENA_QUEUE_IDS);
const MAX_ID = 9_999_999;

type Json = Record<string, unknown>;

const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const onlyKeys = (value: Json, allowed: ReadonlySet<string>): boolean =>
  Object.keys(value).every((key) => allowed.has(key));

export function hasControlChar(text: string): boolean {
  for (let index = 0; index < text.length; index += 1) {
    const code = text.charCodeAt(index);
    if (code <= 31 || code === 127) return true;
  }
  return false;
}

const boundedText = (value: unknown, max: number): value is string =>
  typeof value === "string" && value.length >= 1 && value.length <= max && !hasControlChar(value);

export const isUploadMatchId = (value: unknown): value is string => boundedText(value, 256);
const isChampionText = (value: unknown): value is string => boundedText(value, 32);
const isPatchText = (value: unknown): value is string => boundedText(value, 16);
export const isRole = (value: unknown): value is Role => ROLE_ORDER.includes(value as Role);

const integerIn = (value: unknown, low: number, high: number): boolean =>
  Number.isSafeInteger(value) && (value as number) >= low && (value as number) <= high;
const optionalIn = (value: unknown, low: number, high: number): boolean =>
  value === undefined || integerIn(value, low, high);
const optionalIdList = (value: unknown): boolean =>
  value === undefined ||
  (Array.isArray(value) && value.length <= 3 && value.every((entry) => integerIn(entry, 1, MAX_ID)));

export const isArenaQueue = (queueId: unknown): boolean => ARENA_QUEUES.has(queueId as number);

export function isAnonMetaRow(value: unknown): value is AnonMetaRow {
  if (!isObject(value) || !onlyKeys(value, META_KEY_SET)) return false;
  const keystoneOk = isArenaQueue(value.queueId)
    ? optionalIn(value.keystone, 0, MAX_ID)
    : integerIn(value.keystone, 1, MAX_ID);
  return (
    integerIn(value.v, 1, 5) &&
    isChampionText(value.champion) &&
    (value.role === null || isRole(value.role)) &&
    isPatchText(value.patch) &&
    integerIn(value.queueId, 0, 10_000) &&
    keystoneOk &&
    ["primaryTree", "secondaryTree", "firstItem", "secondItem", "thirdItem", "boots"].every((key) =>
      optionalIn(value[key], 0, MAX_ID),
    ) &&
    optionalIn(value.skillMax, 100, 999) &&
    optionalIdList(value.minors) &&
    optionalIdList(value.shards) &&
    optionalIn(value.spellPair, 1000, 99_999) &&
    typeof value.win === "boolean"
  );
}

function isSeat(value: unknown): value is CompositionSeat {
  return isObject(value) && Object.keys(value).length === 2 && isChampionText(value.c) && isRole(value.r);
}

function isSide(value: unknown, version: 1 | 2): boolean {
  if (!Array.isArray(value) || value.length !== 5) return false;
  if (version === 1) return value.every(isChampionText);
  return value.every(isSeat) && new Set(value.map((seat: CompositionSeat) => seat.r)).size === 5;
}

export function isTeamComposition(value: unknown): value is TeamComposition {
  if (!isObject(value) || !onlyKeys(value, COMPOSITION_KEYS)) return false;
  if (value.v !== 1 && value.v !== 2) return false;
  return (
    isSide(value.winners, value.v) &&
    isSide(value.losers, value.v) &&
    isPatchText(value.patch) &&
    integerIn(value.queueId, 0, 10_000)
  );
}

const seatKey = (won: boolean, role: unknown, champion: unknown): string =>
  JSON.stringify([won ? "w" : "l", role, champion]);

export function isMatchDecisionBundle(value: unknown): value is MatchDecisionBundle {
  if (!isObject(value) || !onlyKeys(value, new Set(["v", "composition", "metaRows"]))) return false;
  if (value.v !== 1 || !isTeamComposition(value.composition) || value.composition.v !== 2) return false;
  const { composition, metaRows } = value;
  if (!Array.isArray(metaRows) || metaRows.length !== 10) return false;
  const fits = (row: unknown): row is AnonMetaRow =>
    isAnonMetaRow(row) &&
    row.v === 4 &&
    row.role !== null &&
    row.patch === composition.patch &&
    row.queueId === composition.queueId;
  if (!metaRows.every(fits)) return false;
  // Every row must stand for exactly one seat, and the ten seats for ten different players.
  const seats = new Map<string, number>();
  const count = (won: boolean, seat: CompositionSeat) => {
    const key = seatKey(won, seat.r, seat.c);
    seats.set(key, (seats.get(key) ?? 0) + 1);
  };
  composition.winners.forEach((seat) => count(true, seat));
  composition.losers.forEach((seat) => count(false, seat));
  for (const row of metaRows) {
    const key = seatKey(row.win, row.role, row.champion);
    if (seats.get(key) !== 1) return false;
    seats.set(key, 0);
  }
  return seats.size === 10 && [...seats.values()].every((left) => left === 0);
}


