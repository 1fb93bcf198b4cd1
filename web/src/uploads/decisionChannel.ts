// The match-decision channel: whole matches (line-ups plus all ten builds) in batches of up to 20,
// bound to one archive generation. Matches it may still send are protected from the row channels.
import { removeKey } from "../storage/storageLike";
import { LEDGER_FAIL_CLOSED, type AckedIdBloom } from "./ackedIdBloom";
import {
  MAX_BUNDLES_TEXT,
  MAX_DECISION_MATCHES,
  appendQuarantine,
  parseBundles,
  readDecisionList,
  writeList,
  type MatchDecisionBatch,
} from "./pendingBatches";
import { MAX_ROUNDS, ROUND_PAUSE_MS, type UploadCandidate } from "./rowChannel";
import type { UploadEnv } from "./uploadEnv";
import type { UploadRunContext } from "./uploadExclusion";
import { DECISION_QUARANTINE_KEY, decisionPendingKey } from "./uploadKeys";
import { addReason, readAnswer, type PostFn, type SkipReason } from "./uploadResults";
import { newUploadToken } from "./uploadToken";
import { matchDecisionBundle } from "./uploadRows";

export interface DecisionLedgers {
  ackedMeta: AckedIdBloom;
  ackedSynergy: AckedIdBloom;
  quarantinedMeta: AckedIdBloom;
  quarantinedSynergy: AckedIdBloom;
}

export interface DecisionResult {
  matches: number;
  metaRows: number;
  compositions: number;
  rejectedBatches: number;
  quarantinedBatches: number;
  replays: number;
  reasons: Record<string, number>;
  protectedIds: Set<string>;
  remaining: number;
  skipped: SkipReason | null;
}

export const INVALID_DECISION_ACK = "invalid-match-decision-ack";

const isCount = (value: unknown) => Number.isInteger(value) && (value as number) >= 0;

