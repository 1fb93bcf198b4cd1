// The persistent set of match ids that must not be uploaded again: a chunked Bloom filter in web
// storage plus an exact in-memory set. It errs only on the safe side: any damage fails the ledger
// closed for good (every id reads as present, nothing more is added), so uploading stops.
import { browserEnumerableStorage, type EnumerableStorage } from "../storage/storageLike";
import { fnv1a32Units, hex32 } from "../util/fnv1a32";
import {
  CHUNK_BITS,
  CHUNK_BYTES,
  CHUNK_COUNT,
  LEDGER_BITS,
  LEDGER_HASHES,
  decodeChunk,
  encodeChunk,
} from "./ledgerChunks";
import { isUploadMatchId } from "./rowRules";

export const LEDGER_FAIL_CLOSED = "local-ledger-fail-closed";
const MANIFEST_SUFFIX = ":manifest-v1";
const MIGRATED_SUFFIX = ":legacy-migrated";
const FAIL_CLOSED_SUFFIX = ":fail-closed-v1";
const SECOND_BASIS = 0x9e3779b9;
const CHUNK_NUMBER = /^(0|[1-9]\d{0,2})$/;

// Fail-closed prefixes this page already knows of, for the storage object it learned them from.
let memoStorage: EnumerableStorage | null = null;
const failClosedMemo = new Set<string>();
function memoFor(storage: EnumerableStorage | null): Set<string> {
  if (storage !== memoStorage) {
    memoStorage = storage;
    failClosedMemo.clear();
  }
  return failClosedMemo;
}

export function markFailClosed(
  prefix: string,
  storage: EnumerableStorage | null = browserEnumerableStorage(),
): boolean {
  memoFor(storage).add(prefix);
  try {
    if (!storage) return false;
    storage.setItem(prefix + FAIL_CLOSED_SUFFIX, LEDGER_FAIL_CLOSED);
    return storage.getItem(prefix + FAIL_CLOSED_SUFFIX) !== null;
  } catch {
    return false;
  }
}

const CLOSED_UNTIL_CLEARED_SUFFIX = ":closed-until-cleared-v1";

/**
 * Closes a ledger while an archive clear is unfinished; the clean-up of the clear that finishes
 * lifts it. A marker that cannot be written closes the ledger for good instead.
 */
export function closeUntilCleared(
  prefix: string,
  storage: EnumerableStorage | null = browserEnumerableStorage(),
): void {
  try {
    storage?.setItem(prefix + CLOSED_UNTIL_CLEARED_SUFFIX, LEDGER_FAIL_CLOSED);
    if (storage?.getItem(prefix + CLOSED_UNTIL_CLEARED_SUFFIX) !== null) return;
  } catch {
    // Falls through to the lasting mark.
  }
  markFailClosed(prefix, storage);
}

export function reopenAfterClear(
  prefix: string,
  storage: EnumerableStorage | null = browserEnumerableStorage(),
): void {
  try {
    storage?.removeItem(prefix + CLOSED_UNTIL_CLEARED_SUFFIX);
  } catch {
    // A marker that stays keeps the ledger closed, the safe side.
  }
}

function closedUntilCleared(prefix: string, storage: EnumerableStorage | null): boolean {
  try {
    return storage !== null && storage.getItem(prefix + CLOSED_UNTIL_CLEARED_SUFFIX) !== null;
  } catch {
    return true;
  }
}

export function isMarkedFailClosed(
  prefix: string,
  storage: EnumerableStorage | null = browserEnumerableStorage(),
): boolean {
  if (closedUntilCleared(prefix, storage)) return true;
  const memo = memoFor(storage);
  if (memo.has(prefix)) return true;
  try {
    if (storage && storage.getItem(prefix + FAIL_CLOSED_SUFFIX) === null) return false;
  } catch {
    // Unreadable storage counts as damage.
  }
  memo.add(prefix);
  return true;
}

/**
 * An exact id list (a JSON list of match ids). Missing reads as empty; anything else that is not
 * such a list reads as empty too and, with a fail-closed prefix, fails that ledger closed.
 */
