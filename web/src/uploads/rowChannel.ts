// One row channel of an upload run (meta or synergy): pending batches first, then new batches of
// not yet shared matches, each stored before it is sent and kept until the service answers exactly.
import { removeKey, readText, writeText } from "../storage/storageLike";
import type { AckedIdBloom } from "./ackedIdBloom";
import { LEDGER_FAIL_CLOSED } from "./ackedIdBloom";
import {
  MAX_BATCH_ROWS,
  MAX_ROWS_TEXT,
  appendQuarantine,
  readPendingList,
  writeList,
  type PendingUploadBatch,
} from "./pendingBatches";
import { listKeys, type UploadEnv } from "./uploadEnv";
import type { UploadRunContext } from "./uploadExclusion";
import { ATTEMPTS_KEY } from "./uploadKeys";
import {
  addReason,
  readAnswer,
  tidyChannel,
  type PostFn,
  type SkipReason,
  type UploadChannelResult,
} from "./uploadResults";
import { newUploadToken } from "./uploadToken";

export const MAX_ROUNDS = 100;
export const ROUND_PAUSE_MS = 1_500;
/** Runs with an answer that was not exact before a batch is retired to quarantine. */
export const RETRY_LIMIT = 5;
export const RETRY_LIMIT_REASON = "local-retry-limit";

export interface UploadCandidate {
  matchId: string;
  record: unknown;
}

export interface RowChannel {
  pendingKey: string;
  quarantineKey: string;
  /** Key prefix of the quarantine ledger, whose keys an archive clear removes. */
  quarantinePrefix: string;
  acked: AckedIdBloom;
  quarantine: AckedIdBloom;
  candidates: readonly UploadCandidate[];
  rowsOf: (record: unknown) => unknown[];
  isRow: (row: unknown) => boolean;
  post: PostFn | null;
}

type Check = "ok" | "lost" | "cleared";

/** Removes every key of a ledger prefix (its chunks, manifest and flag). */
export function removeLedgerKeys(env: UploadEnv, prefix: string): boolean {
  const keys = listKeys(env.storage);
  if (keys === null) return false;
  for (const key of keys) if (key.startsWith(`${prefix}:`)) removeKey(env.storage, key);
  return true;
}

/** Runs counted per batch token; survives reloads under its own key. */
export function readAttempts(env: UploadEnv): Record<string, number> {
  try {
    const value: unknown = JSON.parse(readText(env.storage, ATTEMPTS_KEY) ?? "{}");
    if (typeof value !== "object" || value === null || Array.isArray(value)) return {};
    return Object.fromEntries(
      Object.entries(value).filter((entry): entry is [string, number] => Number.isInteger(entry[1])),
    );
  } catch {
    return {};
  }
}

function forgetAttempts(env: UploadEnv, tokens: readonly string[]): void {
  const attempts = readAttempts(env);
  if (!tokens.some((token) => token in attempts)) return;
  for (const token of tokens) delete attempts[token];
  writeText(env.storage, ATTEMPTS_KEY, JSON.stringify(attempts));
}

function parseRows(text: string, count: number, isRow: (row: unknown) => boolean): unknown[] | null {
  try {
    const rows: unknown = JSON.parse(text);
    return Array.isArray(rows) && rows.length === count && count <= MAX_BATCH_ROWS && rows.every(isRow)
      ? rows
      : null;
  } catch {
    return null;
  }
}

/** Either the channel's result, which ends the run, or the value to go on with. */
type Step<T> = { done: UploadChannelResult } | { go: T };
type NextBatch = { batch: PendingUploadBatch; rows: unknown[] } | "skip" | "none";

/** One channel's run: the pending list, what was batched and settled, and the counts it reports. */
class RowChannelRun {
  readonly reasons: Record<string, number> = {};
  pending: PendingUploadBatch[];
  sent = 0;
  stored: number | null = null;
  matches = 0;
  rejectedBatches = 0;
  quarantinedBatches = 0;
  replayedBatches = 0;
  readonly batched = new Set<string>();
  readonly settled = new Set<string>();
  cursor = 0;
  readonly tried = new Set<string>();
  private readonly attempted = new Set<string>();
  fullRejections = 0;
  rounds = 0;
  readonly byId: Map<string, unknown>;

