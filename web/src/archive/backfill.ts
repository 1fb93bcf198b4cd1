// The match sync: fills the archive from the League client's recent games and the statistics
// service, walks back through the account's history, adds timelines and upgrades older records,
// all within a request budget at a paced rate, and keeps the account's checkpoint.
import { errorText } from "../api/invoke";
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
import { PACE_MS, realClock, RequestPacer, type SyncClock } from "./requestPacer";
import { SKIPPED_KEPT } from "./syncState";
import { enrichRoster, timelineForOwner } from "./timeline";

/** `sent` is called when the request leaves, after the provider's own work before it. */
export interface BackfillProvider {
  getRecentMatchIds(puuid: string, count: number, start?: number, sent?: () => void): Promise<unknown>;
  getMatch(matchId: string, sent?: () => void): Promise<unknown>;
  getMatchTimeline(matchId: string, sent?: () => void): Promise<unknown>;
}

type ProviderCall = (sent: () => void) => Promise<unknown>;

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
  /** Shared by the runs of one sync; without it the run paces itself at minIntervalMs. */
  pacer?: RequestPacer;
}

export const PAGE_SIZE = 100;
const LONGEST_HONOURED_WAIT_S = 30;
const AUTH_STRIKES = 3;
const FLUSH_EVERY = 10;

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

/** One sync's working set: what is known, the unsaved records, the skips and the request pacing. */
class BackfillRun {
  readonly provider: BackfillProvider;
  readonly puuid: string;
  readonly clock: SyncClock;
  readonly budget: number;
  readonly progress: BackfillProgress;
  readonly known = new Map<string, MatchRecord>();
  // Permanent failures are kept in the checkpoint; passing ones only for this run.
  skipped = new Set<string>();
  state: SyncState | null = null;
  rawLines = 0;
  private readonly signal: AbortSignal | undefined;
  private readonly pacer: RequestPacer;
  private readonly epoch = epochHandle();
  private readonly buffer: MatchRecord[] = [];
  private readonly skippedThisRun = new Set<string>();
  private waitedForRateLimit = false;
  private authStrikes = 0;
  private probed = false;

  constructor(private readonly options: BackfillOptions) {
    this.provider = options.provider;
    this.puuid = options.puuid;
    this.signal = options.signal;
    this.clock = options.clock ?? realClock;
    this.budget = options.requestBudget ?? 1500;
    this.pacer = options.pacer ?? new RequestPacer(this.clock, options.minIntervalMs ?? PACE_MS);
    this.progress = {
      phase: "idle",
      indexed: 0,
      withTimeline: 0,
      withRoster: 0,
      added: 0,
      requestsUsed: 0,
      requestBudget: this.budget,
      exhausted: false,
    };
  }

  report(phase?: BackfillPhase): void {
    const progress = this.progress;
    if (phase) progress.phase = phase;
    const records = [...this.known.values()];
    progress.indexed = records.length;
    progress.withTimeline = records.filter((record) => record.tl !== undefined).length;
    progress.withRoster = records.filter(hasPerks).length;
    progress.exhausted = this.state?.exhausted ?? false;
    this.options.onProgress?.({ ...progress });
  }

  cancelled(): SyncStop {
    return new SyncStop("cancelled", "");
  }

  isSkipped(id: string): boolean {
    return this.skipped.has(id) || this.skippedThisRun.has(id);
  }

  /** Whether a match failed in passing this run, so its page is to be walked again. */
  failedInPassing(id: string): boolean {
    return this.skippedThisRun.has(id);
  }

  giveUp(id: string, permanent: boolean): void {
    (permanent ? this.skipped : this.skippedThisRun).add(id);
  }

  remaining(): number {
    return Math.max(0, this.budget - this.progress.requestsUsed);
  }

  /** One paced request within the budget; a short rate-limit wait is honoured once per run. */
  async request(call: ProviderCall): Promise<unknown> {
    const { signal, clock, pacer } = this;
    // The pause between requests counts from each one's answer, and from its send while it is on
    // its way; a provider that does not say when it sends counts from the call.
    const send = async () => {
      pacer.markSent();
      try {
        return await call(() => pacer.markSent());
      } finally {
        pacer.markSettled();
      }
    };
    if (signal?.aborted) throw this.cancelled();
    if (this.progress.requestsUsed >= this.budget) throw new SyncStop("budget", "");
    if (!(await pacer.waitTurn(signal))) throw this.cancelled();
    this.progress.requestsUsed += 1;
    try {
      return await send();
    } catch (error) {
      const stop = mapFailure(error);
      if (stop === null) throw error;
      const delay = stop.retryAfter;
      if (
        stop.kind !== "rate-limit" ||
        this.waitedForRateLimit ||
        delay === null ||
        delay > LONGEST_HONOURED_WAIT_S
      ) {
        throw stop;
      }
      this.waitedForRateLimit = true;
      await clock.sleep(delay * 1000, signal);
      if (!(await pacer.waitTurn(signal))) throw this.cancelled();
      try {
        return await send();
      } catch (again) {
        throw mapFailure(again) ?? again;
      }
    }
  }

