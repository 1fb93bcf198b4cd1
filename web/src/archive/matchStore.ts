// Loading and keeping the match file and the sync checkpoints: loads, appends, compaction, moving
// records between accounts, demo purge and export. Every writer gives up quietly across a clear.
import { isStaleGenerationError } from "../api/stores";
import { patchWeight } from "../builds/learningFeatures";
import { archiveBackend, type ArchiveBackend, type Ticket } from "./backends";
import { EXPORT_FILE, MATCHES_FILE, STATE_FILE } from "./files";
import { queueArchiveWrite, runArchiveBatch, scanMatchLines, withArchiveTicket } from "./front";
import { currentArchiveLifecycle, type CurrentLifecycle } from "./lifecycle";
import { matchRecordProblem } from "./recordCheck";
import type { ArchiveExport, MatchRecord, SyncState } from "./recordTypes";
import { isDemoMatchId } from "./recordTypes";
import { checkpointsOf, defaultSyncState, parseSyncState, stateFileText } from "./syncState";

export interface ArchiveSnapshot {
  matches: MatchRecord[];
  state: SyncState;
  rawLines: number;
  /** Lines of the match file that could not be read as records. */
  skipped: number;
}

export interface ArchiveInfo {
  bytes: number;
  path: string | null;
  matches: number;
  withTimeline: number;
  withRoster: number;
  effective: number;
  /** Lines of the match file that could not be read as records. */
  skipped: number;
}

export interface ArchiveBundle {
  snapshot: ArchiveSnapshot;
  allMatches: MatchRecord[];
  info: ArchiveInfo;
  ownerCounts: Record<string, number>;
  syntheticCount: number;
}

const ownerOf = (record: { owner?: unknown }) => (typeof record.owner === "string" ? record.owner : "");
/** One line per owner and match: the key compaction, purge and moves agree on. */
const ownerMatchKey = (record: MatchRecord) => `${ownerOf(record)}:${record.matchId}`;
export const newestFirst = (records: Iterable<MatchRecord>) =>
  [...records].sort((a, b) => (b.ts ?? 0) - (a.ts ?? 0));
export const recordLines = (records: readonly MatchRecord[]) =>
  records.map((record) => `${JSON.stringify(record)}\n`).join("");

/** Count and newest time: the identity other windows compare archives by. */
export function archiveRevision(records: readonly unknown[]): string {
  let newest = 0;
  for (const record of records) {
    const ts = (record as { ts?: unknown } | null)?.ts;
    if (typeof ts === "number" && Number.isFinite(ts) && ts > newest) newest = ts;
  }
  return `${records.length}:${newest}`;
}

async function allRecords(backend: ArchiveBackend, signal?: AbortSignal) {
  const records: MatchRecord[] = [];
  const scan = await scanMatchLines(
    backend,
    (record) => records.push(record as unknown as MatchRecord),
    signal,
  );
  return { records, lines: scan.lines };
}

/** Last line per key, kept at the place of the key's first line. */
function lastPerKey(
  records: readonly MatchRecord[],
  keyOf: (record: MatchRecord) => string | null,
): MatchRecord[] {
  const kept = new Map<string, MatchRecord>();
  for (const record of records) {
    const key = keyOf(record);
    if (key !== null) kept.set(key, record);
  }
  return [...kept.values()];
}

async function infoOf(
  backend: ArchiveBackend,
  matches: readonly MatchRecord[],
  skipped: number,
): Promise<ArchiveInfo> {
  const file = await backend.info(MATCHES_FILE);
  const current = matches[0]?.patch;
  const effective =
    current === undefined ? 0 : matches.reduce((sum, record) => sum + patchWeight(record.patch, current), 0);
  return {
    bytes: file.bytes,
    path: file.path,
    matches: matches.length,
    withTimeline: matches.filter((record) => record.tl !== undefined).length,
    withRoster: matches.filter((record) => (record.roster ?? []).some((entry) => entry.pk !== undefined))
      .length,
    effective: Math.round(effective),
    skipped,
  };
}

// ---- readers ----

/** The owner's records (and those without owner), newest first; null when a clear got between. */
export async function loadArchiveSnapshot(owner: string): Promise<ArchiveSnapshot | null> {
  const lifecycle = currentArchiveLifecycle();
  if (lifecycle === null) return null;
  const backend = archiveBackend();
  const byId = new Map<string, MatchRecord>();
  const { lines, skipped } = await scanMatchLines(backend, (line) => {
    const record = line as unknown as MatchRecord;
    const recordOwner = ownerOf(record);
    if (recordOwner === "" || recordOwner === owner) byId.set(record.matchId, record);
  });
  const state = parseSyncState(await backend.read(STATE_FILE), owner);
  if (!lifecycle.stillCurrent()) return null;
  return { matches: newestFirst(byId.values()), state, rawLines: lines, skipped };
}

