// One anonymous upload run over the archive's matches: match decisions first, then meta rows and
// team compositions, inside the cross-window exclusion and bound to the archive generation.
import { readText, writeText } from "../storage/storageLike";
import { AckedIdBloom, LEDGER_FAIL_CLOSED, readExactIdList } from "./ackedIdBloom";
import { runDecisionChannel } from "./decisionChannel";
import type { DecisionResult } from "./decisionRun";
import { readDecisionList, readPendingList } from "./pendingBatches";
import { runRowChannel, type UploadCandidate } from "./rowChannel";
import { isAnonMetaRow, isTeamComposition, isUploadMatchId } from "./rowRules";
import { pageUploadEnv, type UploadEnv } from "./uploadEnv";
import { withUploadExclusion, type UploadRunContext } from "./uploadExclusion";
import {
  META_ACKED_IDS_KEY,
  META_ACKED_PREFIX,
  META_PENDING_KEY,
  META_QUARANTINE_KEY,
  META_QUARANTINE_PREFIX,
  OLDER_META_SENT_IDS_KEY,
  SESSION_SENT_KEY,
  SYNERGY_ACKED_IDS_KEY,
  SYNERGY_ACKED_PREFIX,
  SYNERGY_PENDING_KEY,
  SYNERGY_QUARANTINE_KEY,
  SYNERGY_QUARANTINE_PREFIX,
  decisionPendingKey,
} from "./uploadKeys";
import {
  emptyChannel,
  mergeChannels,
  tidyChannel,
  zeroRun,
  type PostFn,
  type SkipReason,
  type UploadChannelResult,
  type UploadRunResult,
} from "./uploadResults";
import { anonMetaRows, teamComposition } from "./uploadRows";

export const RUN_SPACING_MS = 600_000;

export interface UploadRunOptions {
  env?: UploadEnv;
  /** Completed item ids, for the first item of rows without a line-up. */
  completedItems?: readonly number[];
}

/** The archive's records with a match id, newest first, one per match id. */
function uniqueNewestFirst(records: readonly unknown[]): UploadCandidate[] {
  const withIds = records
    .map((record) => ({
      record,
      id: (record as { matchId?: unknown } | null)?.matchId,
      ts: (record as { ts?: unknown } | null)?.ts,
    }))
    .filter((entry): entry is { record: unknown; id: string; ts: unknown } => isUploadMatchId(entry.id));
  withIds.sort((a, b) => (typeof b.ts === "number" ? b.ts : 0) - (typeof a.ts === "number" ? a.ts : 0));
  const seen = new Set<string>();
  const out: UploadCandidate[] = [];
  for (const entry of withIds) {
    if (seen.has(entry.id)) continue;
    seen.add(entry.id);
    out.push({ matchId: entry.id, record: entry.record });
  }
  return out;
}

function decisionShaped(result: DecisionResult): { meta: UploadChannelResult; synergy: UploadChannelResult } {
  const shape = (sent: number): UploadChannelResult =>
    tidyChannel({
      sent,
      stored: null,
      matches: result.matches,
      remaining: result.remaining,
      rejectedBatches: result.rejectedBatches,
      quarantinedBatches: result.quarantinedBatches,
      replayedMatches: result.replays,
      reasons: { ...result.reasons },
      skipped: result.skipped,
    });
  return { meta: shape(result.metaRows), synergy: shape(result.compositions) };
}