  constructor(
    readonly channel: RowChannel,
    private readonly context: UploadRunContext,
    readonly env: UploadEnv,
  ) {
    this.pending = readPendingList(env.storage, channel.pendingKey) ?? [];
    this.byId = new Map(channel.candidates.map((candidate) => [candidate.matchId, candidate.record]));
  }

  /** The archive these batches came from is gone: their matches count as sent, never to go out. */
  private fold(): void {
    const { channel, env } = this;
    const stale = readPendingList(env.storage, channel.pendingKey) ?? [];
    const ids = [...new Set([...this.pending, ...stale].flatMap((batch) => batch.matchIds))];
    if (!channel.acked.persist(ids)) channel.acked.failClosed();
    removeKey(env.storage, channel.pendingKey);
    removeKey(env.storage, channel.quarantineKey);
    removeLedgerKeys(env, channel.quarantinePrefix);
  }

  check(): Check {
    if (this.context.isCurrent()) return "ok";
    // Only a changed archive generation discards pending work; a lost lease just stops.
    if (this.context.archiveIsCurrent()) return "lost";
    this.fold();
    return "cleared";
  }

  private remaining(): number {
    let open = 0;
    for (const id of this.batched) if (!this.settled.has(id)) open += 1;
    for (const candidate of this.channel.candidates.slice(this.cursor))
      if (!this.batched.has(candidate.matchId)) open += 1;
    return Math.max(0, open);
  }

  finish(skipped: SkipReason | null, left = this.remaining()): UploadChannelResult {
    return tidyChannel({
      sent: this.sent,
      stored: this.stored,
      matches: this.matches,
      remaining: left,
      rejectedBatches: this.rejectedBatches,
      quarantinedBatches: this.quarantinedBatches,
      replayedBatches: this.replayedBatches,
      reasons: this.reasons,
      skipped,
    });
  }

  outcome(): SkipReason | null {
    return this.batched.size === 0
      ? "no-rows"
      : this.matches === 0 && this.rejectedBatches > 0
        ? "rows-rejected"
        : null;
  }

  failLedger(): UploadChannelResult {
    this.channel.acked.failClosed();
    addReason(this.reasons, LEDGER_FAIL_CLOSED, 1);
    return this.finish("transport-failed");
  }

  stopped(state: Check): UploadChannelResult {
    return this.finish(state === "lost" ? "already-sent" : "no-rows", 0);
  }

  /** The run's end when the lease or the archive changed meanwhile, else null. */
  stillOn(): UploadChannelResult | null {
    const state = this.check();
    return state === "ok" ? null : this.stopped(state);
  }

  save(): boolean {
    return writeList(this.env.storage, this.channel.pendingKey, this.pending);
  }

  keep(next: PendingUploadBatch[]): void {
    if (next.length !== this.pending.length) {
      this.pending = next;
      this.save();
    }
  }

  untried(): PendingUploadBatch | undefined {
    return this.pending.find((batch) => !this.tried.has(batch.token));
  }

  /** Drops a batch that will not go out again and counts its matches as settled. */
  retire(batch: PendingUploadBatch): void {
    this.pending = this.pending.filter((entry) => entry.token !== batch.token);
    this.save();
    forgetAttempts(this.env, [batch.token]);
    for (const id of batch.matchIds) this.settled.add(id);
  }

  /** Counts one more run without an exact answer; at the limit the batch leaves for quarantine. */
  countAttempt(batch: PendingUploadBatch): boolean {
    if (this.attempted.has(batch.token)) return false;
    this.attempted.add(batch.token);
    const attempts = readAttempts(this.env);
    const count = (attempts[batch.token] ?? 0) + 1;
    if (count < RETRY_LIMIT) {
      attempts[batch.token] = count;
      writeText(this.env.storage, ATTEMPTS_KEY, JSON.stringify(attempts));
      return false;
    }
    if (!this.channel.quarantine.persist(batch.matchIds)) return false;
    this.retire(batch);
    addReason(this.reasons, RETRY_LIMIT_REASON, 1);
    this.quarantinedBatches += 1;
    return true;
  }
}

