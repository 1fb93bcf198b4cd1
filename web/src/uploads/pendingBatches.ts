// The stored upload bookkeeping lists: pending meta/synergy batches, pending match-decision
// batches and quarantine entries. Every list is validated whole when read; damage reads as null.
import { readText, writeText, type StorageLike } from "../storage/storageLike";
import { hasControlChar, isMatchDecisionBundle, isUploadMatchId } from "./rowRules";
import { isUploadToken } from "./uploadToken";

export const MAX_BATCH_ROWS = 200;
export const MAX_ROWS_TEXT = 524_288;
export const MAX_DECISION_MATCHES = 20;
export const MAX_BUNDLES_TEXT = 1_048_576;
const QUARANTINE_KEEP = 256;
const SHA256_FORM = /^[0-9a-f]{64}$/;

export interface PendingUploadBatch {
  version: 1;
  token: string;
  matchIds: string[];
  rowCount: number;
  rowsJson?: string;
  rowsHash?: string;
}

export interface MatchDecisionBatch {
  version: 1;
  archiveMarker: string;
  localToken: string;
  matchIds: string[];
  bundleCount: number;
  metaRowCount: number;
  bundlesJson: string;
}

export interface QuarantineEntry {
  version: 1;
  token: string;
  rowCount: number;
  status: 400 | 409;
  error: string;
  quarantinedAt: number;
  rowsHash?: string;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function goodIds(ids: unknown, max: number, token: string): ids is string[] {
  return (
    Array.isArray(ids) &&
    ids.length >= 1 &&
    ids.length <= max &&
    ids.every(isUploadMatchId) &&
    new Set(ids).size === ids.length &&
    !ids.some((id) => token.includes(id))
  );
}

function isPendingBatch(value: unknown): value is PendingUploadBatch {
  if (!isRecord(value) || value.version !== 1 || !isUploadToken(value.token)) return false;
  if (!goodIds(value.matchIds, MAX_BATCH_ROWS, value.token)) return false;
  const count = value.rowCount;
  if (!Number.isInteger(count) || (count as number) < 1 || (count as number) > MAX_BATCH_ROWS) return false;
  const json = value.rowsJson;
  const hash = value.rowsHash;
  if (json !== undefined && !(typeof json === "string" && json.length <= MAX_ROWS_TEXT)) return false;
  if (hash !== undefined && !(typeof hash === "string" && SHA256_FORM.test(hash))) return false;
  return json !== undefined || hash !== undefined;
}

const DECISION_KEYS = new Set([
  "version",
  "archiveMarker",
  "localToken",
  "matchIds",
  "bundleCount",
  "metaRowCount",
  "bundlesJson",
]);

/** The bundles of a batch text, or null when it does not parse to exactly `count` valid ones. */
export function parseBundles(text: string, count: number): unknown[] | null {
  try {
    const list: unknown = JSON.parse(text);
    return Array.isArray(list) && list.length === count && list.every(isMatchDecisionBundle) ? list : null;
  } catch {
    return null;
  }
}

function isDecisionBatch(value: unknown, allowMissingMarker: boolean): boolean {
  if (!isRecord(value) || Object.keys(value).some((key) => !DECISION_KEYS.has(key))) return false;
  const marker = value.archiveMarker;
  const markerOk =
    (marker === undefined && allowMissingMarker) ||
    (typeof marker === "string" && marker.length <= 96 && !hasControlChar(marker));
  if (!markerOk || value.version !== 1 || !isUploadToken(value.localToken)) return false;
  if (!goodIds(value.matchIds, MAX_DECISION_MATCHES, value.localToken)) return false;
  const ids = value.matchIds as string[];
  if (value.bundleCount !== ids.length || value.metaRowCount !== ids.length * 10) return false;
  const text = value.bundlesJson;
  if (typeof text !== "string" || text.length > MAX_BUNDLES_TEXT) return false;
  if (ids.some((id) => text.includes(id))) return false;
  return parseBundles(text, ids.length) !== null;
}

function uniqueAcross(tokens: string[], ids: string[][]): boolean {
  const all = ids.flat();
  return new Set(tokens).size === tokens.length && new Set(all).size === all.length;
}

/** The pending list: [] when missing, null when damaged in any way. */
export function readPendingList(storage: StorageLike | null, key: string): PendingUploadBatch[] | null {
  const text = readText(storage, key);
  if (text === null) return [];
  try {
    const list: unknown = JSON.parse(text);
    if (!Array.isArray(list) || !list.every(isPendingBatch)) return null;
    return uniqueAcross(
      list.map((batch) => batch.token),
      list.map((batch) => batch.matchIds),
    )
      ? list
      : null;
  } catch {
    return null;
  }
}

/**
 * The decision batches of one archive generation: [] when missing, null when damaged; batches of
 * another generation are left out. Older batches without a marker belong to the empty marker.
 */
export function readDecisionList(
  storage: StorageLike | null,
  key: string,
  marker: string,
): MatchDecisionBatch[] | null {
  const text = readText(storage, key);
  if (text === null) return [];
  let list: unknown;
  try {
    list = JSON.parse(text);
  } catch {
    return null;
  }
  if (!Array.isArray(list) || !list.every((batch) => isDecisionBatch(batch, marker === ""))) return null;
  const batches = list as Array<Omit<MatchDecisionBatch, "archiveMarker"> & { archiveMarker?: string }>;
  if (
    !uniqueAcross(
      batches.map((b) => b.localToken),
      batches.map((b) => b.matchIds),
    )
  )
    return null;
  const upgraded = batches.some((batch) => batch.archiveMarker === undefined);
  const ours = batches
    .map((batch) => ({ ...batch, archiveMarker: batch.archiveMarker ?? "" }))
    .filter((batch) => batch.archiveMarker === marker);
  if (upgraded) writeText(storage, key, JSON.stringify(ours));
  return ours;
}

export function writeList(storage: StorageLike | null, key: string, list: readonly unknown[]): boolean {
  return writeText(storage, key, JSON.stringify(list));
}

function isQuarantineEntry(value: unknown): value is QuarantineEntry {
  return (
    isRecord(value) &&
    value.version === 1 &&
    typeof value.token === "string" &&
    Number.isInteger(value.rowCount) &&
    (value.status === 400 || value.status === 409) &&
    typeof value.error === "string" &&
    typeof value.quarantinedAt === "number"
  );
}

export function readQuarantine(storage: StorageLike | null, key: string): QuarantineEntry[] {
  try {
    const list: unknown = JSON.parse(readText(storage, key) ?? "[]");
    return Array.isArray(list) ? list.filter(isQuarantineEntry) : [];
  } catch {
    return [];
  }
}

export function appendQuarantine(storage: StorageLike | null, key: string, entry: QuarantineEntry): boolean {
  return writeList(storage, key, [...readQuarantine(storage, key), entry].slice(-QUARANTINE_KEEP));
}
