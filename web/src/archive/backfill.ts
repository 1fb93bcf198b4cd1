// The match sync: fills the archive from the League client's recent games and the statistics
// service, walks back through the account's history, adds timelines and upgrades older records,
// all within a request budget at a paced rate, and keeps the account's checkpoint.
import { errorText } from "../api/invoke";
import { abortableSleep } from "./adviceLedger";
import { recordsFromClientHistory } from "./clientRecord";
import { epochHandle } from "./lifecycle";
import { buildMatchRecord } from "./matchRecord";
import {
  appendMatchRecords,
  compactMatches,
  loadArchiveSnapshot,
  newestFirst,
  writeSyncState,
} from "./matchStore";
import type { MatchRecord, SyncState } from "./recordTypes";
import { TIMELINE_LEFT_OUT_QUEUES } from "./recordTypes";
import { SKIPPED_KEPT } from "./syncState";
import { enrichRoster, timelineForOwner } from "./timeline";

/** `sent` is called when the request leaves, after the provider's own work before it. */
export interface BackfillProvider {
  getRecentMatchIds(puuid: string, count: number, start?: number, sent?: () => void): Promise<unknown>;
  getMatch(matchId: string, sent?: () => void): Promise<unknown>;
  getMatchTimeline(matchId: string, sent?: () => void): Promise<unknown>;
}

type ProviderCall = (sent: () => void) => Promise<unknown>;

export interface SyncClock {
  now(): number;
  sleep(ms: number, signal?: AbortSignal): Promise<void>;
}

export type BackfillPhase = "idle" | "lcu" | "forward" | "deep" | "timeline" | "upgrade" | "done";
export type BackfillStop = "complete" | "cancelled" | "budget" | "rate-limit" | "auth" | "error";

export interface BackfillProgress {
  phase: BackfillPhase;
  indexed: number;
  withTimeline: number;
  withRoster: number;
  added: number;
  requestsUsed: number;
  requestBudget: number;
  exhausted: boolean;
}

export interface BackfillResult extends BackfillProgress {
  stop: BackfillStop;
  message: string;
}

export interface BackfillOptions {
  provider: BackfillProvider;
  puuid: string;
  requestBudget?: number;
  minIntervalMs?: number;
  timelineBudget?: number;
  upgradeBudget?: number;
  fetchLcuHistory?: () => Promise<unknown>;
  onProgress?: (progress: BackfillProgress) => void;
  signal?: AbortSignal;
  clock?: SyncClock;
}

export const PAGE_SIZE = 100;
const LONGEST_HONOURED_WAIT_S = 30;
const AUTH_STRIKES = 3;
const FLUSH_EVERY = 10;

export const realClock: SyncClock = { now: () => Date.now(), sleep: abortableSleep };

class SyncStop extends Error {
  constructor(
    readonly kind: Exclude<BackfillStop, "complete" | "error">,
    message: string,
    readonly retryAfter: number | null = null,
  ) {
    super(message);
  }
}

export const AUTH_MESSAGE = "Riot anahtarı geçersiz/süresi dolmuş — sonra devam edilecek.";

/** The status of a failed request: its own field, else "(NNN)" at the end of its message. */
export function statusOf(error: unknown): number | null {
  const status = (error as { status?: unknown } | null)?.status;
  if (typeof status === "number") return status;
  const match = /\((\d{3})\)\s*$/.exec(errorText(error));
  return match ? Number(match[1]) : null;
}

function mapFailure(error: unknown): SyncStop | null {
  const status = statusOf(error);
  if (status === 429) {
    const given = (error as { retryAfterSeconds?: unknown } | null)?.retryAfterSeconds;
    const seconds = typeof given === "number" && given > 0 ? given : null;
    const message =
      seconds === null
        ? "Riot istek limiti — sonra devam edilecek."
        : `Riot istek limiti — ${seconds} sn sonra devam edilecek.`;
    return new SyncStop("rate-limit", message, seconds);
  }
  if (status === 401 || status === 403) return new SyncStop("auth", AUTH_MESSAGE);
  return null;
}

const idsOf = (answer: unknown): string[] =>
  Array.isArray(answer) ? answer.filter((id): id is string => typeof id === "string" && id !== "") : [];

const hasPerks = (record: MatchRecord) => (record.roster ?? []).some((entry) => entry.pk !== undefined);
const hasSpells = (record: MatchRecord) => (record.roster ?? []).some((entry) => entry.sp !== undefined);
const rosterMissing = (record: MatchRecord) => !record.roster || record.roster.length === 0;
const needsUpgrade = (record: MatchRecord) =>
  rosterMissing(record) || !hasPerks(record) || !hasSpells(record) || record.stats === undefined;

type ItemOutcome = { ok: true; value: unknown } | { ok: false; permanent: boolean };