/** The checks before any batch: a current run, open ledgers, something to send and a transport. */
function openChannel(run: RowChannelRun): UploadChannelResult | null {
  const { acked, quarantine, candidates } = run.channel;
  const state = run.check();
  if (state !== "ok") return run.stopped(state);
  if (acked.isFailClosed() || quarantine.isFailClosed()) {
    acked.failClosed();
    addReason(run.reasons, LEDGER_FAIL_CLOSED, 1);
    return run.finish("transport-failed", candidates.length + run.pending.length);
  }
  run.keep(run.pending.filter((batch) => !batch.matchIds.every((id) => quarantine.has(id))));
  if (run.pending.length === 0 && candidates.length === 0) return run.finish("no-rows", 0);
  if (!run.channel.post) return run.finish("no-transport", candidates.length);
  run.keep(run.pending.filter((batch) => !batch.matchIds.every((id) => acked.has(id))));
  return null;
}

/** A stored batch's rows: kept as text, or rebuilt from the archive and checked against its hash. */
async function replayBatch(run: RowChannelRun, batch: PendingUploadBatch): Promise<Step<NextBatch>> {
  const { channel, env } = run;
  run.tried.add(batch.token);
  for (const id of batch.matchIds) run.batched.add(id);
  if (batch.rowsJson !== undefined) {
    const rows = parseRows(batch.rowsJson, batch.rowCount, channel.isRow);
    return rows ? { go: { batch, rows } } : { done: run.failLedger() };
  }
  const rebuilt = batch.matchIds.every((id) => run.byId.has(id))
    ? batch.matchIds.flatMap((id) => channel.rowsOf(run.byId.get(id)))
    : [];
  const hash = rebuilt.length === batch.rowCount ? await env.sha256(JSON.stringify(rebuilt)) : null;
  const ended = run.stillOn();
  if (ended) return { done: ended };
  if (hash === null || hash !== batch.rowsHash) {
    run.countAttempt(batch);
    return { go: "skip" };
  }
  return { go: { batch, rows: rebuilt } };
}

/** The next not yet shared matches whose rows fill one batch. */
function collectFresh(run: RowChannelRun): Step<{ ids: string[]; rows: unknown[] }> {
  const { channel } = run;
  const { acked, quarantine, candidates } = channel;
  const pendingIds = new Set(run.pending.flatMap((entry) => entry.matchIds));
  const ids: string[] = [];
  const rows: unknown[] = [];
  while (run.cursor < candidates.length) {
    const candidate = candidates[run.cursor] as UploadCandidate;
    const id = candidate.matchId;
    if (acked.has(id) || quarantine.has(id) || pendingIds.has(id)) {
      run.cursor += 1;
      continue;
    }
    const own = channel.rowsOf(candidate.record);
    if (own.length === 0) {
      run.cursor += 1;
      continue;
    }
    if (own.length > MAX_BATCH_ROWS || !own.every(channel.isRow)) return { done: run.failLedger() };
    if (rows.length > 0 && rows.length + own.length > MAX_BATCH_ROWS) break;
    run.cursor += 1;
    ids.push(id);
    rows.push(...own);
    if (rows.length >= MAX_BATCH_ROWS) break;
  }
  return { go: { ids, rows } };
}

/** A new batch of fresh matches, stored in the pending list before it is sent. */
async function freshBatch(run: RowChannelRun): Promise<Step<NextBatch>> {
  const collected = collectFresh(run);
  if ("done" in collected) return collected;
  const { ids, rows } = collected.go;
  if (ids.length === 0) return { go: run.untried() ? "skip" : "none" };
  const token = newUploadToken();
  const text = JSON.stringify(rows);
  const hash = text.length > MAX_ROWS_TEXT ? await run.env.sha256(text) : null;
  if (text.length > MAX_ROWS_TEXT && hash === null) return { done: run.finish("transport-failed") };
  const batch: PendingUploadBatch = {
    version: 1,
    token,
    matchIds: ids,
    rowCount: rows.length,
    ...(hash === null ? { rowsJson: text } : { rowsHash: hash }),
  };
  run.tried.add(token);
  for (const id of ids) run.batched.add(id);
  run.pending = [...run.pending, batch];
  if (!run.save()) return { done: run.finish("transport-failed") };
  const ended = run.stillOn();
  return ended ? { done: ended } : { go: { batch, rows } };
}