export async function runDecisionChannel(
  candidates: readonly UploadCandidate[],
  post: PostFn,
  ledgers: DecisionLedgers,
  context: UploadRunContext,
  env: UploadEnv,
): Promise<DecisionResult> {
  const { ackedMeta, ackedSynergy, quarantinedMeta, quarantinedSynergy } = ledgers;
  const marker = context.archiveGeneration;
  const key = decisionPendingKey(marker);
  const reasons: Record<string, number> = {};
  const protectedIds = new Set<string>();
  let pending: MatchDecisionBatch[] = readDecisionList(env.storage, key, marker) ?? [];
  let matches = 0;
  let metaRows = 0;
  let compositions = 0;
  let rejectedBatches = 0;
  let quarantinedBatches = 0;
  let replays = 0;
  let cursor = 0;

  const inBoth = (id: string) => ackedMeta.has(id) && ackedSynergy.has(id);
  const failBoth = () => {
    ackedMeta.failClosed();
    ackedSynergy.failClosed();
  };
  const finish = (skipped: SkipReason | null): DecisionResult => {
    for (const candidate of candidates.slice(cursor)) {
      if (matchDecisionBundle(candidate.record)) protectedIds.add(candidate.matchId);
    }
    const open = new Set(pending.flatMap((batch) => batch.matchIds).filter((id) => !inBoth(id)));
    for (const id of protectedIds) {
      if (!inBoth(id) && !quarantinedMeta.has(id) && !quarantinedSynergy.has(id)) open.add(id);
    }
    return {
      matches,
      metaRows,
      compositions,
      rejectedBatches,
      quarantinedBatches,
      replays,
      reasons,
      protectedIds,
      remaining: open.size,
      skipped,
    };
  };
  const stopFailClosed = () => {
    failBoth();
    addReason(reasons, LEDGER_FAIL_CLOSED, 1);
    return finish("transport-failed");
  };
  const current = (): boolean => {
    if (context.isCurrent()) return true;
    const ledgerDown = ackedMeta.isFailClosed() || ackedSynergy.isFailClosed();
    if (!context.archiveIsCurrent() || ledgerDown) {
      const stale = readDecisionList(env.storage, key, marker) ?? [];
      const ids = [...new Set([...pending, ...stale].flatMap((batch) => batch.matchIds))];
      if (!ackedMeta.persist(ids)) ackedMeta.failClosed();
      if (!ackedSynergy.persist(ids)) ackedSynergy.failClosed();
      removeKey(env.storage, key);
      removeKey(env.storage, DECISION_QUARANTINE_KEY);
    }
    return false;
  };
  const save = () => writeList(env.storage, key, pending);

  if (!current()) return finish("already-sent");
  if ([ackedMeta, ackedSynergy, quarantinedMeta, quarantinedSynergy].some((ledger) => ledger.isFailClosed())) {
    // The damaged ledger is already closed; the other channel keeps its own.
    addReason(reasons, LEDGER_FAIL_CLOSED, 1);
    return finish("transport-failed");
  }
  const kept = pending
    .filter((batch) => !batch.matchIds.every((id) => quarantinedMeta.has(id) && quarantinedSynergy.has(id)))
    .filter((batch) => !batch.matchIds.every(inBoth));
  if (kept.length !== pending.length) {
    pending = kept;
    if (!save()) return finish("transport-failed");
  }
  if (pending.length === 0 && candidates.length === 0) return finish("no-rows");

  const tried = new Set<string>();
  let rounds = 0;
  let anyBatch = false;
  while (rounds < MAX_ROUNDS) {
    if (rounds > 0) {
      await env.sleep(ROUND_PAUSE_MS);
      if (!current()) return finish("already-sent");
    }
    let batch = pending.find((entry) => !tried.has(entry.localToken));
    let bundles: unknown[] | null;
    if (batch) {
      bundles = parseBundles(batch.bundlesJson, batch.bundleCount);
      if (!bundles) return stopFailClosed();
    } else {
      const pendingIds = new Set(pending.flatMap((entry) => entry.matchIds));
      const ids: string[] = [];
      const fresh: unknown[] = [];
      while (cursor < candidates.length && ids.length < MAX_DECISION_MATCHES) {
        const candidate = candidates[cursor] as UploadCandidate;
        cursor += 1;
        const id = candidate.matchId;
        if (
          ackedMeta.has(id) ||
          ackedSynergy.has(id) ||
          quarantinedMeta.has(id) ||
          quarantinedSynergy.has(id)
        )
          continue;
        if (pendingIds.has(id)) continue;
        const bundle = matchDecisionBundle(candidate.record);
        if (!bundle) continue;
        protectedIds.add(id);
        ids.push(id);
        fresh.push(bundle);
      }
      if (ids.length === 0) break;
      const text = JSON.stringify(fresh);
      const token = newUploadToken();
      if (ids.some((id) => text.includes(id) || token.includes(id))) return stopFailClosed();
      if (text.length > MAX_BUNDLES_TEXT) return finish("transport-failed");
      batch = {
        version: 1,
        archiveMarker: marker,
        localToken: token,
        matchIds: ids,
        bundleCount: ids.length,
        metaRowCount: ids.length * 10,
        bundlesJson: text,
      };
      pending = [...pending, batch];
      if (!save()) return finish("transport-failed");
      if (!current()) return finish("already-sent");
      bundles = fresh;
    }
    anyBatch = true;
    tried.add(batch.localToken);
    rounds += 1;
    const sending = batch;
    const answer = await readAnswer(() => post(bundles as unknown[]));
    if (!current()) return finish("already-sent");
    if (answer.kind === "none") return finish("transport-failed");
    if (answer.kind === "refused") {
      rejectedBatches += 1;
      addReason(reasons, `http-${answer.status}`, sending.bundleCount);
      if (sending.bundleCount > 1) {
        // Split so the one bad match can be found and quarantined alone.
        const singles = (bundles as unknown[]).map((bundle, index) => ({
          version: 1 as const,
          archiveMarker: marker,
          localToken: newUploadToken(),
          matchIds: [sending.matchIds[index] as string],
          bundleCount: 1,
          metaRowCount: 10,
          bundlesJson: JSON.stringify([bundle]),
        }));
        pending = pending.flatMap((entry) => (entry.localToken === sending.localToken ? singles : [entry]));
        if (!save()) return finish("transport-failed");
        continue;
      }
      const ok =
        quarantinedMeta.persist(sending.matchIds) &&
        quarantinedSynergy.persist(sending.matchIds) &&
        appendQuarantine(env.storage, DECISION_QUARANTINE_KEY, {
          version: 1,
          token: sending.localToken,
          rowCount: sending.metaRowCount,
          status: answer.status,
          error: `http-${answer.status}`,
          quarantinedAt: env.now(),
        });
      pending = pending.filter((entry) => entry.localToken !== sending.localToken);
      if (!ok || !save()) return finish("transport-failed");
      quarantinedBatches += 1;
      continue;
    }
    const value = answer.value;
    const count = sending.bundleCount;
    const exact =
      value.ok === true &&
      value.rejected === 0 &&
      value.matches === count &&
      value.compositions === count &&
      value.metaRows === sending.metaRowCount &&
      isCount(value.replays) &&
      (value.replays as number) <= count;
    if (!exact) {
      addReason(reasons, INVALID_DECISION_ACK, 1);
      return finish("transport-failed");
    }
    metaRows += value.metaRows as number;
    compositions += value.compositions as number;
    replays += value.replays as number;
    const fresh = sending.matchIds.filter((id) => !inBoth(id));
    if (!ackedMeta.persist(sending.matchIds) || !ackedSynergy.persist(sending.matchIds))
      return finish("transport-failed");
    pending = pending.filter((entry) => entry.localToken !== sending.localToken);
    if (!save()) return finish("transport-failed");
    matches += fresh.length;
  }
  if (!anyBatch) return finish("no-rows");
  return finish(matches === 0 && rejectedBatches > 0 ? "rows-rejected" : null);
}
