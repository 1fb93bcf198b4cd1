// The synergy snapshot every window shares: a compact, validated copy of the archive's synergy
// aggregate, kept 12 hours and bound to the patch, mode, accounts, archive state and lifecycle.
import {
  isLifecycleStorageEvent,
  notifySnapshotEvent,
  readArchiveLifecycle,
  type ArchiveLifecycle,
} from "../archive/lifecycle";
import { SNAPSHOT_WRITE_LOCK, SYNERGY_SNAPSHOT_KEY } from "../archive/files";
import { compareCodeUnits } from "../stats/canonicalJson";
import { ROLE_ORDER, roleScaleKey, type Role } from "../stats/queryRules";
import {
  browserLocks,
  browserStorage,
  readText,
  removeKey,
  writeText,
  type LockManagerLike,
  type StorageLike,
} from "../storage/storageLike";
import { fnv1a32Units, hex32 } from "../util/fnv1a32";
import { pairKey, rolePairKey } from "./synergyMath";
import {
  LANE_DUO_SCALE_KEY,
  emptyRecord,
  type PairTally,
  type RolePairScale,
  type RolePairTally,
  type SynergyAggregate,
  type TallySource,
} from "./synergyTypes";

export const SNAPSHOT_LIFE_MS = 43_200_000;
export const SNAPSHOT_MAX_CHARS = 4_000_000;
export const SNAPSHOT_MIN_GAMES = 20;
const PROBE_KEY = "lumenvault-synergy-probe-v1";
const SCALE_KEYS = new Set(
  ROLE_ORDER.flatMap((a, i) => ROLE_ORDER.slice(i + 1).map((b) => roleScaleKey(a, b) as string)),
);

type Provenance = [string | null, string | null, string | null, string | null, string | null];
type RolePairRow = [number, string, number, string, number, number, number, number];
type PairRow = [string, string, number, number, number, number];
type ScaleRow = [string, number, number];

export interface SnapshotIdentity {
  patch: string;
  mode: string;
  accountsKey: string;
  archiveRevision: string;
  epoch: number;
  clearToken: number;
  writtenAt: number;
}

export interface SynergySnapshot {
  v: 5;
  provenance: Provenance;
  matches: number;
  rolePairs: RolePairRow[];
  pairs: PairRow[];
  scales: ScaleRow[];
  poolWinRate: number;
  laneDuoPatch: string | null;
  identity: SnapshotIdentity;
  fingerprint: string;
}

export type SnapshotWrite =
  { status: "written" | "noop"; snapshot: SynergySnapshot } | { status: "rejected"; reason: string };

export interface SnapshotDeps {
  storage: StorageLike | null;
  locks: LockManagerLike | null;
}

const pageDeps = (): SnapshotDeps => ({ storage: browserStorage(), locks: browserLocks() });

// ---- identity texts ----

export function accountsKeyOf(accounts: readonly (string | { puuid?: unknown })[]): string {
  const puuids = accounts
    .map((account) => (typeof account === "string" ? account : account.puuid))
    .filter((puuid): puuid is string => typeof puuid === "string" && puuid !== "");
  return hex32(fnv1a32Units([...new Set(puuids)].sort(compareCodeUnits).join("|")));
}

function parseRevision(text: string): [number, number] | null {
  const match = /^(\d+):(\d+)$/.exec(text);
  return match ? [Number(match[1]), Number(match[2])] : null;
}

/** -1, 0 or 1 by count, then by latest time; null when either does not parse. */
function compareRevisions(a: string, b: string): number | null {
  const x = parseRevision(a);
  const y = parseRevision(b);
  if (!x || !y) return null;
  return Math.sign(x[0] - y[0] || x[1] - y[1]);
}

// ---- building and validating ----

const fingerprintOf = (
  s: Pick<
    SynergySnapshot,
    "v" | "matches" | "rolePairs" | "pairs" | "scales" | "poolWinRate" | "laneDuoPatch"
  >,
) =>
  hex32(
    fnv1a32Units(
      JSON.stringify([s.v, s.matches, s.rolePairs, s.pairs, s.scales, s.poolWinRate, s.laneDuoPatch]),
    ),
  );

const provenanceOf = (tally: PairTally): Provenance => [
  tally.source ?? null,
  tally.sourcePatch ?? null,
  tally.window ?? null,
  tally.cohortId ?? null,
  tally.revision ?? null,
];

