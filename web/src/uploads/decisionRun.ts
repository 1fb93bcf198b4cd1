// One run of the match-decision channel: what it holds between rounds (the pending batches, the
// candidate cursor, the counts) and how it ends, with the matches it may still send protected.
import { removeKey } from "../storage/storageLike";
import { LEDGER_FAIL_CLOSED, type AckedIdBloom } from "./ackedIdBloom";
import { readDecisionList, writeList, type MatchDecisionBatch } from "./pendingBatches";
import type { UploadCandidate } from "./rowChannel";
import type { UploadEnv } from "./uploadEnv";
import type { UploadRunContext } from "./uploadExclusion";
import { DECISION_QUARANTINE_KEY, decisionPendingKey } from "./uploadKeys";
import { addReason, type SkipReason } from "./uploadResults";
import { matchDecisionBundle } from "./uploadRows";

export interface DecisionLedgers {
  ackedMeta: AckedIdBloom;
  ackedSynergy: AckedIdBloom;
  quarantinedMeta: AckedIdBloom;
  quarantinedSynergy: AckedIdBloom;
}

export interface DecisionCounts {
  matches: number;
  metaRows: number;
  compositions: number;
  rejectedBatches: number;
  quarantinedBatches: number;
  replays: number;
}

export interface DecisionResult extends DecisionCounts {
  reasons: Record<string, number>;
  protectedIds: Set<string>;
  remaining: number;
  skipped: SkipReason | null;
}

export interface DecisionRun {
  readonly candidates: readonly UploadCandidate[];
  readonly ledgers: DecisionLedgers;
  readonly context: UploadRunContext;
  readonly env: UploadEnv;
  /** The archive generation the run's batches are bound to. */
  readonly marker: string;
  readonly key: string;
  readonly reasons: Record<string, number>;
  readonly protectedIds: Set<string>;
  readonly counts: DecisionCounts;
  pending: MatchDecisionBatch[];
  /** The next candidate not yet looked at. */
  cursor: number;
}

export function openDecisionRun(
  candidates: readonly UploadCandidate[],
  ledgers: DecisionLedgers,
  context: UploadRunContext,
  env: UploadEnv,
): DecisionRun {
  const marker = context.archiveGeneration;
  const key = decisionPendingKey(marker);
  return {
    candidates,
    ledgers,
    context,
    env,
    marker,
    key,
    reasons: {},
    protectedIds: new Set(),
    counts: {
      matches: 0,
      metaRows: 0,
      compositions: 0,
      rejectedBatches: 0,
      quarantinedBatches: 0,
      replays: 0,
    },
    pending: readDecisionList(env.storage, key, marker) ?? [],
    cursor: 0,
  };
}

export const ackedInBoth = ({ ledgers }: DecisionRun, id: string) =>
  ledgers.ackedMeta.has(id) && ledgers.ackedSynergy.has(id);

export const isSettled = ({ ledgers }: DecisionRun, id: string) =>
  ledgers.ackedMeta.has(id) ||
  ledgers.ackedSynergy.has(id) ||
  ledgers.quarantinedMeta.has(id) ||
  ledgers.quarantinedSynergy.has(id);

export const saveRun = (run: DecisionRun) => writeList(run.env.storage, run.key, run.pending);

export function finishRun(run: DecisionRun, skipped: SkipReason | null): DecisionResult {
  const { candidates, protectedIds, ledgers } = run;
  for (const candidate of candidates.slice(run.cursor)) {
    if (matchDecisionBundle(candidate.record)) protectedIds.add(candidate.matchId);
  }
  const open = new Set(run.pending.flatMap((batch) => batch.matchIds).filter((id) => !ackedInBoth(run, id)));
  for (const id of protectedIds) {
    if (!ackedInBoth(run, id) && !ledgers.quarantinedMeta.has(id) && !ledgers.quarantinedSynergy.has(id))
      open.add(id);
  }
  return { ...run.counts, reasons: run.reasons, protectedIds, remaining: open.size, skipped };
}

export function stopFailClosed(run: DecisionRun): DecisionResult {
  run.ledgers.ackedMeta.failClosed();
  run.ledgers.ackedSynergy.failClosed();
  addReason(run.reasons, LEDGER_FAIL_CLOSED, 1);
  return finishRun(run, "transport-failed");
}

/**
 * Whether the run may go on. A run that lost its archive generation, or whose ledger went down,
 * marks every match it held as sent and drops its pending lists, so none is sent twice.
 */
export function runIsCurrent(run: DecisionRun): boolean {
  const { context, ledgers, env } = run;
  if (context.isCurrent()) return true;
  const ledgerDown = ledgers.ackedMeta.isFailClosed() || ledgers.ackedSynergy.isFailClosed();
  if (!context.archiveIsCurrent() || ledgerDown) {
    const stale = readDecisionList(env.storage, run.key, run.marker) ?? [];
    const ids = [...new Set([...run.pending, ...stale].flatMap((batch) => batch.matchIds))];
    if (!ledgers.ackedMeta.persist(ids)) ledgers.ackedMeta.failClosed();
    if (!ledgers.ackedSynergy.persist(ids)) ledgers.ackedSynergy.failClosed();
    removeKey(env.storage, run.key);
    removeKey(env.storage, DECISION_QUARANTINE_KEY);
  }
  return false;
}

export const anyLedgerClosed = ({ ledgers }: DecisionRun) =>
  [ledgers.ackedMeta, ledgers.ackedSynergy, ledgers.quarantinedMeta, ledgers.quarantinedSynergy].some(
    (ledger) => ledger.isFailClosed(),
  );

/** Drops the pending batches both ledgers already settled; false when the list could not be saved. */
export function dropSettledBatches(run: DecisionRun): boolean {
  const { quarantinedMeta, quarantinedSynergy } = run.ledgers;
  const kept = run.pending
    .filter((batch) => !batch.matchIds.every((id) => quarantinedMeta.has(id) && quarantinedSynergy.has(id)))
    .filter((batch) => !batch.matchIds.every((id) => ackedInBoth(run, id)));
  if (kept.length === run.pending.length) return true;
  run.pending = kept;
  return saveRun(run);
}
