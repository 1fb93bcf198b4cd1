// @vitest-environment node
// Seeded random kill points in the acked ledgers' persist: a page stops after its k-th storage write
// (web storage keeps each value whole, so a cut falls between keys), and a fresh page must still
// read every acknowledged id as present, load without throwing, and either add the next ids
// durably or stay failed closed. A second mode lets the k-th write throw (a full storage) and the
// page go on, so a failed persist cannot make a later one lie.
import { describe, expect, it } from "vitest";
import { archiveRecord } from "../../test/uploads/archiveRecords";
import type { EnumerableStorage } from "../storage/storageLike";
import { AckedIdBloom, ledgerPositions, readExactIdList } from "./ackedIdBloom";
import { onArchiveCleared } from "./archiveCleanup";
import { CHUNK_BITS, CHUNK_BYTES, encodeChunk } from "./ledgerChunks";
import type { UploadEnv } from "./uploadEnv";
import {
  DECISION_PENDING_KEY,
  META_ACKED_IDS_KEY,
  META_ACKED_PREFIX,
  META_QUARANTINE_PREFIX,
  OLDER_META_SENT_IDS_KEY,
  SYNERGY_ACKED_IDS_KEY,
  SYNERGY_ACKED_PREFIX,
} from "./uploadKeys";
import { matchDecisionBundle } from "./uploadRows";

const POINTS = Number(process.env.LV_LEDGER_KILL_POINTS ?? 200);
const SEED = Number(process.env.LV_LEDGER_KILL_SEED ?? 1);

type Ledger = "meta" | "synergy" | "quarantine";

