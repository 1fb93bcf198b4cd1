// The match-decision channel: whole matches (line-ups plus all ten builds) in batches of up to 20,
// bound to one archive generation. Matches it may still send are protected from the row channels.
import { LEDGER_FAIL_CLOSED } from "./ackedIdBloom";
import { isExactAck, nextBatch, quarantineBatch, settleAcked, splitRefusedBatch } from "./decisionBatches";
import {
  anyLedgerClosed,
  dropSettledBatches,
  finishRun,
  openDecisionRun,
  runIsCurrent,
  stopFailClosed,
  type DecisionLedgers,
  type DecisionResult,
  type DecisionRun,
} from "./decisionRun";
import { MAX_ROUNDS, ROUND_PAUSE_MS, type UploadCandidate } from "./rowChannel";
import type { UploadEnv } from "./uploadEnv";
import type { UploadRunContext } from "./uploadExclusion";
import { addReason, readAnswer, type PostFn } from "./uploadResults";

export const INVALID_DECISION_ACK = "invalid-match-decision-ack";

/** Checks the run may start; its early end when it may not, else null. */
function openingStop(run: DecisionRun): DecisionResult | null {
  if (!runIsCurrent(run)) return finishRun(run, "already-sent");
  if (anyLedgerClosed(run)) {
    // The damaged ledger is already closed; the other channel keeps its own.
    addReason(run.reasons, LEDGER_FAIL_CLOSED, 1);
    return finishRun(run, "transport-failed");
  }
  if (!dropSettledBatches(run)) return finishRun(run, "transport-failed");
  if (run.pending.length === 0 && run.candidates.length === 0) return finishRun(run, "no-rows");
  return null;
}

export async function runDecisionChannel(
  candidates: readonly UploadCandidate[],
  post: PostFn,
  ledgers: DecisionLedgers,
  context: UploadRunContext,
  env: UploadEnv,
): Promise<DecisionResult> {
  const run = openDecisionRun(candidates, ledgers, context, env);
  const stop = openingStop(run);
  if (stop) return stop;

  const tried = new Set<string>();
  let rounds = 0;
  let anyBatch = false;
  while (rounds < MAX_ROUNDS) {
    if (rounds > 0) {
      await env.sleep(ROUND_PAUSE_MS);
      if (!runIsCurrent(run)) return finishRun(run, "already-sent");
    }
    const next = nextBatch(run, tried);
    if (next.kind === "exhausted") break;
    if (next.kind === "fail-closed") return stopFailClosed(run);
    if (next.kind !== "batch") return finishRun(run, next.kind);
    const { batch: sending, bundles } = next;
    anyBatch = true;
    tried.add(sending.localToken);
    rounds += 1;
    const answer = await readAnswer(() => post(bundles));
    if (!runIsCurrent(run)) return finishRun(run, "already-sent");
    if (answer.kind === "none") return finishRun(run, "transport-failed");
    if (answer.kind === "refused") {
      run.counts.rejectedBatches += 1;
      addReason(run.reasons, `http-${answer.status}`, sending.bundleCount);
      if (sending.bundleCount > 1) {
        if (!splitRefusedBatch(run, sending, bundles)) return finishRun(run, "transport-failed");
        continue;
      }
      if (!quarantineBatch(run, sending, answer.status)) return finishRun(run, "transport-failed");
      run.counts.quarantinedBatches += 1;
      continue;
    }
    if (!isExactAck(answer.value, sending)) {
      addReason(run.reasons, INVALID_DECISION_ACK, 1);
      return finishRun(run, "transport-failed");
    }
    if (!settleAcked(run, sending, answer.value)) return finishRun(run, "transport-failed");
  }
  if (!anyBatch) return finishRun(run, "no-rows");
  const { matches, rejectedBatches } = run.counts;
  return finishRun(run, matches === 0 && rejectedBatches > 0 ? "rows-rejected" : null);
}