async function runInside(
  candidates: UploadCandidate[],
  post: { meta: PostFn | null; synergy: PostFn | null; decisions: PostFn | null },
  completedItems: readonly number[],
  context: UploadRunContext,
  env: UploadEnv,
): Promise<UploadRunResult> {
  const lastRun = Number(readText(env.session, SESSION_SENT_KEY));
  if (
    (Number.isFinite(lastRun) && lastRun > 0 && env.now() - lastRun < RUN_SPACING_MS) ||
    !context.isCurrent()
  )
    return zeroRun("already-sent");
  const storage = env.storage;
  const ackedMeta = new AckedIdBloom(
    META_ACKED_PREFIX,
    readExactIdList(META_ACKED_IDS_KEY, META_ACKED_PREFIX, storage),
    META_ACKED_PREFIX,
    storage,
  );
  const olderSent = new Set(readExactIdList(OLDER_META_SENT_IDS_KEY, META_ACKED_PREFIX, storage));
  const ackedSynergy = new AckedIdBloom(
    SYNERGY_ACKED_PREFIX,
    readExactIdList(SYNERGY_ACKED_IDS_KEY, SYNERGY_ACKED_PREFIX, storage),
    SYNERGY_ACKED_PREFIX,
    storage,
  );
  const quarantinedMeta = new AckedIdBloom(META_QUARANTINE_PREFIX, [], META_ACKED_PREFIX, storage);
  const quarantinedSynergy = new AckedIdBloom(SYNERGY_QUARANTINE_PREFIX, [], SYNERGY_ACKED_PREFIX, storage);

  const metaList = readPendingList(storage, META_PENDING_KEY);
  const synergyList = readPendingList(storage, SYNERGY_PENDING_KEY);
  if (metaList === null) ackedMeta.failClosed();
  if (synergyList === null) ackedSynergy.failClosed();
  const decisionList = readDecisionList(
    storage,
    decisionPendingKey(context.archiveGeneration),
    context.archiveGeneration,
  );
  if (decisionList === null) {
    ackedMeta.failClosed();
    ackedSynergy.failClosed();
  }
  const metaPending = (metaList?.length ?? 0) > 0;
  const synergyPending = (synergyList?.length ?? 0) > 0;
  const decisionsPending = (decisionList?.length ?? 0) > 0;
  for (const ledger of [ackedMeta, ackedSynergy, quarantinedMeta, quarantinedSynergy]) ledger.ensureManifest();
  // Each channel fails closed alone: a damaged meta ledger must not stop synergy uploads.
  const metaDown = ackedMeta.isFailClosed() || quarantinedMeta.isFailClosed();
  const synergyDown = ackedSynergy.isFailClosed() || quarantinedSynergy.isFailClosed();
  const failed = metaDown || synergyDown;

  const knownToMeta = (id: string) => ackedMeta.has(id) || olderSent.has(id) || quarantinedMeta.has(id);
  const knownToSynergy = (id: string) => ackedSynergy.has(id) || quarantinedSynergy.has(id);
  const decisionCandidates =
    post.decisions && !metaPending && !synergyPending && !failed
      ? candidates.filter((c) => !knownToMeta(c.matchId) && !knownToSynergy(c.matchId))
      : [];
  const anyNew = candidates.some((c) => !knownToMeta(c.matchId) || !knownToSynergy(c.matchId));
  if (!anyNew && !metaPending && !synergyPending && !decisionsPending && !failed) return zeroRun("no-rows");
  writeText(env.session, SESSION_SENT_KEY, String(env.now()));

  let decision: DecisionResult | null = null;
  if (post.decisions && !failed && (decisionCandidates.length > 0 || decisionsPending)) {
    decision = await runDecisionChannel(
      decisionCandidates,
      post.decisions,
      { ackedMeta, ackedSynergy, quarantinedMeta, quarantinedSynergy },
      context,
      env,
    );
  }
  const shaped = decision ? decisionShaped(decision) : null;
  const protectedIds = new Set(decision?.protectedIds ?? []);
  for (const batch of readDecisionList(
    storage,
    decisionPendingKey(context.archiveGeneration),
    context.archiveGeneration,
  ) ?? [])
    for (const id of batch.matchIds) protectedIds.add(id);

  const metaCandidates = candidates.filter((c) => !protectedIds.has(c.matchId) && !knownToMeta(c.matchId));
  const synergyCandidates = candidates.filter(
    (c) => !protectedIds.has(c.matchId) && !knownToSynergy(c.matchId),
  );
  const closedChannel = (remaining: number) =>
    tidyChannel({ ...emptyChannel("transport-failed", remaining), reasons: { [LEDGER_FAIL_CLOSED]: 1 } });

  const metaOwn = metaDown
    ? closedChannel(metaCandidates.length)
    : await runRowChannel(
        {
          pendingKey: META_PENDING_KEY,
          quarantineKey: META_QUARANTINE_KEY,
          quarantinePrefix: META_QUARANTINE_PREFIX,
          acked: ackedMeta,
          quarantine: quarantinedMeta,
          candidates: metaCandidates,
          rowsOf: (record) => anonMetaRows([record], completedItems).rows,
          isRow: isAnonMetaRow,
          post: post.meta,
        },
        context,
        env,
      );
  const synergyOwn = synergyDown
    ? closedChannel(synergyCandidates.length)
    : await runRowChannel(
        {
          pendingKey: SYNERGY_PENDING_KEY,
          quarantineKey: SYNERGY_QUARANTINE_KEY,
          quarantinePrefix: SYNERGY_QUARANTINE_PREFIX,
          acked: ackedSynergy,
          quarantine: quarantinedSynergy,
          candidates: synergyCandidates,
          rowsOf: (record) => {
            const composition = teamComposition(record);
            return composition ? [composition] : [];
          },
          isRow: isTeamComposition,
          post: post.synergy,
        },
        context,
        env,
      );
  const meta = shaped ? mergeChannels(shaped.meta, metaOwn) : metaOwn;
  const synergy = shaped ? mergeChannels(shaped.synergy, synergyOwn) : synergyOwn;
  const either = (reason: SkipReason) => meta.skipped === reason || synergy.skipped === reason;
  let skipped: SkipReason | null;
  if (either("transport-failed")) skipped = "transport-failed";
  else if (meta.matches > 0 || synergy.matches > 0) skipped = null;
  else if (either("rows-rejected")) skipped = "rows-rejected";
  else if (either("already-sent")) skipped = "already-sent";
  else skipped = "no-rows";
  return {
    sent: meta.sent,
    stored: meta.stored,
    matches: meta.matches,
    remaining: meta.remaining,
    compositions: synergy.sent,
    meta,
    synergy,
    skipped,
  };
}

/**
 * Sends the archive's not yet shared matches. With sharing off or no upload function the run
 * answers at once; otherwise only one window runs at a time and the others answer "already-sent".
 */
export async function runAnonymousUpload(
  records: readonly unknown[],
  sharingAllowed: boolean,
  postMeta: PostFn | null,
  postSynergy: PostFn | null,
  postDecisions: PostFn | null,
  options: UploadRunOptions = {},
): Promise<UploadRunResult> {
  if (!sharingAllowed) return zeroRun("opt-out");
  if (!postMeta && !postSynergy && !postDecisions) return zeroRun("no-transport");
  const env = options.env ?? pageUploadEnv();
  const candidates = uniqueNewestFirst(records);
  return withUploadExclusion(
    zeroRun("already-sent"),
    (context) =>
      runInside(
        candidates,
        { meta: postMeta, synergy: postSynergy, decisions: postDecisions },
        options.completedItems ?? [],
        context,
        env,
      ),
    env,
  );
}
