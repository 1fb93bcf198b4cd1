// The match-decision channel's batches: the next one to send (a pending one not yet tried this run,
// else a new one of the next candidates), and what a refused or accepted batch changes.
import {
  MAX_BUNDLES_TEXT,
  MAX_DECISION_MATCHES,
  appendQuarantine,
  parseBundles,
  type MatchDecisionBatch,
} from "./pendingBatches";
import type { UploadCandidate } from "./rowChannel";
import { ackedInBoth, isSettled, runIsCurrent, saveRun, type DecisionRun } from "./decisionRun";
import { DECISION_QUARANTINE_KEY } from "./uploadKeys";
import { newUploadToken } from "./uploadToken";
import { matchDecisionBundle } from "./uploadRows";

export type NextBatch =
  | { kind: "batch"; batch: MatchDecisionBatch; bundles: unknown[] }
  | { kind: "exhausted" | "fail-closed" | "transport-failed" | "already-sent" };

const isCount = (value: unknown) => Number.isInteger(value) && (value as number) >= 0;

function newBatch(marker: string, token: string, ids: string[], bundlesJson: string): MatchDecisionBatch {
  return {
    version: 1,
    archiveMarker: marker,
    localToken: token,
    matchIds: ids,
    bundleCount: ids.length,
    metaRowCount: ids.length * 10,
    bundlesJson,
  };
}

/** The next candidates' bundles, up to one batch, each match protected from the row channels. */
function takeFreshBundles(run: DecisionRun): { ids: string[]; fresh: unknown[] } {
  const pendingIds = new Set(run.pending.flatMap((entry) => entry.matchIds));
  const ids: string[] = [];
  const fresh: unknown[] = [];
  while (run.cursor < run.candidates.length && ids.length < MAX_DECISION_MATCHES) {
    const candidate = run.candidates[run.cursor] as UploadCandidate;
    run.cursor += 1;
    const id = candidate.matchId;
    if (isSettled(run, id) || pendingIds.has(id)) continue;
    const bundle = matchDecisionBundle(candidate.record);
    if (!bundle) continue;
    run.protectedIds.add(id);
    ids.push(id);
    fresh.push(bundle);
  }
  return { ids, fresh };
}

/** A new batch of the next candidates, stored as pending before it is sent. */
function freshBatch(run: DecisionRun): NextBatch {
  const { ids, fresh } = takeFreshBundles(run);
  if (ids.length === 0) return { kind: "exhausted" };
  const text = JSON.stringify(fresh);
  const token = newUploadToken();
  if (ids.some((id) => text.includes(id) || token.includes(id))) return { kind: "fail-closed" };
  if (text.length > MAX_BUNDLES_TEXT) return { kind: "transport-failed" };
  const batch = newBatch(run.marker, token, ids, text);
  run.pending = [...run.pending, batch];
  if (!saveRun(run)) return { kind: "transport-failed" };
  if (!runIsCurrent(run)) return { kind: "already-sent" };
  return { kind: "batch", batch, bundles: fresh };
}

export function nextBatch(run: DecisionRun, tried: ReadonlySet<string>): NextBatch {
  const batch = run.pending.find((entry) => !tried.has(entry.localToken));
  if (!batch) return freshBatch(run);
  const bundles = parseBundles(batch.bundlesJson, batch.bundleCount);
  return bundles ? { kind: "batch", batch, bundles } : { kind: "fail-closed" };
}

/** Puts each match of a refused batch in a batch of its own, so the one bad match can be found. */
export function splitRefusedBatch(
  run: DecisionRun,
  sending: MatchDecisionBatch,
  bundles: unknown[],
): boolean {
  const singles = bundles.map((bundle, index) =>
    newBatch(run.marker, newUploadToken(), [sending.matchIds[index] as string], JSON.stringify([bundle])),
  );
  run.pending = run.pending.flatMap((entry) => (entry.localToken === sending.localToken ? singles : [entry]));
  return saveRun(run);
}

/** Quarantines a refused single match; false when a ledger or the list could not be written. */
export function quarantineBatch(run: DecisionRun, sending: MatchDecisionBatch, status: 400 | 409): boolean {
  const { quarantinedMeta, quarantinedSynergy } = run.ledgers;
  const ok =
    quarantinedMeta.persist(sending.matchIds) &&
    quarantinedSynergy.persist(sending.matchIds) &&
    appendQuarantine(run.env.storage, DECISION_QUARANTINE_KEY, {
      version: 1,
      token: sending.localToken,
      rowCount: sending.metaRowCount,
      status,
      error: `http-${status}`,
      quarantinedAt: run.env.now(),
    });
  run.pending = run.pending.filter((entry) => entry.localToken !== sending.localToken);
  return ok && saveRun(run);
}

/** Whether the service's answer accounts for exactly the batch sent. */
export function isExactAck(value: Record<string, unknown>, sending: MatchDecisionBatch): boolean {
  const count = sending.bundleCount;
  return (
    value.ok === true &&
    value.rejected === 0 &&
    value.matches === count &&
    value.compositions === count &&
    value.metaRows === sending.metaRowCount &&
    isCount(value.replays) &&
    (value.replays as number) <= count
  );
}

/** Counts an accepted batch and marks its matches sent; false when a ledger or the list could not be written. */
export function settleAcked(
  run: DecisionRun,
  sending: MatchDecisionBatch,
  value: Record<string, unknown>,
): boolean {
  const { counts, ledgers } = run;
  counts.metaRows += value.metaRows as number;
  counts.compositions += value.compositions as number;
  counts.replays += value.replays as number;
  const fresh = sending.matchIds.filter((id) => !ackedInBoth(run, id));
  if (!ledgers.ackedMeta.persist(sending.matchIds) || !ledgers.ackedSynergy.persist(sending.matchIds))
    return false;
  run.pending = run.pending.filter((entry) => entry.localToken !== sending.localToken);
  if (!saveRun(run)) return false;
  counts.matches += fresh.length;
  return true;
}