/** A refused batch goes to quarantine with its hash, when the quarantine ledger takes it. */
async function settleRefused(
  run: RowChannelRun,
  current: PendingUploadBatch,
  rows: unknown[],
  status: 400 | 409,
): Promise<void> {
  const { channel, env } = run;
  const rowText = current.rowsJson ?? (rows ? JSON.stringify(rows) : null);
  run.rejectedBatches += 1;
  addReason(run.reasons, `http-${status}`, current.rowCount);
  if (!channel.quarantine.persist(current.matchIds)) return;
  const rowsHash = current.rowsHash ?? (rowText !== null ? await env.sha256(rowText) : null);
  appendQuarantine(env.storage, channel.quarantineKey, {
    version: 1,
    token: current.token,
    rowCount: current.rowCount,
    status,
    error: `http-${status}`,
    quarantinedAt: env.now(),
    ...(rowsHash ? { rowsHash } : {}),
  });
  run.retire(current);
  run.quarantinedBatches += 1;
}

/**
 * An answer that did not store every row: its reasons are counted, the batch is kept as a hash
 * for the next run, and two full rejections in a row end the run.
 */
async function settleInexact(
  run: RowChannelRun,
  current: PendingUploadBatch,
  value: Record<string, unknown>,
): Promise<UploadChannelResult | null> {
  run.rejectedBatches += 1;
  const given = value.reasons;
  if (typeof given === "object" && given !== null) {
    for (const [reason, count] of Object.entries(given)) {
      if (typeof count === "number" && Number.isFinite(count)) addReason(run.reasons, reason, count);
    }
  }
  const fully = typeof value.rejected === "number" && value.rejected >= current.rowCount;
  run.fullRejections = fully ? run.fullRejections + 1 : 0;
  if (current.rowsJson !== undefined) {
    const rowsHash = await run.env.sha256(current.rowsJson);
    const ended = run.stillOn();
    if (ended) return ended;
    if (rowsHash !== null) {
      run.pending = run.pending.map((entry) =>
        entry.token === current.token
          ? {
              version: 1,
              token: entry.token,
              matchIds: entry.matchIds,
              rowCount: entry.rowCount,
              rowsHash,
            }
          : entry,
      );
      run.save();
    }
  }
  run.countAttempt(current);
  return run.fullRejections >= 2 ? run.finish("transport-failed") : null;
}

/** An exact answer: the matches join the acknowledged ledger and the batch leaves the pending list. */
function settleExact(run: RowChannelRun, current: PendingUploadBatch, value: Record<string, unknown>): void {
  const { acked } = run.channel;
  run.fullRejections = 0;
  if (value.replayed === true) run.replayedBatches += 1;
  const fresh = current.matchIds.filter((id) => !acked.has(id));
  if (acked.persist(current.matchIds)) {
    run.pending = run.pending.filter((entry) => entry.token !== current.token);
    run.save();
    forgetAttempts(run.env, [current.token]);
    run.matches += fresh.length;
    for (const id of current.matchIds) run.settled.add(id);
  }
  run.sent += current.rowCount;
  if (typeof value.stored === "number") run.stored = (run.stored ?? 0) + value.stored;
}

/** Posts one batch and settles the answer; the channel's result when the run ends here. */
async function sendBatch(
  run: RowChannelRun,
  current: PendingUploadBatch,
  rows: unknown[],
): Promise<UploadChannelResult | null> {
  const answer = await readAnswer(() => (run.channel.post as PostFn)(rows, current.token));
  const ended = run.stillOn();
  if (ended) return ended;
  if (answer.kind === "none") return run.finish("transport-failed");
  if (answer.kind === "refused") {
    await settleRefused(run, current, rows, answer.status);
    return null;
  }
  const value = answer.value;
  const exact = value.stored === current.rowCount && value.rejected === 0;
  if (!exact) return settleInexact(run, current, value);
  settleExact(run, current, value);
  return null;
}

export async function runRowChannel(
  channel: RowChannel,
  context: UploadRunContext,
  env: UploadEnv,
): Promise<UploadChannelResult> {
  const run = new RowChannelRun(channel, context, env);
  const refused = openChannel(run);
  if (refused) return refused;
  while (run.rounds < MAX_ROUNDS) {
    if (run.cursor >= channel.candidates.length && !run.untried()) break;
    if (run.rounds > 0) {
      await env.sleep(ROUND_PAUSE_MS);
      const ended = run.stillOn();
      if (ended) return ended;
    }
    const pendingBatch = run.untried();
    const next = pendingBatch ? await replayBatch(run, pendingBatch) : await freshBatch(run);
    if ("done" in next) return next.done;
    if (next.go === "skip") continue;
    if (next.go === "none") break;
    run.rounds += 1;
    const ended = await sendBatch(run, next.go.batch, next.go.rows);
    if (ended) return ended;
  }
  return run.finish(run.outcome());
}
