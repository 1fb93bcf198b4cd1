// The strict encoding of lobby evidence: JSON with maps and sets as marker objects, hard limits on
// size and depth, and no key that could carry a player's or a match's identity.
import { compareLocale } from "../stats/localeOrder";

export const MAX_DEPTH = 18;
const MAX_VALUES = 400_000;
const MAX_ENTRIES = 4_096;
const MAX_TEXT = 2_048;
const MAX_MEMBER = 512;
const MAX_OBJECT_KEY = 128;
const MAX_OBJECT_KEYS = 512;
const UNSAFE_KEYS = new Set(["__proto__", "prototype", "constructor"]);
const IDENTITY_KEYS = new Set(["puuid", "summonerid", "accountid", "matchid", "gameid", "participantid"]);
const MARKER = "$lv";

export class EvidenceCodecError extends Error {
  constructor(readonly reason: string) {
    super(reason);
    this.name = "EvidenceCodecError";
  }
}

const fail = (reason: string): never => {
  throw new EvidenceCodecError(reason);
};
// eslint-disable-next-line no-control-regex
const CONTROL = /[\u0000-\u001f\u007f]/;
const compareUnits = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

function isPlainObject(value: object): boolean {
  const proto = Object.getPrototypeOf(value) as unknown;
  return proto === Object.prototype || proto === null;
}

function checkText(value: string): string {
  if (value.length > MAX_TEXT || CONTROL.test(value)) fail("snapshot-string");
  return value;
}

function checkNumber(value: number): number {
  if (!Number.isFinite(value) || Math.abs(value) > Number.MAX_SAFE_INTEGER) fail("snapshot-number");
  return value;
}

const member = (value: unknown, reason: string): string =>
  typeof value === "string" && value.length >= 1 && value.length <= MAX_MEMBER && !CONTROL.test(value)
    ? value
    : fail(reason);

function checkObjectKey(key: string): void {
  if (key.length < 1 || key.length > MAX_OBJECT_KEY || UNSAFE_KEYS.has(key) || key === MARKER)
    fail("snapshot-key");
  if (IDENTITY_KEYS.has(key.toLowerCase())) fail("snapshot-key");
}

interface Budget {
  values: number;
}

function walk(value: unknown, depth: number, budget: Budget, encode: boolean): unknown {
  budget.values += 1;
  if (budget.values > MAX_VALUES) fail("snapshot-bound");
  if (value === null || typeof value === "boolean") return value;
  if (typeof value === "number") return checkNumber(value);
  if (typeof value === "string") return checkText(value);
  if (typeof value !== "object") return fail("snapshot-type");
  if (depth > MAX_DEPTH) fail("snapshot-bound");
  const next = (item: unknown) => walk(item, depth + 1, budget, encode);
  if (encode && value instanceof Map) {
    if (value.size > MAX_ENTRIES) fail("snapshot-map");
    const entries = [...value.entries()].map(([key, item]) => [member(key, "snapshot-map-key"), next(item)]);
    entries.sort((a, b) => compareLocale(a[0] as string, b[0] as string));
    return { [MARKER]: "map", entries };
  }
  if (encode && value instanceof Set) {
    if (value.size > MAX_ENTRIES) fail("snapshot-set");
    return {
      [MARKER]: "set",
      values: [...value].map((item) => member(item, "snapshot-set-value")).sort(compareUnits),
    };
  }
  if (Array.isArray(value)) {
    if (value.length > MAX_ENTRIES) fail("snapshot-array");
    return value.map(next);
  }
  if (!isPlainObject(value)) return fail("snapshot-object");
  const record = value as Record<string, unknown>;
  if (!encode && MARKER in record) return decodeMarker(record, next);
  const keys = Object.keys(record).filter((key) => record[key] !== undefined);
  if (keys.length > MAX_OBJECT_KEYS) fail("snapshot-object");
  keys.sort(compareUnits);
  const out: Record<string, unknown> = Object.create(null) as Record<string, unknown>;
  for (const key of keys) {
    checkObjectKey(key);
    out[key] = next(record[key]);
  }
  return Object.assign({}, out);
}

function decodeMarker(record: Record<string, unknown>, next: (item: unknown) => unknown): unknown {
  const keys = Object.keys(record).sort();
  if (record[MARKER] === "map" && keys.join() === "$lv,entries" && Array.isArray(record.entries)) {
    if (record.entries.length > MAX_ENTRIES) fail("snapshot-map");
    const map = new Map<string, unknown>();
    for (const entry of record.entries as unknown[]) {
      if (!Array.isArray(entry) || entry.length !== 2) fail("snapshot-map");
      const key = member((entry as unknown[])[0], "snapshot-map-key");
      if (map.has(key)) fail("snapshot-map-key");
      map.set(key, next((entry as unknown[])[1]));
    }
    return map;
  }
  if (record[MARKER] === "set" && keys.join() === "$lv,values" && Array.isArray(record.values)) {
    if (record.values.length > MAX_ENTRIES) fail("snapshot-set");
    const set = new Set<string>();
    for (const item of record.values as unknown[]) {
      const value = member(item, "snapshot-set-value");
      if (set.has(value)) fail("snapshot-set-value");
      set.add(value);
    }
    return set;
  }
  return fail("snapshot-object");
}

/** The encoded value, or the reason it cannot be encoded. */
export function encodeEvidenceValue(
  value: unknown,
): { ok: true; value: unknown } | { ok: false; reason: string } {
  try {
    return { ok: true, value: walk(value, 1, { values: 0 }, true) };
  } catch (error) {
    return { ok: false, reason: error instanceof EvidenceCodecError ? error.reason : "snapshot-type" };
  }
}

export function decodeEvidenceValue(
  value: unknown,
): { ok: true; value: unknown } | { ok: false; reason: string } {
  try {
    return { ok: true, value: walk(value, 1, { values: 0 }, false) };
  } catch (error) {
    return { ok: false, reason: error instanceof EvidenceCodecError ? error.reason : "snapshot-type" };
  }
}

/** UTF-8 bytes of a text; twice its length where no encoder exists. */
export function utf8Bytes(text: string): number {
  return typeof TextEncoder !== "undefined" ? new TextEncoder().encode(text).length : text.length * 2;
}
