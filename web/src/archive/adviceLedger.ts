// The advice ledger: what the draft advice recommended in a lobby, settled later against the
// match the player actually played.
import { isArchiveBusyError } from "../api/stores";
import { archiveBackend } from "./backends";
import { ADVICE_FILE } from "./files";
import { onArchiveReset, readJsonLines, runArchiveBatch } from "./front";
import { currentArchiveLifecycle, lifecycleKey } from "./lifecycle";
import { loadLedger, type LedgerLoad } from "./ledgerLoad";
import type { AdviceRecord, MatchRecord } from "./recordTypes";

export const SETTLE_BEFORE_MS = 120_000;
export const SETTLE_AFTER_MS = 1_800_000;
export const UNMATCHED_AFTER_MS = 86_400_000;
const BUSY_RETRY_MS = 750;
const BUSY_TRIES = 3;
const SEEN_KEPT = 50;

const isAdvice = (row: Record<string, unknown>) =>
  typeof row.lobbySessionId === "string" && row.lobbySessionId !== "";

/** Last line per lobby session, newest first. */
function latestRecords(rows: Record<string, unknown>[]): AdviceRecord[] {
  const bySession = new Map<string, AdviceRecord>();
  for (const row of rows)
    if (isAdvice(row)) bySession.set(row.lobbySessionId as string, row as unknown as AdviceRecord);
  return [...bySession.values()].sort((a, b) => (b.recordedAt ?? 0) - (a.recordedAt ?? 0));
}

// Lobby sessions already in the ledger, per lifecycle: a repeated record skips the read.
let seen: { lifecycleKey: string; ids: string[] } | null = null;
onArchiveReset(() => {
  seen = null;
});

function rememberSeen(lifecycleKey: string, id: string): void {
  if (seen?.lifecycleKey !== lifecycleKey) seen = { lifecycleKey, ids: [] };
  if (seen.ids.includes(id)) return;
  seen.ids.push(id);
  if (seen.ids.length > SEEN_KEPT) seen.ids.shift();
}

/** Whether this window already recorded the lobby in the current archive lifecycle. */
export function wasAdviceRecorded(lobbySessionId: string, currentKey?: string): boolean {
  const key = currentKey ?? currentLifecycleKey();
  return key !== null && seen?.lifecycleKey === key && seen.ids.includes(lobbySessionId);
}

function currentLifecycleKey(): string | null {
  const lifecycle = currentArchiveLifecycle();
  return lifecycle === null ? null : lifecycleKey(lifecycle);
}

export async function readAdvice(owner?: string): Promise<AdviceRecord[]> {
  try {
    const records = latestRecords(await readJsonLines(archiveBackend(), ADVICE_FILE));
    return owner === undefined ? records : records.filter((record) => record.owner === owner);
  } catch (error) {
    console.warn("[advice] defter okunamadı:", error);
    return [];
  }
}

export async function readAdviceGuarded(owner?: string): Promise<AdviceRecord[] | null> {
  const lifecycle = currentArchiveLifecycle();
  if (lifecycle === null) return null;
  const records = await readAdvice(owner);
  return lifecycle.stillCurrent() ? records : null;
}

export function loadAdvice(
  load: Omit<LedgerLoad<AdviceRecord>, "read"> & {
    owner: string | null;
    read: () => Promise<AdviceRecord[] | null>;
  },
): Promise<void> {
  if (!load.owner) {
    load.drop();
    return Promise.resolve();
  }
  return loadLedger(load, "[advice] defter okunamadı:");
}

export interface RecordAdviceOptions {
  sleep?: (ms: number, signal?: AbortSignal) => Promise<void>;
  signal?: AbortSignal;
}

export function abortableSleep(ms: number, signal?: AbortSignal): Promise<void> {
  return new Promise((resolve) => {
    if (signal?.aborted) return resolve();
    const timer = setTimeout(done, ms);
    function done() {
      clearTimeout(timer);
      signal?.removeEventListener("abort", done);
      resolve();
    }
    signal?.addEventListener("abort", done, { once: true });
  });
}

/** Appends the lobby's advice once; false when it is already there or the archive was cleared. */
export async function recordAdvice(
  record: AdviceRecord,
  options: RecordAdviceOptions = {},
): Promise<boolean> {
  if (!record.lobbySessionId || !record.owner) return false;
  const sleep = options.sleep ?? abortableSleep;
  for (let attempt = 1; ; attempt += 1) {
    try {
      return await runArchiveBatch(async (write, context) => {
        if (seen?.lifecycleKey === context.lifecycleKey && seen.ids.includes(record.lobbySessionId))
          return false;
        const present = (await readJsonLines(context.backend, ADVICE_FILE)).some(
          (row) => row.lobbySessionId === record.lobbySessionId,
        );
        if (present) {
          rememberSeen(context.lifecycleKey, record.lobbySessionId);
          return false;
        }
        const outcome = await write((backend, ticket) =>
          backend.append(ADVICE_FILE, `${JSON.stringify(record)}\n`, ticket),
        );
        if (outcome === "written") rememberSeen(context.lifecycleKey, record.lobbySessionId);
        return outcome === "written";
      }, false);
    } catch (error) {
      if (!isArchiveBusyError(error) || attempt >= BUSY_TRIES || options.signal?.aborted) throw error;
      await sleep(BUSY_RETRY_MS, options.signal);
    }
  }
}

/** Pending advice of the owner matched to the played match; old unmatched advice closed. */
export function settleAdvice(
  matches: readonly MatchRecord[],
  owner: string,
  now: number = Date.now(),
): Promise<number> {
  return runArchiveBatch(async (write, context) => {
    const records = latestRecords(await readJsonLines(context.backend, ADVICE_FILE));
    const taken = new Set(
      records.filter((record) => record.outcome === "matched").map((record) => record.matchId),
    );
    const own = matches.filter((match) => match.owner === owner || !match.owner);
    const changed: AdviceRecord[] = [];
    // Newest lobby first: of two lobbies with the same champion the later one played the match.
    const pending = records.filter((record) => record.owner === owner && record.outcome === "pending");
    for (const record of pending) {
      const candidates = own.filter(
        (match) =>
          match.champion === record.chosenChampionName &&
          !taken.has(match.matchId) &&
          match.ts >= record.recordedAt - SETTLE_BEFORE_MS &&
          match.ts <= record.recordedAt + SETTLE_AFTER_MS,
      );
      const best = candidates.sort(
        (a, b) => Math.abs(a.ts - record.recordedAt) - Math.abs(b.ts - record.recordedAt),
      )[0];
      if (best) {
        taken.add(best.matchId);
        changed.push({
          ...record,
          outcome: "matched",
          matchId: best.matchId,
          win: best.win,
          playedTopPick: record.recommendedPicks?.[0]?.champion === record.chosenChampion,
        });
      } else if (now - record.recordedAt > UNMATCHED_AFTER_MS) {
        changed.push({ ...record, outcome: "unmatched" });
      }
    }
    if (changed.length === 0) return 0;
    const lines = changed.map((record) => `${JSON.stringify(record)}\n`).join("");
    const outcome = await write((backend, ticket) => backend.append(ADVICE_FILE, lines, ticket));
    return outcome === "written" ? changed.length : 0;
  }, 0);
}

/** The name the history pages and the archive hook know the settling by. */
export const reconcileAdvice = settleAdvice;