export async function loadArchiveBundle(owner: string, signal?: AbortSignal): Promise<ArchiveBundle> {
  const backend = archiveBackend();
  const all = new Map<string, MatchRecord>();
  const own = new Map<string, MatchRecord>();
  const ownerCounts: Record<string, number> = {};
  let syntheticCount = 0;
  const [scan, stateText] = await Promise.all([
    scanMatchLines(
      backend,
      (line) => {
        const record = line as unknown as MatchRecord;
        if (isDemoMatchId(record.matchId)) {
          syntheticCount += 1;
          return;
        }
        const recordOwner = ownerOf(record);
        if (recordOwner !== "") ownerCounts[recordOwner] = (ownerCounts[recordOwner] ?? 0) + 1;
        all.set(record.matchId, record);
        if (recordOwner === "" || owner === "" || recordOwner === owner) own.set(record.matchId, record);
      },
      signal,
    ),
    backend.read(STATE_FILE),
  ]);
  for (const [matchId, record] of own) all.set(matchId, record);
  const allMatches = newestFirst(all.values());
  const matches = owner === "" ? allMatches : newestFirst(own.values());
  return {
    snapshot: {
      matches,
      state: parseSyncState(stateText, owner),
      rawLines: scan.lines,
      skipped: scan.skipped,
    },
    allMatches,
    info: await infoOf(backend, matches, scan.skipped),
    ownerCounts,
    syntheticCount,
  };
}

export async function archiveInfo(owner: string): Promise<ArchiveInfo | null> {
  const snapshot = await loadArchiveSnapshot(owner);
  return snapshot === null ? null : infoOf(archiveBackend(), snapshot.matches, snapshot.skipped);
}

// ---- writers ----

type WriterBody<T> = (backend: ArchiveBackend, ticket: Ticket, lifecycle: CurrentLifecycle) => Promise<T>;

/** Lifecycle, ticket, queue; a stale lifecycle or generation yields `zero` without writing. */
async function archiveWriter<T>(zero: T, body: WriterBody<T>): Promise<T> {
  const lifecycle = currentArchiveLifecycle();
  if (lifecycle === null) return zero;
  try {
    return await withArchiveTicket((ticket, backend) =>
      queueArchiveWrite(async () => (lifecycle.stillCurrent() ? body(backend, ticket, lifecycle) : zero)),
    );
  } catch (error) {
    if (isStaleGenerationError(error)) return zero;
    throw error;
  }
}

export async function appendMatchRecords(records: readonly MatchRecord[]): Promise<void> {
  const kept = records.filter((record) => !isDemoMatchId(record.matchId));
  if (kept.length === 0) return;
  await archiveWriter(undefined, async (backend, ticket, lifecycle) => {
    if (lifecycle.stillCurrent()) await backend.append(MATCHES_FILE, recordLines(kept), ticket);
  });
}

type StateOutcome = "written" | "stale";

async function putSyncState(
  backend: ArchiveBackend,
  ticket: Ticket,
  lifecycle: CurrentLifecycle,
  change: (byOwner: Record<string, unknown>) => void,
): Promise<StateOutcome> {
  const byOwner = checkpointsOf(await backend.read(STATE_FILE));
  change(byOwner);
  if (!lifecycle.stillCurrent()) return "stale";
  await backend.write(STATE_FILE, stateFileText(byOwner), ticket);
  return "written";
}

/** Writes one account's checkpoint, keeping every other account's. */
export function writeSyncState(state: SyncState): Promise<StateOutcome> {
  return archiveWriter<StateOutcome>("stale", (backend, ticket, lifecycle) =>
    putSyncState(backend, ticket, lifecycle, (byOwner) => {
      byOwner[state.owner] = { ...state, v: 6 };
    }),
  );
}

async function rewriteMatches(
  backend: ArchiveBackend,
  ticket: Ticket,
  lifecycle: CurrentLifecycle,
  records: readonly MatchRecord[],
): Promise<boolean> {
  if (!lifecycle.stillCurrent()) return false;
  await backend.write(MATCHES_FILE, recordLines(records), ticket);
  return true;
}

/** One line per owner and match again, once appends have at least doubled the file. */
export async function compactMatches(records: readonly MatchRecord[], rawLines: number): Promise<boolean> {
  if (records.length === 0 || rawLines < 200 || rawLines < 2.2 * records.length) return false;
  return archiveWriter(false, async (backend, ticket, lifecycle) => {
    const kept = lastPerKey((await allRecords(backend)).records, ownerMatchKey);
    return kept.length > 0 && rewriteMatches(backend, ticket, lifecycle, kept);
  });
}