  /** A request for one match: its failure skips the match unless the key itself has gone bad. */
  async guarded(call: ProviderCall): Promise<ItemOutcome> {
    try {
      const value = await this.request(call);
      this.authStrikes = 0;
      return { ok: true, value };
    } catch (error) {
      if (error instanceof SyncStop) {
        if (error.kind !== "auth") throw error;
        this.authStrikes += 1;
        if (this.authStrikes < AUTH_STRIKES) return { ok: false, permanent: false };
        if (this.probed) throw error;
        this.probed = true;
        try {
          await this.request((sent) => this.provider.getRecentMatchIds(this.puuid, 1, 0, sent));
        } catch (probeError) {
          throw probeError instanceof SyncStop ? probeError : error;
        }
        this.authStrikes = 0;
        return { ok: false, permanent: false };
      }
      // Only a match the service does not have is given up for good.
      return { ok: false, permanent: statusOf(error) === 404 };
    }
  }

  keep(record: MatchRecord): void {
    this.known.set(record.matchId, record);
    this.buffer.push(record);
  }

  async flush(): Promise<void> {
    if (this.buffer.length === 0) return;
    const records = this.buffer.splice(0);
    if (this.epoch.stillCurrent()) await appendMatchRecords(records);
  }

  async flushEvery(): Promise<void> {
    if (this.buffer.length >= FLUSH_EVERY) await this.flush();
  }

  stillCurrent(): boolean {
    return this.epoch.stillCurrent();
  }

  async fetchMatch(id: string): Promise<void> {
    const outcome = await this.guarded((sent) => this.provider.getMatch(id, sent));
    if (!outcome.ok) return void this.giveUp(id, outcome.permanent);
    const record = outcome.value ? buildMatchRecord(outcome.value, this.puuid) : null;
    if (!record || record.matchId === "") return void this.giveUp(id, true);
    this.keep(record);
    this.progress.added += 1;
    this.report();
  }

  async fetchNew(ids: readonly string[]): Promise<void> {
    for (const id of ids) if (!this.known.has(id) && !this.isSkipped(id)) await this.fetchMatch(id);
    await this.flush();
  }

  /** Known records, newest first, that pass the test and are worth another request. */
  candidates(test: (record: MatchRecord) => boolean): MatchRecord[] {
    return newestFirst(this.known.values()).filter(
      (record) =>
        test(record) && !this.isSkipped(record.matchId) && !TIMELINE_LEFT_OUT_QUEUES.has(record.queueId),
    );
  }
}

async function loadCheckpoint(run: BackfillRun): Promise<SyncState> {
  const snapshot = await loadArchiveSnapshot(run.puuid);
  if (snapshot === null) throw run.cancelled();
  for (const record of snapshot.matches) run.known.set(record.matchId, record);
  const state = snapshot.state;
  run.state = state;
  run.rawLines = snapshot.rawLines;
  run.skipped = new Set(state.skipped);
  run.report("idle");
  return state;
}

/** The client's own recent games cost no requests; a failure there only skips them. */
async function importClientHistory(run: BackfillRun, fetchLcuHistory: () => Promise<unknown>): Promise<void> {
  run.report("lcu");
  try {
    for (const record of recordsFromClientHistory(await fetchLcuHistory(), run.puuid)) {
      if (run.known.has(record.matchId) || run.isSkipped(record.matchId)) continue;
      run.keep(record);
      run.progress.added += 1;
    }
    await run.flush();
  } catch (error) {
    console.warn("[backfill] LCU geçmişi atlandı:", error);
  }
}

async function fetchNewestPage(run: BackfillRun): Promise<void> {
  run.report("forward");
  await run.fetchNew(
    idsOf(await run.request((sent) => run.provider.getRecentMatchIds(run.puuid, PAGE_SIZE, 0, sent))),
  );
}

/**
 * Walks back page by page from the checkpoint's offset until the history runs out. A page with a
 * match that failed in passing is walked again by the next sync: the checkpoint stops before it and
 * is not exhausted while it lies behind, since later syncs only walk the newest page otherwise.
 */
async function walkBackThroughHistory(run: BackfillRun, state: SyncState): Promise<void> {
  run.report("deep");
  let cursor = state.deepOffset;
  let heldAt: number | null = null;
  while (!state.exhausted) {
    const from = cursor;
    const ids = idsOf(
      await run.request((sent) => run.provider.getRecentMatchIds(run.puuid, PAGE_SIZE, from, sent)),
    );
    if (ids.length > 0) {
      await run.fetchNew(ids);
      if (heldAt === null && ids.some((id) => run.failedInPassing(id))) heldAt = cursor;
      cursor += ids.length;
      state.deepOffset = heldAt ?? cursor;
    }
    if (ids.length < PAGE_SIZE) {
      state.exhausted = heldAt === null;
      run.report();
      break;
    }
    run.report();
  }
}