const counts = (t: { games: number; wins: number; weight: number; weightedWins: number }) =>
  [t.games, t.wins, t.weight, t.weightedWins] as const;

function buildSnapshot(meta: SynergyAggregate, identity: SnapshotIdentity): SynergySnapshot | string {
  const rows: RolePairRow[] = [];
  const seen = new Set<string>();
  let provenance: Provenance | null = null;
  for (const tally of Object.values(meta.rolePairs ?? {})) {
    if (!(tally.games >= SNAPSHOT_MIN_GAMES)) continue;
    const ra = ROLE_ORDER.indexOf(tally.ra);
    const rb = ROLE_ORDER.indexOf(tally.rb);
    const key = rolePairKey(tally.ra, tally.a, tally.rb, tally.b);
    if (ra < 0 || rb < 0 || key === null) continue;
    if (seen.has(key)) return "duplicate-key";
    seen.add(key);
    const own = provenanceOf(tally);
    if (provenance && JSON.stringify(provenance) !== JSON.stringify(own)) return "mixed-provenance";
    provenance = own;
    rows.push([ra, tally.a, rb, tally.b, ...counts(tally)]);
  }
  if (rows.length === 0) return "no-evidence";
  const pairs = new Map<string, PairRow>();
  for (const row of rows) {
    const key = pairKey(row[1], row[3]);
    if (pairs.has(key)) continue;
    const pair = meta.pairs?.[key];
    if (!pair) return "missing-prior";
    pairs.set(key, [pair.a, pair.b, ...counts(pair)]);
  }
  const scales: ScaleRow[] = Object.entries(meta.rolePairScales ?? {}).map(([key, scale]) => [
    key,
    scale.mean,
    scale.std,
  ]);
  rows.sort(
    (x, y) => compareCodeUnits(x[1], y[1]) || compareCodeUnits(x[3], y[3]) || x[0] - y[0] || x[2] - y[2],
  );
  const pairRows = [...pairs.values()].sort(
    (x, y) => compareCodeUnits(x[0], y[0]) || compareCodeUnits(x[1], y[1]),
  );
  scales.sort((x, y) => compareCodeUnits(x[0], y[0]));
  const body = {
    v: 5 as const,
    provenance: provenance ?? [null, null, null, null, null],
    matches: meta.matches,
    rolePairs: rows,
    pairs: pairRows,
    scales,
    poolWinRate: meta.poolWinRate,
    laneDuoPatch: meta.laneDuoPatch ?? null,
  };
  return { ...body, identity, fingerprint: fingerprintOf(body) };
}

const isCount = (n: unknown): n is number => Number.isSafeInteger(n) && (n as number) >= 0;
const isAmount = (n: unknown): n is number => typeof n === "number" && Number.isFinite(n) && n >= 0;
const isText = (t: unknown): t is string => typeof t === "string";
const isChampion = (t: unknown): t is string => typeof t === "string" && t !== "";

function goodCounts(games: unknown, wins: unknown, weight: unknown, weightedWins: unknown): boolean {
  return (
    isCount(games) &&
    games >= 1 &&
    isCount(wins) &&
    wins <= games &&
    isAmount(weight) &&
    isAmount(weightedWins) &&
    weightedWins <= weight + 1e-9
  );
}

function strictlyAscending<T>(list: T[], compare: (a: T, b: T) => number): boolean {
  return list.every((item, index) => index === 0 || compare(list[index - 1] as T, item) < 0);
}

