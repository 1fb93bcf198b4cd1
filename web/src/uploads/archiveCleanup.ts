// The upload clean-up after an archive clear, in the page that cleared: nothing that was pending
// is ever sent (its matches count as acknowledged), quarantine and leases start empty, and the
// binding moves to the new archive generation. It never throws; damage fails ledgers closed for
// good, an unfinished clear only until a clear finishes.
import { readText, removeKey, writeText } from "../storage/storageLike";
import {
  AckedIdBloom,
  closeUntilCleared,
  markFailClosed,
  readExactIdList,
  reopenAfterClear,
} from "./ackedIdBloom";
import { readDecisionList, readPendingList } from "./pendingBatches";
import { hasControlChar } from "./rowRules";
import { removeLedgerKeys } from "./rowChannel";
import { listKeys, pageUploadEnv, type UploadEnv } from "./uploadEnv";
import { archiveMarker, bumpClearCount, isStoredMarker } from "./uploadExclusion";
import {
  ATTEMPTS_KEY,
  BINDING_KEY,
  DECISION_PENDING_KEY,
  DECISION_QUARANTINE_KEY,
  LEASE_PREFIX,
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
import { newUploadToken } from "./uploadToken";

export function onArchiveCleared(env: UploadEnv = pageUploadEnv()): void {
  try {
    cleanUp(env);
  } catch {
    failBothClosed(env);
  }
}

function failBothClosed(env: UploadEnv): void {
  markFailClosed(META_ACKED_PREFIX, env.storage);
  markFailClosed(SYNERGY_ACKED_PREFIX, env.storage);
}

function cleanUp(env: UploadEnv): void {
  const storage = env.storage;
  const lifecycle = env.lifecycle();
  const marker = archiveMarker(lifecycle);
  // A readable lifecycle means the clear is finished: ledgers an unfinished one closed reopen.
  if (marker !== null)
    for (const prefix of [META_ACKED_PREFIX, SYNERGY_ACKED_PREFIX]) reopenAfterClear(prefix, storage);
  const oldValue = readText(storage, BINDING_KEY);
  const generationChanged = marker !== null && marker !== oldValue;
  bumpClearCount();

  const clearing = `clearing:${newUploadToken()}`;
  writeText(storage, BINDING_KEY, clearing);
  let clearingWritten = readText(storage, BINDING_KEY) === clearing;

  for (const key of [META_QUARANTINE_KEY, SYNERGY_QUARANTINE_KEY, DECISION_QUARANTINE_KEY, ATTEMPTS_KEY])
    removeKey(storage, key);
  const listed =
    removeLedgerKeys(env, META_QUARANTINE_PREFIX) && removeLedgerKeys(env, SYNERGY_QUARANTINE_PREFIX);
  for (const key of listKeys(storage) ?? []) if (key.startsWith(LEASE_PREFIX)) removeKey(storage, key);
  if (!clearingWritten) {
    writeText(storage, BINDING_KEY, clearing);
    clearingWritten = readText(storage, BINDING_KEY) === clearing;
    if (!clearingWritten) failBothClosed(env);
  }

  // Match-decision lists of every generation.
  const keys = listKeys(storage);
  if (keys === null || !listed) failBothClosed(env);
  const lists = new Set(
    (keys ?? []).filter((key) => key === DECISION_PENDING_KEY || key.startsWith(`${DECISION_PENDING_KEY}:`)),
  );
  if (isStoredMarker(oldValue)) lists.add(decisionPendingKey(oldValue));
  if (!generationChanged && marker !== null) lists.add(decisionPendingKey(marker));
  // Another window may already have started the new generation's list.
  if (clearingWritten && generationChanged && marker !== null) lists.delete(decisionPendingKey(marker));

  const ids = new Set<string>();
  const doomed: string[] = [];
  for (const key of lists) {
    const listMarker = key === DECISION_PENDING_KEY ? "" : key.slice(DECISION_PENDING_KEY.length + 1);
    if (
      key !== DECISION_PENDING_KEY &&
      (listMarker === "" || listMarker.length > 96 || hasControlChar(listMarker))
    ) {
      failBothClosed(env);
      removeKey(storage, key);
      continue;
    }
    if (readText(storage, key) === null) continue;
    const batches = readDecisionList(storage, key, listMarker);
    if (batches === null) failBothClosed(env);
    for (const batch of batches ?? []) for (const id of batch.matchIds) ids.add(id);
    doomed.push(key);
  }
  const ackedMeta = new AckedIdBloom(META_ACKED_PREFIX, [], META_ACKED_PREFIX, storage);
  const ackedSynergy = new AckedIdBloom(SYNERGY_ACKED_PREFIX, [], SYNERGY_ACKED_PREFIX, storage);
  if (!ackedMeta.persist([...ids])) markFailClosed(META_ACKED_PREFIX, storage);
  if (!ackedSynergy.persist([...ids])) markFailClosed(SYNERGY_ACKED_PREFIX, storage);
  for (const key of doomed) {
    removeKey(storage, key);
    if (readText(storage, key) !== null) failBothClosed(env);
  }

  foldChannel(env, META_ACKED_PREFIX, META_PENDING_KEY, [META_ACKED_IDS_KEY, OLDER_META_SENT_IDS_KEY]);
  foldChannel(env, SYNERGY_ACKED_PREFIX, SYNERGY_PENDING_KEY, [SYNERGY_ACKED_IDS_KEY]);
  removeKey(env.session, SESSION_SENT_KEY);

  const lifecycleNow = env.lifecycle();
  if (clearingWritten && marker !== null && lifecycleNow !== null && lifecycle?.stillCurrent()) {
    writeText(storage, BINDING_KEY, marker);
    if (readText(storage, BINDING_KEY) !== marker || !lifecycle.stillCurrent()) failBothClosed(env);
  } else if (clearingWritten) {
    // The clear is unfinished (its delete failed, or another began): uploads wait for the clear
    // that finishes it, and no longer.
    closeUntilCleared(META_ACKED_PREFIX, storage);
    closeUntilCleared(SYNERGY_ACKED_PREFIX, storage);
  } else {
    failBothClosed(env);
  }
}

/** A channel's pending and exact ids go into its hashed ledger; the lists themselves go away. */
function foldChannel(env: UploadEnv, prefix: string, pendingKey: string, exactKeys: readonly string[]): void {
  const storage = env.storage;
  const pending = readPendingList(storage, pendingKey);
  const exact: string[] = [];
  let damaged = pending === null;
  for (const key of exactKeys) {
    const text = readText(storage, key);
    const list = readExactIdList(key, null, storage);
    if (text !== null && list.length === 0 && text.trim() !== "[]") damaged = true;
    exact.push(...list);
  }
  const ledger = new AckedIdBloom(prefix, [], prefix, storage);
  if (damaged || ledger.isFailClosed()) markFailClosed(prefix, storage);
  else if (!ledger.persist([...new Set([...(pending ?? []).flatMap((batch) => batch.matchIds), ...exact])]))
    markFailClosed(prefix, storage);
  for (const key of [pendingKey, ...exactKeys]) {
    removeKey(storage, key);
    if (readText(storage, key) !== null) markFailClosed(prefix, storage);
  }
}