async function addTimelines(run: BackfillRun, timelineBudget: number | undefined): Promise<void> {
  run.report("timeline");
  const lacking = run.candidates((record) => record.tl === undefined && record.duration > 300);
  const timelineLimit = timelineBudget ?? Math.max(800, Math.min(run.remaining(), lacking.length));
  for (const record of lacking.slice(0, timelineLimit)) {
    const outcome = await run.guarded((sent) => run.provider.getMatchTimeline(record.matchId, sent));
    if (!outcome.ok) {
      run.giveUp(record.matchId, outcome.permanent);
      continue;
    }
    const tl = timelineForOwner(outcome.value, run.puuid, record.ownPid, record.laneOpponentPid);
    if (!tl) {
      run.giveUp(record.matchId, true);
      continue;
    }
    run.keep({
      ...record,
      ...(record.roster ? { roster: enrichRoster(record.roster, outcome.value) } : {}),
      tl,
    });
    run.report();
    await run.flushEvery();
  }
  await run.flush();
}

/** Fetches an older record again for the roster, runes, spells and stats it was saved without. */
async function upgradeRecord(run: BackfillRun, record: MatchRecord): Promise<void> {
  const outcome = await run.guarded((sent) => run.provider.getMatch(record.matchId, sent));
  if (!outcome.ok) return run.giveUp(record.matchId, outcome.permanent);
  const rebuilt = outcome.value ? buildMatchRecord(outcome.value, run.puuid) : null;
  if (!rebuilt || ((rebuilt.roster ?? []).length === 0 && record.stats !== undefined)) {
    return run.giveUp(record.matchId, true);
  }
  if (record.tl) rebuilt.tl = record.tl;
  if (rosterMissing(record)) {
    const timeline = await run.guarded((sent) => run.provider.getMatchTimeline(record.matchId, sent));
    if (timeline.ok) {
      rebuilt.roster = enrichRoster(rebuilt.roster ?? [], timeline.value);
      const tl =
        rebuilt.tl ?? timelineForOwner(timeline.value, run.puuid, rebuilt.ownPid, rebuilt.laneOpponentPid);
      if (tl) {
        delete rebuilt.tl;
        rebuilt.tl = tl;
      }
    }
  }
  run.keep(rebuilt);
  run.report();
  await run.flushEvery();
}

async function upgradeThinRecords(run: BackfillRun, upgradeBudget: number | undefined): Promise<void> {
  run.report("upgrade");
  const thin = run.candidates(needsUpgrade);
  const upgradeLimit = upgradeBudget ?? Math.min(run.remaining(), thin.length);
  for (const record of thin.slice(0, upgradeLimit)) await upgradeRecord(run, record);
}

/**
 * Saves what is unsaved and the checkpoint. A write that fails costs this run's progress and is
 * answered, so the player learns why (a full disk, a read-only folder).
 */
async function saveCheckpoint(run: BackfillRun): Promise<unknown> {
  try {
    await run.flush();
    const state = run.state;
    if (state !== null) {
      state.skipped = [...run.skipped].slice(-SKIPPED_KEPT);
      state.lastSyncAt = run.clock.now();
      if (run.stillCurrent()) {
        await writeSyncState(state);
        await compactMatches(newestFirst(run.known.values()), run.rawLines + run.progress.added);
      }
    }
  } catch (error) {
    console.warn("[backfill] arşiv yazılamadı:", error);
    return error;
  }
  return null;
}

function stopOf(error: unknown): { stop: BackfillStop; message: string } {
  if (error instanceof SyncStop) return { stop: error.kind, message: error.message };
  return { stop: "error", message: errorText(error) || String(error) };
}

export async function backfillMatches(options: BackfillOptions): Promise<BackfillResult> {
  const run = new BackfillRun(options);
  let stop: BackfillStop = "complete";
  let message = "";
  try {
    const state = await loadCheckpoint(run);
    if (options.fetchLcuHistory) await importClientHistory(run, options.fetchLcuHistory);
    await fetchNewestPage(run);
    await walkBackThroughHistory(run, state);
    await addTimelines(run, options.timelineBudget);
    await upgradeThinRecords(run, options.upgradeBudget);
  } catch (error) {
    ({ stop, message } = stopOf(error));
  }
  const unsaved = await saveCheckpoint(run);
  // A failed write outweighs a pause or a finished walk: what was fetched is not kept.
  if (unsaved !== null && stop !== "error" && stop !== "cancelled") ({ stop, message } = stopOf(unsaved));
  run.report("done");
  return { ...run.progress, stop, message };
}

/** The name the sync is known by elsewhere in the interface. */