function validate(value: unknown): SynergySnapshot | "absent" | "damaged" {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return "damaged";
  const s = value as Record<string, unknown>;
  if (s.v === 2 || s.v === 3 || s.v === 4) return "absent";
  if (s.v !== 5) return "damaged";
  const p = s.provenance;
  if (!Array.isArray(p) || p.length !== 5 || !p.every((x) => x === null || isText(x))) return "damaged";
  if (!(p[0] === null || p[0] === "archive" || p[0] === "community")) return "damaged";
  if (!isCount(s.matches) || !isAmount(s.poolWinRate) || s.poolWinRate > 1) return "damaged";
  if (!(s.laneDuoPatch === null || isText(s.laneDuoPatch))) return "damaged";
  const rp = s.rolePairs;
  if (!Array.isArray(rp) || rp.length === 0) return "damaged";
  for (const row of rp) {
    if (!Array.isArray(row) || row.length !== 8) return "damaged";
    const [ra, a, rb, b, games, wins, weight, ww] = row as unknown[];
    if (!Number.isInteger(ra) || !Number.isInteger(rb) || (ra as number) < 0 || (rb as number) > 4)
      return "damaged";
    if ((ra as number) >= (rb as number) || !isChampion(a) || !isChampion(b)) return "damaged";
    if (!goodCounts(games, wins, weight, ww)) return "damaged";
  }
  const rows = rp as RolePairRow[];
  if (
    !strictlyAscending(
      rows,
      (x, y) => compareCodeUnits(x[1], y[1]) || compareCodeUnits(x[3], y[3]) || x[0] - y[0] || x[2] - y[2],
    )
  )
    return "damaged";
  const pr = s.pairs;
  if (!Array.isArray(pr)) return "damaged";
  for (const row of pr) {
    if (!Array.isArray(row) || row.length !== 6) return "damaged";
    const [a, b, games, wins, weight, ww] = row as unknown[];
    if (!isChampion(a) || !isChampion(b) || compareCodeUnits(a, b) > 0) return "damaged";
    if (!goodCounts(games, wins, weight, ww)) return "damaged";
  }
  if (
    !strictlyAscending(
      pr as PairRow[],
      (x, y) => compareCodeUnits(x[0], y[0]) || compareCodeUnits(x[1], y[1]),
    )
  )
    return "damaged";
  const sc = s.scales;
  if (!Array.isArray(sc)) return "damaged";
  for (const row of sc) {
    if (!Array.isArray(row) || row.length !== 3) return "damaged";
    const [key, mean, std] = row as unknown[];
    if (!isText(key) || !SCALE_KEYS.has(key) || typeof mean !== "number" || !Number.isFinite(mean))
      return "damaged";
    if (typeof std !== "number" || !Number.isFinite(std) || std <= 0) return "damaged";
  }
  if (!strictlyAscending(sc as ScaleRow[], (x, y) => compareCodeUnits(x[0], y[0]))) return "damaged";
  const id = s.identity as Record<string, unknown> | null;
  if (typeof id !== "object" || id === null) return "damaged";
  if (!isText(id.patch) || !isText(id.mode) || !isText(id.accountsKey) || !isText(id.archiveRevision))
    return "damaged";
  if (!isCount(id.epoch) || !isCount(id.clearToken) || !isCount(id.writtenAt)) return "damaged";
  const snapshot = s as unknown as SynergySnapshot;
  if (s.fingerprint !== fingerprintOf(snapshot)) return "damaged";
  // It must survive a round trip through the aggregate it stands for.
  const again = buildSnapshot(rebuildAggregate(snapshot), snapshot.identity);
  if (typeof again === "string" || JSON.stringify(again) !== JSON.stringify(snapshot)) return "damaged";
  return snapshot;
}

export function rebuildAggregate(snapshot: SynergySnapshot): SynergyAggregate {
  const [source, sourcePatch, window, cohortId, revision] = snapshot.provenance;
  const origin = {
    source: (source === "archive" || source === "community" ? source : undefined) as TallySource,
    sourcePatch,
    ...(window !== null ? { window } : {}),
    ...(cohortId !== null ? { cohortId } : {}),
    ...(revision !== null ? { revision } : {}),
  };
  if (origin.source === undefined) delete (origin as { source?: unknown }).source;
  const rolePairs = emptyRecord<RolePairTally>();
  const laneDuos = emptyRecord<RolePairTally>();
  for (const [ra, a, rb, b, games, wins, weight, weightedWins] of snapshot.rolePairs) {
    const tally: RolePairTally = {
      a,
      b,
      ra: ROLE_ORDER[ra] as Role,
      rb: ROLE_ORDER[rb] as Role,
      games,
      wins,
      weight,
      weightedWins,
      ...origin,
    };
    rolePairs[rolePairKey(tally.ra, a, tally.rb, b) as string] = tally;
    if (tally.ra === "ADC" && tally.rb === "Support") laneDuos[`${a}|${b}`] = tally;
  }
  const pairs = emptyRecord<PairTally>();
  for (const [a, b, games, wins, weight, weightedWins] of snapshot.pairs) {
    pairs[pairKey(a, b)] = { a, b, games, wins, weight, weightedWins, ...origin };
  }
  const rolePairScales = emptyRecord<RolePairScale>();
  for (const [key, mean, std] of snapshot.scales) rolePairScales[key] = { mean, std };
  return {
    pairs,
    rolePairs,
    laneDuos,
    rolePairScales,
    laneDuoScale: rolePairScales[LANE_DUO_SCALE_KEY] ?? null,
    laneDuoPatch: snapshot.laneDuoPatch,
    championTotals: emptyRecord(),
    poolWinRate: snapshot.poolWinRate,
    matches: snapshot.matches,
    scannedMatches: snapshot.matches,
  };
}

