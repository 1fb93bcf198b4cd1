// Anonymous rows derived from archived match records. Derivation never throws: a record or a
// roster entry that does not fit gives nothing, and every row passes its validator before it is
// handed out. Rows are built key by key in the wire order.
import { modeOfQueue } from "../data/queueCatalog";
import { poolChannelOf } from "../archive/channels";
import {
  isAnonMetaRow,
  isArenaQueue,
  isMatchDecisionBundle,
  isRole,
  isTeamComposition,
  type AnonMetaRow,
  type CompositionSeat,
  type MatchDecisionBundle,
  type TeamComposition,
} from "./rowRules";

const MIN_ROW_SECONDS = 300;

type Json = Record<string, unknown>;

const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const positive = (value: unknown): value is number => typeof value === "number" && value > 0;
const present = (value: unknown): boolean => value !== undefined && value !== null && value !== 0;

function rosterOf(record: Json): Json[] {
  return Array.isArray(record.roster) ? record.roster.filter(isObject) : [];
}

function spellPair(spells: unknown): number | undefined {
  if (!Array.isArray(spells) || spells.length < 2) return undefined;
  const [first, second] = spells as unknown[];
  const valid = (id: unknown): id is number =>
    Number.isInteger(id) && (id as number) >= 1 && (id as number) <= 999;
  if (!valid(first) || !valid(second) || first === second) return undefined;
  return Math.min(first, second) * 1000 + Math.max(first, second);
}

function rosterRow(record: Json, entry: Json): AnonMetaRow {
  const keystone = positive(entry.k) ? entry.k : 0;
  const row: Json = {
    v: 4,
    champion: entry.c,
    role: entry.r ?? null,
    patch: record.patch,
    queueId: record.queueId,
    keystone,
    primaryTree: 0,
    secondaryTree: 0,
    win: entry.w,
  };
  const items: Array<[string, unknown]> = [
    ["firstItem", entry.i],
    ["secondItem", entry.i2],
    ["thirdItem", entry.i3],
    ["boots", entry.b],
    ["skillMax", entry.s],
  ];
  for (const [key, value] of items) if (present(value)) row[key] = value;
  if (keystone > 0) {
    if (entry.pt !== undefined) row.primaryTree = entry.pt;
    if (entry.st !== undefined) row.secondaryTree = entry.st;
    if (Array.isArray(entry.pk) && entry.pk.length >= 4) row.minors = entry.pk.slice(1, 4);
    if (Array.isArray(entry.sh)) row.shards = [...(entry.sh as unknown[])];
  }
  const spells = spellPair(entry.sp);
  if (spells !== undefined) row.spellPair = spells;
  return row as unknown as AnonMetaRow;
}

function ownPlayerRow(record: Json, arena: boolean, completed: ReadonlySet<number>): AnonMetaRow | null {
  const perks = isObject(record.perks) ? record.perks : {};
  const selected = Array.isArray(perks.selected) ? (perks.selected as unknown[]) : [];
  const keystone = positive(selected[0]) ? selected[0] : 0;
  if ((!arena && keystone === 0) || typeof record.champion !== "string" || record.champion === "")
    return null;
  const row: Json = {
    v: 1,
    champion: record.champion,
    role: record.role ?? null,
    patch: record.patch,
    queueId: record.queueId,
    keystone,
    primaryTree: keystone > 0 ? (perks.primaryTree ?? 0) : 0,
    secondaryTree: keystone > 0 ? (perks.subTree ?? 0) : 0,
    win: Boolean(record.win),
  };
  const purchases = isObject(record.tl) && Array.isArray(record.tl.purchases) ? record.tl.purchases : [];
  for (const purchase of purchases as unknown[]) {
    const id = Array.isArray(purchase) ? (purchase[0] as unknown) : undefined;
    if (typeof id === "number" && completed.has(id)) {
      row.firstItem = id;
      break;
    }
  }
  return row as unknown as AnonMetaRow;
}

function rowsOfRecord(record: unknown, completed: ReadonlySet<number>): AnonMetaRow[] {
  if (!isObject(record)) return [];
  // Only queues that feed a champion pool give rows.
  if (poolChannelOf(record.queueId) === null) return [];
  const mode = modeOfQueue(record.queueId);
  if (!(typeof record.duration === "number" && record.duration >= MIN_ROW_SECONDS)) return [];
  const arena = mode === "arena" || isArenaQueue(record.queueId);
  const roster = rosterOf(record);
  const rows: Array<AnonMetaRow | null> =
    roster.length > 0
      ? roster
          .filter((entry) => typeof entry.c === "string" && entry.c !== "" && (arena || positive(entry.k)))
          .map((entry) => rosterRow(record, entry))
      : [ownPlayerRow(record, arena, completed)];
  return rows.filter(isAnonMetaRow);
}

export function anonMetaRows(
  records: readonly unknown[],
  completedItems: readonly number[],
): { rows: AnonMetaRow[]; scanned: number } {
  const completed = new Set(completedItems);
  const rows: AnonMetaRow[] = [];
  for (const record of records) rows.push(...rowsOfRecord(record, completed));
  return { rows, scanned: records.length };
}

function distinctChampions(roster: Json[], won: boolean): string[] {
  const names = roster
    .filter((entry) => (entry.w === true) === won && typeof entry.c === "string" && entry.c !== "")
    .map((entry) => entry.c as string);
  return [...new Set(names)];
}

function seatsOf(roster: Json[], won: boolean): CompositionSeat[] | null {
  const seats: CompositionSeat[] = [];
  const roles = new Set<string>();
  for (const entry of roster) {
    if ((entry.w === true) !== won || typeof entry.c !== "string" || entry.c === "" || !isRole(entry.r))
      continue;
    if (roles.has(entry.r)) return null;
    roles.add(entry.r);
    seats.push({ c: entry.c, r: entry.r });
  }
  return seats.length === 5 ? seats : null;
}

/** The two line-ups of a match: with five roles a side (v 2), else champion names only (v 1). */
export function teamComposition(record: unknown): TeamComposition | null {
  if (!isObject(record)) return null;
  const roster = rosterOf(record);
  if (roster.length === 0) return null;
  const winnerNames = distinctChampions(roster, true);
  const loserNames = distinctChampions(roster, false);
  if (winnerNames.length !== 5 || loserNames.length !== 5) return null;
  const winners = seatsOf(roster, true);
  const losers = seatsOf(roster, false);
  const composition: Json =
    winners && losers
      ? { v: 2, winners, losers, patch: record.patch, queueId: record.queueId }
      : { v: 1, winners: winnerNames, losers: loserNames, patch: record.patch, queueId: record.queueId };
  return isTeamComposition(composition) ? composition : null;
}

/** A five-against-five match with ten keystones and roles: its line-ups and all ten rows. */
export function matchDecisionBundle(record: unknown): MatchDecisionBundle | null {
  const composition = teamComposition(record);
  if (!composition || composition.v !== 2) return null;
  const bundle = { v: 1, composition, metaRows: rowsOfRecord(record, new Set()) };
  return isMatchDecisionBundle(bundle) ? bundle : null;
}
