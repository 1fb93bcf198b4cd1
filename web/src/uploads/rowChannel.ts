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

export async function runRowChannel(
  channel: RowChannel,
  context: UploadRunContext,
  env: UploadEnv,
): Promise<UploadChannelResult> {
  const { acked, quarantine, candidates } = channel;
  const reasons: Record<string, number> = {};
  let pending: PendingUploadBatch[] = readPendingList(env.storage, channel.pendingKey) ?? [];
  let sent = 0;
  let stored: number | null = null;
  let matches = 0;
  let rejectedBatches = 0;
  let quarantinedBatches = 0;
  let replayedBatches = 0;
  const batched = new Set<string>();
  const settled = new Set<string>();
  let cursor = 0;

  const fold = () => {
    // The archive these batches came from is gone: their matches count as sent, never to go out.
    const stale = readPendingList(env.storage, channel.pendingKey) ?? [];
    const ids = [...new Set([...pending, ...stale].flatMap((batch) => batch.matchIds))];
    if (!acked.persist(ids)) acked.failClosed();
    removeKey(env.storage, channel.pendingKey);
    removeKey(env.storage, channel.quarantineKey);
    removeLedgerKeys(env, channel.quarantinePrefix);
  };
  const check = (): Check => {
    if (context.isCurrent()) return "ok";
    // Only a changed archive generation discards pending work; a lost lease just stops.
    if (context.archiveIsCurrent()) return "lost";
    fold();
    return "cleared";
  };
  const remaining = () => {
    let open = 0;
    for (const id of batched) if (!settled.has(id)) open += 1;
    for (const candidate of candidates.slice(cursor)) if (!batched.has(candidate.matchId)) open += 1;
    return Math.max(0, open);
  };
  const finish = (skipped: SkipReason | null, left = remaining()): UploadChannelResult =>
    tidyChannel({
      sent,
      stored,
      matches,
      remaining: left,
      rejectedBatches,
      quarantinedBatches,
      replayedBatches,
      reasons,
      skipped,
    });
  const outcome = () =>
    batched.size === 0 ? "no-rows" : matches === 0 && rejectedBatches > 0 ? "rows-rejected" : null;
  const failLedger = () => {
    acked.failClosed();
    addReason(reasons, LEDGER_FAIL_CLOSED, 1);
    return finish("transport-failed");
  };
  const stopped = (state: Check) => finish(state === "lost" ? "already-sent" : "no-rows", 0);

  let state = check();
  if (state !== "ok") return stopped(state);
  if (acked.isFailClosed() || quarantine.isFailClosed()) {
    acked.failClosed();
    addReason(reasons, LEDGER_FAIL_CLOSED, 1);
    return finish("transport-failed", candidates.length + pending.length);
  }
  const save = () => writeList(env.storage, channel.pendingKey, pending);
  const keep = (next: PendingUploadBatch[]) => {
    if (next.length !== pending.length) {
      pending = next;
      save();
    }
  };
  keep(pending.filter((batch) => !batch.matchIds.every((id) => quarantine.has(id))));
  if (pending.length === 0 && candidates.length === 0) return finish("no-rows", 0);
  if (!channel.post) return finish("no-transport", candidates.length);
  keep(pending.filter((batch) => !batch.matchIds.every((id) => acked.has(id))));

  const byId = new Map(candidates.map((candidate) => [candidate.matchId, candidate.record]));
  const tried = new Set<string>();
  const attempted = new Set<string>();
  let fullRejections = 0;
  let rounds = 0;

  // Counts one more run without an exact answer; at the limit the batch leaves for quarantine.
  const countAttempt = (batch: PendingUploadBatch): boolean => {
    if (attempted.has(batch.token)) return false;
    attempted.add(batch.token);
    const attempts = readAttempts(env);
    const count = (attempts[batch.token] ?? 0) + 1;
    if (count < RETRY_LIMIT) {
      attempts[batch.token] = count;
      writeText(env.storage, ATTEMPTS_KEY, JSON.stringify(attempts));
      return false;
    }
    if (!quarantine.persist(batch.matchIds)) return false;
    pending = pending.filter((entry) => entry.token !== batch.token);
    save();
    forgetAttempts(env, [batch.token]);
    addReason(reasons, RETRY_LIMIT_REASON, 1);
    quarantinedBatches += 1;
    for (const id of batch.matchIds) settled.add(id);
    return true;
  };

  while (rounds < MAX_ROUNDS) {
    const untried = () => pending.find((batch) => !tried.has(batch.token));
    if (cursor >= candidates.length && !untried()) break;
    if (rounds > 0) {
      await env.sleep(ROUND_PAUSE_MS);
      if ((state = check()) !== "ok") return stopped(state);
    }
    let batch = untried();
    let rows: unknown[] | null = null;
    if (batch) {
      tried.add(batch.token);
      for (const id of batch.matchIds) batched.add(id);
      if (batch.rowsJson !== undefined) {
        rows = parseRows(batch.rowsJson, batch.rowCount, channel.isRow);
        if (!rows) return failLedger();
      } else {
        const rebuilt = batch.matchIds.every((id) => byId.has(id))
          ? batch.matchIds.flatMap((id) => channel.rowsOf(byId.get(id)))
          : [];
        const hash = rebuilt.length === batch.rowCount ? await env.sha256(JSON.stringify(rebuilt)) : null;
        if ((state = check()) !== "ok") return stopped(state);
        if (hash === null || hash !== batch.rowsHash) {
          countAttempt(batch);
          continue;
        }
        rows = rebuilt;
      }
    } else {
      const pendingIds = new Set(pending.flatMap((entry) => entry.matchIds));
      const ids: string[] = [];
      const fresh: unknown[] = [];
      while (cursor < candidates.length) {
        const candidate = candidates[cursor] as UploadCandidate;
        const id = candidate.matchId;
        if (acked.has(id) || quarantine.has(id) || pendingIds.has(id)) {
          cursor += 1;
          continue;
        }
        const own = channel.rowsOf(candidate.record);
        if (own.length === 0) {
          cursor += 1;
          continue;
        }
        if (own.length > MAX_BATCH_ROWS || !own.every(channel.isRow)) return failLedger();
        if (fresh.length > 0 && fresh.length + own.length > MAX_BATCH_ROWS) break;
        cursor += 1;
        ids.push(id);
        fresh.push(...own);
        if (fresh.length >= MAX_BATCH_ROWS) break;
      }
      if (ids.length === 0) {
        if (untried()) continue;
        break;
      }
      const token = newUploadToken();
      const text = JSON.stringify(fresh);
      const hash = text.length > MAX_ROWS_TEXT ? await env.sha256(text) : null;
      if (text.length > MAX_ROWS_TEXT && hash === null) return finish("transport-failed");
      batch = {
        version: 1,
        token,
        matchIds: ids,
        rowCount: fresh.length,
        ...(hash === null ? { rowsJson: text } : { rowsHash: hash }),
      };
      tried.add(token);
      for (const id of ids) batched.add(id);
      pending = [...pending, batch];
      if (!save()) return finish("transport-failed");
      if ((state = check()) !== "ok") return stopped(state);
      rows = fresh;
    }
    rounds += 1;
    const current = batch;
    const answer = await readAnswer(() => (channel.post as PostFn)(rows as unknown[], current.token));
    if ((state = check()) !== "ok") return stopped(state);
    if (answer.kind === "none") return finish("transport-failed");
    const rowText = current.rowsJson ?? (rows ? JSON.stringify(rows) : null);
    if (answer.kind === "refused") {
      rejectedBatches += 1;
      addReason(reasons, `http-${answer.status}`, current.rowCount);
      if (quarantine.persist(current.matchIds)) {
        const rowsHash = current.rowsHash ?? (rowText !== null ? await env.sha256(rowText) : null);
        appendQuarantine(env.storage, channel.quarantineKey, {
          version: 1,
          token: current.token,
          rowCount: current.rowCount,
          status: answer.status,
          error: `http-${answer.status}`,
          quarantinedAt: env.now(),
          ...(rowsHash ? { rowsHash } : {}),
        });
        pending = pending.filter((entry) => entry.token !== current.token);
        save();
        forgetAttempts(env, [current.token]);
        quarantinedBatches += 1;
        for (const id of current.matchIds) settled.add(id);
      }
      continue;
    }
    const value = answer.value;
    const exact = value.stored === current.rowCount && value.rejected === 0;
    if (!exact) {
      rejectedBatches += 1;
      const given = value.reasons;
      if (typeof given === "object" && given !== null) {
        for (const [reason, count] of Object.entries(given)) {
          if (typeof count === "number" && Number.isFinite(count)) addReason(reasons, reason, count);
        }
      }
      const fully = typeof value.rejected === "number" && value.rejected >= current.rowCount;
      fullRejections = fully ? fullRejections + 1 : 0;
      if (current.rowsJson !== undefined) {
        const rowsHash = await env.sha256(current.rowsJson);
        if ((state = check()) !== "ok") return stopped(state);
        if (rowsHash !== null) {
          pending = pending.map((entry) =>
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
          save();
        }
      }
      countAttempt(current);
      if (fullRejections >= 2) return finish("transport-failed");
      continue;
    }
    fullRejections = 0;
    if (value.replayed === true) replayedBatches += 1;
    const fresh = current.matchIds.filter((id) => !acked.has(id));
    if (acked.persist(current.matchIds)) {
      pending = pending.filter((entry) => entry.token !== current.token);
      save();
      forgetAttempts(env, [current.token]);
      matches += fresh.length;
      for (const id of current.matchIds) settled.add(id);
    }
    sent += current.rowCount;
    if (typeof value.stored === "number") stored = (stored ?? 0) + value.stored;
  }
  return finish(outcome());
}