export function emptySynergyAggregate(): SynergyAggregate {
  return {
    pairs: emptyRecord(),
    rolePairs: emptyRecord(),
    laneDuos: emptyRecord(),
    rolePairScales: emptyRecord(),
    laneDuoScale: null,
    laneDuoPatch: null,
    championTotals: emptyRecord(),
    poolWinRate: 0.5,
    matches: 0,
    scannedMatches: 0,
  };
}

/** The stored snapshot: null when absent (or an older version), "damaged" when it does not validate. */
function readStored(
  storage: StorageLike | null,
): { text: string | null; snapshot: SynergySnapshot | null } | "damaged" {
  const text = readText(storage, SYNERGY_SNAPSHOT_KEY);
  if (text === null || text === "invalidated") return { text, snapshot: null };
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return "damaged";
  }
  const checked = validate(value);
  if (checked === "damaged") return "damaged";
  return { text, snapshot: checked === "absent" ? null : checked };
}

const sameLifecycle = (snapshot: SynergySnapshot, lifecycle: ArchiveLifecycle) =>
  snapshot.identity.epoch === lifecycle.epoch && snapshot.identity.clearToken === lifecycle.clearToken;
const fresh = (snapshot: SynergySnapshot, now: number) =>
  now - snapshot.identity.writtenAt <= SNAPSHOT_LIFE_MS;

export function snapshotExpiresIn(snapshot: SynergySnapshot, now: number): number {
  return Math.max(0, snapshot.identity.writtenAt + SNAPSHOT_LIFE_MS - now);
}

export interface SnapshotReading {
  meta: SynergyAggregate;
  snapshot: SynergySnapshot;
}

export function readSynergySnapshot(
  want: { patch: string; mode: string; accountsKey: string },
  now: number = Date.now(),
  deps: SnapshotDeps = pageDeps(),
): SnapshotReading | null {
  const reading = readArchiveLifecycle();
  if (!reading.readable) return null;
  const stored = readStored(deps.storage);
  if (stored === "damaged" || !stored.snapshot) return null;
  const { snapshot } = stored;
  const id = snapshot.identity;
  if (id.patch !== want.patch || id.mode !== want.mode || id.accountsKey !== want.accountsKey) return null;
  if (!sameLifecycle(snapshot, reading.lifecycle) || !fresh(snapshot, now)) return null;
  return { meta: rebuildAggregate(snapshot), snapshot };
}

export function chooseSynergyMeta(
  local: { meta: SynergyAggregate; revision: string; epoch: number; clearToken: number },
  current: SnapshotReading | null,
  now: number = Date.now(),
  deps: SnapshotDeps = pageDeps(),
): SynergyAggregate {
  const reading = readArchiveLifecycle();
  if (!reading.readable) return emptySynergyAggregate();
  const lifecycle = reading.lifecycle;
  let counting = current;
  if (counting) {
    const stored = deps.storage ? readText(deps.storage, SYNERGY_SNAPSHOT_KEY) : null;
    const stillStored = !deps.storage || stored === JSON.stringify(counting.snapshot);
    if (!stillStored || !sameLifecycle(counting.snapshot, lifecycle) || !fresh(counting.snapshot, now))
      counting = null;
  }
  if (local.epoch !== lifecycle.epoch || local.clearToken !== lifecycle.clearToken)
    return counting ? counting.meta : emptySynergyAggregate();
  if (!counting) return local.meta;
  const order = compareRevisions(counting.snapshot.identity.archiveRevision, local.revision);
  if (order === null || order < 0) return local.meta;
  if (order > 0) return counting.meta;
  const own = buildSnapshot(local.meta, counting.snapshot.identity);
  return typeof own !== "string" && own.fingerprint === counting.snapshot.fingerprint
    ? local.meta
    : counting.meta;
}