export function readExactIdList(
  key: string,
  failPrefix: string | null,
  storage: EnumerableStorage | null = browserEnumerableStorage(),
): string[] {
  let text: string | null;
  try {
    text = storage ? storage.getItem(key) : null;
  } catch {
    text = "";
  }
  if (text === null) return [];
  try {
    const list: unknown = JSON.parse(text);
    if (Array.isArray(list) && list.every(isUploadMatchId)) return list;
  } catch {
    // Falls through to the damage path.
  }
  if (failPrefix !== null) markFailClosed(failPrefix, storage);
  return [];
}

/** The seven bit positions of an id. */
export function ledgerPositions(id: string): number[] {
  const h1 = fnv1a32Units(id);
  const h2 = (fnv1a32Units(id, SECOND_BASIS) | 1) >>> 0;
  const positions: number[] = [];
  for (let i = 0; i < LEDGER_HASHES; i += 1) {
    positions.push(((h1 + Math.imul(i, h2) + i * i) >>> 0) % LEDGER_BITS);
  }
  return positions;
}

export function manifestText(chunks: readonly number[]): string {
  const body = {
    v: 1,
    bits: LEDGER_BITS,
    hashes: LEDGER_HASHES,
    chunkBytes: CHUNK_BYTES,
    chunks: [...chunks],
  };
  const checksum = hex32(fnv1a32Units(JSON.stringify(body)));
  return JSON.stringify({ ...body, checksum });
}

function manifestChunks(text: string): number[] | null {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const record = value as Record<string, unknown>;
  if (record.v !== 1 || record.bits !== LEDGER_BITS || record.hashes !== LEDGER_HASHES) return null;
  if (record.chunkBytes !== CHUNK_BYTES || typeof record.checksum !== "string") return null;
  const chunks = record.chunks;
  if (!Array.isArray(chunks) || !chunks.every((n) => Number.isInteger(n) && n >= 0 && n < CHUNK_COUNT))
    return null;
  if (new Set(chunks).size !== chunks.length) return null;
  const sorted = [...(chunks as number[])].sort((a, b) => a - b);
  return JSON.parse(manifestText(sorted)).checksum === record.checksum ? sorted : null;
}

export class AckedIdBloom {
  private readonly exact: Set<string>;
  private readonly chunks = new Map<number, Uint8Array>();
  private manifest: Set<number> | null = null;
  private corrupt = false;

  constructor(
    readonly prefix: string,
    exactIds: Iterable<string> = [],
    readonly failPrefix: string = prefix,
    private readonly storage: EnumerableStorage | null = browserEnumerableStorage(),
  ) {
    this.exact = new Set(exactIds);
  }

  isFailClosed(): boolean {
    return this.corrupt || isMarkedFailClosed(this.failPrefix, this.storage);
  }

  failClosed(): false {
    this.corrupt = true;
    markFailClosed(this.failPrefix, this.storage);
    return false;
  }

  has(id: string): boolean {
    if (this.isFailClosed() || this.exact.has(id) || !this.ensureManifest()) return true;
    for (const position of ledgerPositions(id)) {
      const number = Math.floor(position / CHUNK_BITS);
      if (!this.manifest?.has(number)) return false;
      const bytes = this.readListedChunk(number);
      if (!bytes) return true;
      const bit = position % CHUNK_BITS;
      if (((bytes[bit >> 3] as number) & (1 << (bit & 7))) === 0) return false;
    }
    return true;
  }