/** Records of a raw client account (before the real account was known) become the owner's. */
export function adoptOrphanMatches(owner: string, now: number = Date.now()): Promise<number> {
  return archiveWriter(0, async (backend, ticket, lifecycle) => {
    const { records } = await allRecords(backend);
    if (records.length === 0 || records.some((record) => ownerOf(record) === owner)) return 0;
    const owners = new Set(records.map(ownerOf).filter((id) => id !== ""));
    const [other] = [...owners];
    if (owners.size !== 1 || other === undefined) return 0;
    if (!other.startsWith("linked_") && !other.startsWith("lcu_")) return 0;
    const moved = lastPerKey(records, (record) => record.matchId).map((record) => ({ ...record, owner }));
    if (!(await rewriteMatches(backend, ticket, lifecycle, moved))) return 0;
    const state = await putSyncState(backend, ticket, lifecycle, (byOwner) => {
      byOwner[owner] = { ...defaultSyncState(owner), lastSyncAt: now };
    });
    return state === "written" ? moved.length : 0;
  });
}

/** Moves `from`'s records to `to`; a match `to` already has keeps only `to`'s line. */
export function moveOwnerMatches(from: string, to: string): Promise<number> {
  if (from === "" || to === "" || from === to) return Promise.resolve(0);
  return archiveWriter(0, async (backend, ticket, lifecycle) => {
    const { records } = await allRecords(backend);
    const fromIds = new Set(
      records.filter((record) => ownerOf(record) === from).map((record) => record.matchId),
    );
    if (fromIds.size === 0) return 0;
    const toIds = new Set(records.filter((record) => ownerOf(record) === to).map((record) => record.matchId));
    const rebuilt = lastPerKey(
      records.flatMap((record) => {
        if (ownerOf(record) !== from) return [record];
        return toIds.has(record.matchId) ? [] : [{ ...record, owner: to }];
      }),
      ownerMatchKey,
    );
    if (!(await rewriteMatches(backend, ticket, lifecycle, rebuilt))) return 0;
    try {
      await putSyncState(backend, ticket, lifecycle, (byOwner) => {
        delete byOwner[from];
      });
    } catch {
      // The records moved; a stale checkpoint of the old id only costs one fresh walk.
    }
    return fromIds.size;
  });
}

/** Removes demo records; the others keep one line per owner and match. */
export function purgeDemoMatches(): Promise<number> {
  return archiveWriter(0, async (backend, ticket, lifecycle) => {
    const { records } = await allRecords(backend);
    const demo = records.filter((record) => isDemoMatchId(record.matchId)).length;
    if (demo === 0) return 0;
    const kept = lastPerKey(
      records.filter((record) => !isDemoMatchId(record.matchId)),
      ownerMatchKey,
    );
    return (await rewriteMatches(backend, ticket, lifecycle, kept)) ? demo : 0;
  });
}

export interface ExportResult {
  status: "exported" | "cancelled";
  json: string;
  written: boolean;
}

function parseLines(text: string): MatchRecord[] {
  const records: MatchRecord[] = [];
  for (const line of text.split("\n")) {
    if (line.trim() === "") continue;
    try {
      const parsed: unknown = JSON.parse(line);
      if (matchRecordProblem(parsed) === null) records.push(parsed as MatchRecord);
    } catch {
      // Torn lines are skipped as every reader does.
    }
  }
  return records;
}

export function exportArchive(
  owner: string,
  options: { toFile?: boolean; now?: number } = {},
): Promise<ExportResult> {
  const cancelled: ExportResult = { status: "cancelled", json: "", written: false };
  return runArchiveBatch(async (write, context) => {
    const { backend } = context;
    const texts = backend.readAll
      ? await backend.readAll([MATCHES_FILE, STATE_FILE])
      : { [MATCHES_FILE]: await backend.read(MATCHES_FILE), [STATE_FILE]: await backend.read(STATE_FILE) };
    const mine = parseLines(texts[MATCHES_FILE] ?? "").filter((record) => {
      const recordOwner = ownerOf(record);
      return recordOwner === "" || recordOwner === owner;
    });
    const document: ArchiveExport = {
      format: "lumenvault-archive",
      v: 6,
      owner,
      exportedAt: options.now ?? Date.now(),
      matches: newestFirst(lastPerKey(mine, (record) => record.matchId)),
      state: parseSyncState(texts[STATE_FILE] ?? "", owner),
    };
    const json = JSON.stringify(document);
    if (options.toFile) {
      const outcome = await write((target, ticket) => target.write(EXPORT_FILE, json, ticket));
      return outcome === "written" ? { status: "exported", json, written: true } : cancelled;
    }
    return context.stillCurrent() ? { status: "exported", json, written: false } : cancelled;
  }, cancelled);
}