/** Whether the candidate replaces the stored snapshot (a reason when it does not). */
function decide(
  candidate: SynergySnapshot,
  stored: SynergySnapshot | null,
  now: number,
): "write" | "noop" | string {
  if (!stored) return "write";
  const a = candidate.identity;
  const b = stored.identity;
  if (a.patch !== b.patch || a.mode !== b.mode || a.accountsKey !== b.accountsKey) return "write";
  if (a.epoch !== b.epoch || a.clearToken !== b.clearToken || !fresh(stored, now)) return "write";
  const order = compareRevisions(a.archiveRevision, b.archiveRevision);
  if (order === null) {
    const storedMatches = parseRevision(b.archiveRevision)?.[0] ?? 0;
    const newMatches = parseRevision(a.archiveRevision)?.[0] ?? 0;
    return storedMatches > newMatches ? "older-revision" : "write";
  }
  if (order < 0) return "older-revision";
  if (order > 0) return "write";
  const body = (s: SynergySnapshot) => JSON.stringify({ ...s, identity: undefined });
  if (candidate.fingerprint === stored.fingerprint && body(candidate) === body(stored)) return "noop";
  if (candidate.rolePairs.length !== stored.rolePairs.length)
    return candidate.rolePairs.length > stored.rolePairs.length ? "write" : "weaker-candidate";
  if (candidate.fingerprint !== stored.fingerprint)
    return candidate.fingerprint > stored.fingerprint ? "write" : "weaker-candidate";
  return body(candidate) > body(stored) ? "write" : "weaker-candidate";
}

export async function writeSynergySnapshot(
  meta: SynergyAggregate,
  identity: SnapshotIdentity,
  options: { now?: number } = {},
  deps: SnapshotDeps = pageDeps(),
): Promise<SnapshotWrite> {
  const reject = (reason: string): SnapshotWrite => ({ status: "rejected", reason });
  const { storage, locks } = deps;
  if (!storage) return reject("no-storage");
  if (!locks) return reject("no-lock-primitive");
  const first = readArchiveLifecycle();
  if (!first.readable) return reject("epoch-unreadable");
  if (!sameLifecycle({ identity } as SynergySnapshot, first.lifecycle)) return reject("stale-epoch");
  if (!writeText(storage, PROBE_KEY, "1")) return reject("epoch-ledger-readonly");
  removeKey(storage, PROBE_KEY);
  const built = buildSnapshot(meta, identity);
  if (typeof built === "string") return reject(built === "no-evidence" ? "no-evidence" : "invalid-candidate");
  const text = JSON.stringify(built);
  if (text.length > SNAPSHOT_MAX_CHARS) return reject("no-evidence");
  if (typeof validate(JSON.parse(text)) === "string") return reject("invalid-candidate");
  try {
    return await locks.request(SNAPSHOT_WRITE_LOCK, { mode: "exclusive" }, (): SnapshotWrite => {
      const at = options.now ?? Date.now();
      if (!fresh(built, at)) return reject("stale-written-at");
      const again = readArchiveLifecycle();
      if (!again.readable) return reject("epoch-unreadable");
      if (!sameLifecycle(built, again.lifecycle)) return reject("stale-epoch");
      const stored = readStored(storage);
      if (stored === "damaged") return reject("unreadable-record");
      const verdict = decide(built, stored.snapshot, at);
      if (verdict === "noop") return { status: "noop", snapshot: stored.snapshot as SynergySnapshot };
      if (verdict !== "write") return reject(verdict);
      if (!writeText(storage, SYNERGY_SNAPSHOT_KEY, text)) return reject("storage-write-failed");
      const after = readArchiveLifecycle();
      if (!after.readable || !sameLifecycle(built, after.lifecycle)) {
        if (readText(storage, SYNERGY_SNAPSHOT_KEY) === text) removeKey(storage, SYNERGY_SNAPSHOT_KEY);
        return reject("cleared-during-write");
      }
      notifySnapshotEvent("write");
      return { status: "written", snapshot: built };
    });
  } catch {
    return reject("no-lock-primitive");
  }
}

/** A storage event that may change what `readSynergySnapshot` answers. */
export const isSnapshotStorageEvent = (event: Pick<StorageEvent, "key" | "newValue">): boolean =>
  event.key === SYNERGY_SNAPSHOT_KEY || isLifecycleStorageEvent(event);