  persist(ids: readonly string[]): boolean {
    if (this.isFailClosed()) return false;
    if (ids.length === 0) return true;
    if (!this.ensureManifest()) return false;
    const storage = this.storage as EnumerableStorage;
    let migrated: boolean;
    try {
      migrated = storage.getItem(this.prefix + MIGRATED_SUFFIX) === "1";
    } catch {
      return false;
    }
    // The first persist also hashes the older exact lists in, once.
    const toHash = migrated ? ids : [...this.exact, ...ids];
    const changed = new Set<number>();
    const touched = new Set<number>();
    for (const id of toHash) {
      for (const position of ledgerPositions(id)) {
        const number = Math.floor(position / CHUNK_BITS);
        const bytes = this.writableChunk(number);
        if (!bytes) return false;
        touched.add(number);
        const bit = position % CHUNK_BITS;
        const mask = 1 << (bit & 7);
        if (((bytes[bit >> 3] as number) & mask) === 0) {
          bytes[bit >> 3] = (bytes[bit >> 3] as number) | mask;
          changed.add(number);
        }
      }
    }
    const manifest = this.manifest as Set<number>;
    // A stray chunk left by an earlier failed manifest write may already hold every bit: it still
    // has to be listed, or the ids would read as absent.
    const grown = [...touched].some((number) => !manifest.has(number));
    try {
      for (const number of changed) {
        storage.setItem(`${this.prefix}:${number}`, encodeChunk(this.chunks.get(number) as Uint8Array));
      }
      if (grown) {
        for (const number of touched) manifest.add(number);
        storage.setItem(this.prefix + MANIFEST_SUFFIX, manifestText([...manifest].sort((a, b) => a - b)));
      }
      if (!migrated) storage.setItem(this.prefix + MIGRATED_SUFFIX, "1");
    } catch {
      // The cache and manifest now hold bits and chunks storage may lack; a retry that trusted them
      // would find nothing changed and answer true without writing. Read storage afresh instead.
      this.chunks.clear();
      this.manifest = null;
      return false;
    }
    for (const id of ids) this.exact.add(id);
    return true;
  }

  /** Reads or builds the manifest once; false when the ledger is (or now becomes) failed closed. */
  ensureManifest(): boolean {
    if (this.manifest) return true;
    if (this.isFailClosed()) return false;
    try {
      const storage = this.storage;
      if (!storage) return this.failClosed();
      const text = storage.getItem(this.prefix + MANIFEST_SUFFIX);
      if (text !== null) {
        const chunks = manifestChunks(text);
        if (!chunks) return this.failClosed();
        this.manifest = new Set(chunks);
        return true;
      }
      if (storage.getItem(this.prefix + MIGRATED_SUFFIX) === "1") return this.failClosed();
      return this.buildManifest(storage);
    } catch {
      return this.failClosed();
    }
  }

  private buildManifest(storage: EnumerableStorage): boolean {
    const found: number[] = [];
    const head = `${this.prefix}:`;
    for (let index = 0; index < storage.length; index += 1) {
      const key = storage.key(index);
      if (key === null || !key.startsWith(head)) continue;
      const rest = key.slice(head.length);
      if (CHUNK_NUMBER.test(rest) && Number(rest) < CHUNK_COUNT) found.push(Number(rest));
    }
    found.sort((a, b) => a - b);
    for (const number of found) {
      const decoded = decodeChunk(storage.getItem(`${head}${number}`));
      if (!decoded) return this.failClosed();
      if (!decoded.versioned) storage.setItem(`${head}${number}`, encodeChunk(decoded.bytes));
      this.chunks.set(number, decoded.bytes);
    }
    if (found.length > 0) storage.setItem(this.prefix + MANIFEST_SUFFIX, manifestText(found));
    this.manifest = new Set(found);
    return true;
  }

  /** A listed chunk, or null after failing closed (missing, damaged or in the older form). */
  private readListedChunk(number: number): Uint8Array | null {
    const cached = this.chunks.get(number);
    if (cached) return cached;
    try {
      const text = (this.storage as EnumerableStorage).getItem(`${this.prefix}:${number}`);
      const decoded = text === null ? null : decodeChunk(text);
      if (!decoded || !decoded.versioned) return this.failClosed() || null;
      this.chunks.set(number, decoded.bytes);
      return decoded.bytes;
    } catch {
      return this.failClosed() || null;
    }
  }

  private writableChunk(number: number): Uint8Array | null {
    if (this.manifest?.has(number)) return this.readListedChunk(number);
    const cached = this.chunks.get(number);
    if (cached) return cached;
    try {
      // A chunk outside the manifest starts from a stray stored text, if one exists.
      const decoded = decodeChunk((this.storage as EnumerableStorage).getItem(`${this.prefix}:${number}`));
      if (!decoded) return this.failClosed() || null;
      this.chunks.set(number, decoded.bytes);
      return decoded.bytes;
    } catch {
      return this.failClosed() || null;
    }
  }
}