/** mulberry32: a small seeded generator, the same draws on every machine. */
function seeded(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

const ids = (from: number, count: number) => Array.from({ length: count }, (_, i) => `EUW1_${from + i}`);

/**
 * The stored values outlive every page; each page reaches them through its own storage object (so
 * the page-wide fail-closed memo starts empty). Write `cutAt` stops the page or throws.
 */
class Disk {
  readonly values = new Map<string, string>();
  writes = 0;
  killed = false;

  constructor(
    private cutAt: number,
    private readonly mode: "kill" | "throw",
  ) {}

  /** A new page after the stop: writes land again. */
  restart(): void {
    this.killed = false;
    this.cutAt = 0;
  }

  private write(apply: () => void): void {
    if (this.killed) throw new Error("page killed");
    this.writes += 1;
    if (this.writes === this.cutAt) {
      if (this.mode === "kill") {
        this.killed = true;
        throw new Error("page killed");
      }
      throw new Error("QuotaExceededError");
    }
    apply();
  }

  page(): EnumerableStorage {
    const values = this.values;
    return {
      get length() {
        return values.size;
      },
      key: (index) => [...values.keys()][index] ?? null,
      getItem: (key) => values.get(key) ?? null,
      setItem: (key, value) => this.write(() => values.set(key, String(value))),
      removeItem: (key) => this.write(() => values.delete(key)),
    };
  }
}

// Ids an older build left: exact lists, and a filter in the bare base64 chunk form without manifest.
const OLD_ACKED = ids(1000, 12);
const OLD_SENT = ids(1100, 6);
const OLD_SYNERGY = ids(1200, 8);
const OLD_FILTERED = ids(1300, 5);
// A decision batch still pending when the archive is cleared: the clear counts it as acknowledged.
const PENDING = ids(1400, 2);

function olderBuildValues(): Map<string, string> {
  const values = new Map<string, string>();
  values.set(META_ACKED_IDS_KEY, JSON.stringify(OLD_ACKED));
  values.set(OLDER_META_SENT_IDS_KEY, JSON.stringify(OLD_SENT));
  values.set(SYNERGY_ACKED_IDS_KEY, JSON.stringify(OLD_SYNERGY));
  const bundle = matchDecisionBundle(archiveRecord());
  const batch = {
    version: 1,
    archiveMarker: "",
    localToken: "lv1_pending-decision-0123",
    matchIds: PENDING,
    bundleCount: PENDING.length,
    metaRowCount: PENDING.length * 10,
    bundlesJson: JSON.stringify(PENDING.map(() => bundle)),
  };
  values.set(DECISION_PENDING_KEY, JSON.stringify([batch]));
  const chunks = new Map<number, Uint8Array>();
  for (const id of OLD_FILTERED) {
    for (const position of ledgerPositions(id)) {
      const number = Math.floor(position / CHUNK_BITS);
      const bytes = chunks.get(number) ?? new Uint8Array(CHUNK_BYTES);
      const bit = position % CHUNK_BITS;
      bytes[bit >> 3] = (bytes[bit >> 3] as number) | (1 << (bit & 7));
      chunks.set(number, bytes);
    }
  }
  for (const [number, bytes] of chunks) {
    values.set(`${META_ACKED_PREFIX}:${number}`, encodeChunk(bytes).split(":")[2] as string);
  }
  return values;
}

/** The ledgers as an upload run builds them from storage. */
function openLedgers(storage: EnumerableStorage) {
  const olderSent = new Set(readExactIdList(OLDER_META_SENT_IDS_KEY, META_ACKED_PREFIX, storage));
  const meta = new AckedIdBloom(
    META_ACKED_PREFIX,
    readExactIdList(META_ACKED_IDS_KEY, META_ACKED_PREFIX, storage),
    META_ACKED_PREFIX,
    storage,
  );
  const synergy = new AckedIdBloom(
    SYNERGY_ACKED_PREFIX,
    readExactIdList(SYNERGY_ACKED_IDS_KEY, SYNERGY_ACKED_PREFIX, storage),
    SYNERGY_ACKED_PREFIX,
    storage,
  );
  const quarantine = new AckedIdBloom(META_QUARANTINE_PREFIX, [], META_ACKED_PREFIX, storage);
  return {
    meta,
    synergy,
    quarantine,
    has: {
      meta: (id: string) => olderSent.has(id) || meta.has(id),
      synergy: (id: string) => synergy.has(id),
    },
  };
}

function clearEnv(storage: EnumerableStorage): UploadEnv {
  const session = new Disk(0, "kill").page();
  return {
    storage,
    session,
    locks: null,
    lifecycle: () => ({ epoch: 1, clearToken: 1, stillCurrent: () => true }),
    now: () => 1_760_000_000_000,
    sleep: async () => {},
    sha256: async () => null,
  };
}

// New ids whose seven chunks the ledger already lists, so their persist writes no manifest.
function idsInsideChunks(listed: readonly string[], count: number): string[] {
  const chunks = new Set(listed.flatMap((id) => ledgerPositions(id).map((p) => Math.floor(p / CHUNK_BITS))));
  const found: string[] = [];
  for (let n = 5000; found.length < count; n += 1) {
    const id = `EUW1_${n}`;
    if (ledgerPositions(id).every((p) => chunks.has(Math.floor(p / CHUNK_BITS)))) found.push(id);
  }
  return found;
}

const FIRST = ids(2000, 10);
const SPREAD = ids(2100, 20);
const SINGLE = ids(2200, 1);
const INSIDE = idsInsideChunks(
  [...OLD_ACKED, ...OLD_SENT, ...OLD_FILTERED, ...FIRST, ...SPREAD, ...SINGLE],
  4,
);
const QUARANTINED = ids(2300, 3);
const AFTER_CLEAR = ids(2400, 5);
const NEXT = ids(9000, 3);
const NEVER = ids(9900, 1)[0] as string;

interface Run {
  acked: Record<Ledger, Set<string>>;
  /** The first step that had begun when the page stopped. */
  step: number;
}

/** One page per step, as successive upload runs and the clean-up of a clear would be. */
const STEPS: ((
  storage: EnumerableStorage,
  ack: (ledger: Ledger, ok: boolean, list: string[]) => void,
) => void)[] = [
  // A lookup builds the manifest over the older chunks; the first persists hash the exact lists in.
  (storage, ack) => {
    const { meta, synergy } = openLedgers(storage);
    meta.has(NEVER);
    ack("meta", meta.persist(FIRST), FIRST);
    ack("synergy", synergy.persist(FIRST), FIRST);
  },
  // Later persists that spread over new chunks, retried once on the same ledger when they fail.
  (storage, ack) => {
    const { meta, synergy } = openLedgers(storage);
    for (const list of [SPREAD, SINGLE]) {
      ack("meta", meta.persist(list) || meta.persist(list), list);
      ack("synergy", synergy.persist(list) || synergy.persist(list), list);
    }
  },
  // Ids inside the listed chunks, together with ids already there.
  (storage, ack) => {
    const { meta } = openLedgers(storage);
    const list = [...INSIDE, ...FIRST.slice(0, 2)];
    ack("meta", meta.persist(list) || meta.persist(list), list);
  },
  (storage, ack) => {
    const { quarantine } = openLedgers(storage);
    ack("quarantine", quarantine.persist(QUARANTINED) || quarantine.persist(QUARANTINED), QUARANTINED);
  },
  // The clear folds the exact lists into the filters and removes them and the quarantine.
  (storage) => onArchiveCleared(clearEnv(storage)),
  (storage, ack) => {
    const { meta } = openLedgers(storage);
    ack("meta", meta.persist(AFTER_CLEAR) || meta.persist(AFTER_CLEAR), AFTER_CLEAR);
  },
  (storage) => {
    openLedgers(storage).synergy.failClosed();
  },
];
const CLEAR_STEP = 4;

function play(disk: Disk): Run {
  const acked: Record<Ledger, Set<string>> = {
    meta: new Set([...OLD_ACKED, ...OLD_SENT, ...OLD_FILTERED]),
    synergy: new Set(OLD_SYNERGY),
    quarantine: new Set(),
  };
  let step = 0;
  for (; step < STEPS.length && !disk.killed; step += 1) {
    (STEPS[step] as (typeof STEPS)[number])(disk.page(), (ledger, ok, list) => {
      // A persist counts only when it answered before the page stopped.
      if (ok && !disk.killed) for (const id of list) acked[ledger].add(id);
    });
  }
  const stopped = disk.killed ? step - 1 : step;
  if (stopped > CLEAR_STEP)
    for (const ledger of ["meta", "synergy"] as const) for (const id of PENDING) acked[ledger].add(id);
  return { acked, step: stopped };
}

interface Outcome {
  failedClosed: boolean;
}

/** What a fresh page finds after the stop; every expectation names the kill point. */
function check(disk: Disk, run: Run, where: string): Outcome {
  disk.restart();
  const open = openLedgers(disk.page());
  const ledgers: Ledger[] = run.step < CLEAR_STEP ? ["meta", "synergy", "quarantine"] : ["meta", "synergy"];
  for (const ledger of ledgers) {
    const has = ledger === "quarantine" ? (id: string) => open.quarantine.has(id) : open.has[ledger];
    const lost = [...run.acked[ledger]].filter((id) => !has(id));
    expect(lost, `${where}: ${ledger} ids read as absent`).toEqual([]);
  }
  for (const ledger of ["meta", "synergy"] as const) {
    const bloom = open[ledger];
    if (bloom.isFailClosed()) {
      expect(open.has[ledger](NEVER), `${where}: ${ledger} failed closed reads every id`).toBe(true);
      expect(bloom.persist(NEXT), `${where}: ${ledger} failed closed adds nothing`).toBe(false);
      continue;
    }
    expect(bloom.persist(NEXT), `${where}: ${ledger} next persist`).toBe(true);
    const again = openLedgers(disk.page());
    const lost = [...run.acked[ledger], ...NEXT].filter((id) => !again.has[ledger](id));
    expect(lost, `${where}: ${ledger} ids absent after the next persist`).toEqual([]);
  }
  return { failedClosed: open.meta.isFailClosed() };
}

function olderBuildDisk(cutAt: number, mode: "kill" | "throw"): Disk {
  const disk = new Disk(cutAt, mode);
  for (const [key, value] of olderBuildValues()) disk.values.set(key, value);
  return disk;
}

function totalWrites(): number {
  const disk = olderBuildDisk(0, "kill");
  play(disk);
  expect(disk.killed).toBe(false);
  return disk.writes;
}

describe("acked ledger persist under random kill points", () => {
  const writes = totalWrites();

  it("runs the whole sequence to a working meta ledger and a closed synergy one", () => {
    const disk = olderBuildDisk(0, "kill");
    const run = play(disk);
    expect(run.step).toBe(STEPS.length);
    const open = openLedgers(disk.page());
    expect(open.meta.isFailClosed()).toBe(false);
    expect(open.synergy.isFailClosed()).toBe(true);
    check(disk, run, "no kill");
  });

  it.each(["kill", "throw"] as const)(
    `keeps every acknowledged id over ${POINTS} seeded points (seed ${SEED}), write cut by %s`,
    (mode) => {
      const random = seeded(SEED + (mode === "kill" ? 0 : 1));
      let failedClosed = 0;
      for (let point = 0; point < POINTS; point += 1) {
        // Point 1 stops the very first write; writes + 1 lets the whole sequence land.
        const cutAt = 1 + Math.floor(random() * (writes + 1));
        const disk = olderBuildDisk(cutAt, mode);
        const run = play(disk);
        if (check(disk, run, `${mode} at write ${cutAt} of ${writes}`).failedClosed) failedClosed += 1;
      }
      console.info(
        `ledger ${mode} points: ${POINTS}, seed ${SEED}, writes ${writes}, meta closed ${failedClosed}`,
      );
    },
    // A loaded machine may take several times the usual few seconds; the run has no clock in it.
    120_000,
  );
});