export async function backfillMatches(options: BackfillOptions): Promise<BackfillResult> {
  const { provider, puuid, signal } = options;
  const clock = options.clock ?? realClock;
  const budget = options.requestBudget ?? 1500;
  const minInterval = options.minIntervalMs ?? 1300;
  const epoch = epochHandle();
  const progress: BackfillProgress = {
    phase: "idle",
    indexed: 0,
    withTimeline: 0,
    withRoster: 0,
    added: 0,
    requestsUsed: 0,
    requestBudget: budget,
    exhausted: false,
  };
  const known = new Map<string, MatchRecord>();
  const buffer: MatchRecord[] = [];
  // Permanent failures are kept in the checkpoint; passing ones only for this run.
  let skipped = new Set<string>();
  const skippedThisRun = new Set<string>();
  let state: SyncState | null = null;
  let rawLines = 0;
  let lastRequestAt: number | null = null;
  let waitedForRateLimit = false;
  let authStrikes = 0;
  let probed = false;

  const report = (phase?: BackfillPhase) => {
    if (phase) progress.phase = phase;
    const records = [...known.values()];
    progress.indexed = records.length;
    progress.withTimeline = records.filter((record) => record.tl !== undefined).length;
    progress.withRoster = records.filter(hasPerks).length;
    progress.exhausted = state?.exhausted ?? false;
    options.onProgress?.({ ...progress });
  };
  const cancelled = () => new SyncStop("cancelled", "");
  const isSkipped = (id: string) => skipped.has(id) || skippedThisRun.has(id);

  // The pause between requests counts from the moment each one is sent.
  const markSent = () => {
    lastRequestAt = clock.now();
  };

  async function request(call: ProviderCall): Promise<unknown> {
    if (signal?.aborted) throw cancelled();
    if (progress.requestsUsed >= budget) throw new SyncStop("budget", "");
    if (lastRequestAt !== null) {
      const wait = lastRequestAt + minInterval - clock.now();
      if (wait > 0) await clock.sleep(wait, signal);
      if (signal?.aborted) throw cancelled();
    }
    progress.requestsUsed += 1;
    lastRequestAt = clock.now();
    try {
      return await call(markSent);
    } catch (error) {
      const stop = mapFailure(error);
      if (stop === null) throw error;
      const delay = stop.retryAfter;
      if (
        stop.kind !== "rate-limit" ||
        waitedForRateLimit ||
        delay === null ||
        delay > LONGEST_HONOURED_WAIT_S
      ) {
        throw stop;
      }
      waitedForRateLimit = true;
      await clock.sleep(delay * 1000, signal);
      if (signal?.aborted) throw cancelled();
      lastRequestAt = clock.now();
      try {
        return await call(markSent);
      } catch (again) {
        throw mapFailure(again) ?? again;
      }
    }
  }

  async function guarded(call: ProviderCall): Promise<ItemOutcome> {
    try {
      const value = await request(call);
      authStrikes = 0;
      return { ok: true, value };
    } catch (error) {
      if (error instanceof SyncStop) {
        if (error.kind !== "auth") throw error;
        authStrikes += 1;
        if (authStrikes < AUTH_STRIKES) return { ok: false, permanent: false };
        if (probed) throw error;
        probed = true;
        try {
          await request((sent) => provider.getRecentMatchIds(puuid, 1, 0, sent));
        } catch (probeError) {
          throw probeError instanceof SyncStop ? probeError : error;
        }
        authStrikes = 0;
        return { ok: false, permanent: false };
      }
      // Only a match the service does not have is given up for good.
      return { ok: false, permanent: statusOf(error) === 404 };
    }
  }

  const giveUp = (id: string, permanent: boolean) => (permanent ? skipped : skippedThisRun).add(id);

  async function flush(): Promise<void> {
    if (buffer.length === 0) return;
    const records = buffer.splice(0);
    if (epoch.stillCurrent()) await appendMatchRecords(records);
  }

  function keep(record: MatchRecord): void {
    known.set(record.matchId, record);
    buffer.push(record);
  }

  async function fetchMatch(id: string): Promise<void> {
    const outcome = await guarded((sent) => provider.getMatch(id, sent));
    if (!outcome.ok) return void giveUp(id, outcome.permanent);
    const record = outcome.value ? buildMatchRecord(outcome.value, puuid) : null;
    if (!record || record.matchId === "") return void giveUp(id, true);
    keep(record);
    progress.added += 1;
    report();
  }

  async function fetchNew(ids: readonly string[]): Promise<void> {
    for (const id of ids) if (!known.has(id) && !isSkipped(id)) await fetchMatch(id);
    await flush();
  }

  const candidates = (test: (record: MatchRecord) => boolean) =>
    newestFirst(known.values()).filter(
      (record) => test(record) && !isSkipped(record.matchId) && !TIMELINE_LEFT_OUT_QUEUES.has(record.queueId),
    );
  const remaining = () => Math.max(0, budget - progress.requestsUsed);

  let stop: BackfillStop = "complete";
  let message = "";
  try {
    const snapshot = await loadArchiveSnapshot(puuid);
    if (snapshot === null) throw cancelled();
    for (const record of snapshot.matches) known.set(record.matchId, record);
    state = snapshot.state;
    rawLines = snapshot.rawLines;
    skipped = new Set(state.skipped);
    report("idle");

    if (options.fetchLcuHistory) {
      report("lcu");
      try {
        for (const record of recordsFromClientHistory(await options.fetchLcuHistory(), puuid)) {
          if (known.has(record.matchId) || isSkipped(record.matchId)) continue;
          keep(record);
          progress.added += 1;
        }
        await flush();
      } catch (error) {
        console.warn("[backfill] LCU geçmişi atlandı:", error);
      }
    }

    report("forward");
    await fetchNew(idsOf(await request((sent) => provider.getRecentMatchIds(puuid, PAGE_SIZE, 0, sent))));

    report("deep");
    // A page with a match that failed in passing is walked again by the next sync: the checkpoint
    // stops before it and is not exhausted while it lies behind, since later syncs only walk the
    // newest page otherwise.
    let cursor = state.deepOffset;
    let heldAt: number | null = null;
    while (!state.exhausted) {
      const from = cursor;
      const ids = idsOf(await request((sent) => provider.getRecentMatchIds(puuid, PAGE_SIZE, from, sent)));
      if (ids.length > 0) {
        await fetchNew(ids);
        if (heldAt === null && ids.some((id) => skippedThisRun.has(id))) heldAt = cursor;
        cursor += ids.length;
        state.deepOffset = heldAt ?? cursor;
      }
      if (ids.length < PAGE_SIZE) {
        state.exhausted = heldAt === null;
        report();
        break;
      }
      report();
    }

    report("timeline");
    const lacking = candidates((record) => record.tl === undefined && record.duration > 300);
    const timelineLimit = options.timelineBudget ?? Math.max(800, Math.min(remaining(), lacking.length));
    for (const record of lacking.slice(0, timelineLimit)) {
      const outcome = await guarded((sent) => provider.getMatchTimeline(record.matchId, sent));
      if (!outcome.ok) {
        giveUp(record.matchId, outcome.permanent);
        continue;
      }
      const tl = timelineForOwner(outcome.value, puuid, record.ownPid, record.laneOpponentPid);
      if (!tl) {
        giveUp(record.matchId, true);
        continue;
      }
      keep({
        ...record,
        ...(record.roster ? { roster: enrichRoster(record.roster, outcome.value) } : {}),
        tl,
      });
      report();
      if (buffer.length >= FLUSH_EVERY) await flush();
    }
    await flush();

    report("upgrade");
    const thin = candidates(needsUpgrade);
    const upgradeLimit = options.upgradeBudget ?? Math.min(remaining(), thin.length);
    for (const record of thin.slice(0, upgradeLimit)) {
      const outcome = await guarded((sent) => provider.getMatch(record.matchId, sent));
      if (!outcome.ok) {
        giveUp(record.matchId, outcome.permanent);
        continue;
      }
      const rebuilt = outcome.value ? buildMatchRecord(outcome.value, puuid) : null;
      if (!rebuilt || ((rebuilt.roster ?? []).length === 0 && record.stats !== undefined)) {
        giveUp(record.matchId, true);
        continue;
      }
      if (record.tl) rebuilt.tl = record.tl;
      if (rosterMissing(record)) {
        const timeline = await guarded((sent) => provider.getMatchTimeline(record.matchId, sent));
        if (timeline.ok) {
          rebuilt.roster = enrichRoster(rebuilt.roster ?? [], timeline.value);
          const tl =
            rebuilt.tl ?? timelineForOwner(timeline.value, puuid, rebuilt.ownPid, rebuilt.laneOpponentPid);
          if (tl) {
            delete rebuilt.tl;
            rebuilt.tl = tl;
          }
        }
      }
      keep(rebuilt);
      report();
      if (buffer.length >= FLUSH_EVERY) await flush();
    }
  } catch (error) {
    if (error instanceof SyncStop) {
      stop = error.kind;
      message = error.message;
    } else {
      stop = "error";
      message = errorText(error) || String(error);
    }
  }

  try {
    await flush();
    if (state !== null) {
      state.skipped = [...skipped].slice(-SKIPPED_KEPT);
      state.lastSyncAt = clock.now();
      if (epoch.stillCurrent()) {
        await writeSyncState(state);
        await compactMatches(newestFirst(known.values()), rawLines + progress.added);
      }
    }
  } catch (error) {
    console.warn("[backfill] arşiv yazılamadı:", error);
  }
  report("done");
  return { ...progress, stop, message };
}

/** The name the sync is known by elsewhere in the interface. */
export const runBackfill = backfillMatches;
