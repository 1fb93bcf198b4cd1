// The profile's two background loops. Each pass schedules its successor only after it ended, so
// passes never overlap; stopping a loop drops every later answer and clears its timer.
import type { OwnedSkinDetail } from "../api/leagueClient";
import type { LpSample } from "../archive/recordTypes";
import type { RankedEntry } from "../archive/lpLedger";
import { skinCollection } from "../skins";
import { readClientRanked, readServiceRanked, type RankedRow } from "./rankedRows";

export const OWNED_SKINS_POLL_MS = 30_000;
export const RANKED_POLL_MS = 60_000;

export interface LoopTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  now(): number;
}

export const browserTimers: LoopTimers = {
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
  now: () => Date.now(),
};

export interface OwnedSkinsState {
  ids: number[] | null;
  details: OwnedSkinDetail[] | null;
  live: boolean;
  storedAt: number | null;
  readFailed: boolean;
}

export interface OwnedSkinsSources {
  detailed(): Promise<OwnedSkinDetail[] | null>;
  ids(): Promise<number[] | null>;
  phase(): Promise<string | null>;
}

const sameIds = (a: readonly number[] | null, b: readonly number[]) =>
  a !== null && a.length === b.length && a.every((id, index) => id === b[index]);

/** A loop: each pass runs after the previous one ended and the delay passed, until stopped. */
function runLoop(
  timers: LoopTimers,
  delayMs: number,
  pass: (alive: () => boolean) => Promise<void>,
): () => void {
  let stopped = false;
  let handle: unknown = null;
  const alive = () => !stopped;
  const cycle = () => {
    handle = null;
    void pass(alive)
      .catch(() => undefined)
      .then(() => {
        if (!stopped) handle = timers.setTimeout(cycle, delayMs);
      });
  };
  cycle();
  return () => {
    stopped = true;
    if (handle !== null) timers.clearTimeout(handle);
  };
}

export function startOwnedSkinsLoop(
  puuid: string | null,
  sources: OwnedSkinsSources,
  onState: (state: OwnedSkinsState) => void,
  timers: LoopTimers = browserTimers,
): () => void {
  const storedState = (): OwnedSkinsState => {
    const stored = skinCollection.read(puuid);
    return {
      ids: stored?.ids ?? null,
      details: stored?.records ?? null,
      live: false,
      storedAt: stored?.at ?? null,
      readFailed: false,
    };
  };
  let shown = storedState();
  onState(shown);
  const show = (next: OwnedSkinsState) => {
    shown = next;
    onState(next);
  };
  return runLoop(timers, OWNED_SKINS_POLL_MS, async (alive) => {
    try {
      const detailed = await sources.detailed();
      if (!alive()) return;
      if (detailed && detailed.length > 0) {
        const ids = detailed.map((skin) => skin.id);
        show({ ids, details: detailed, live: true, storedAt: null, readFailed: false });
        skinCollection.write(puuid, ids, timers.now(), detailed);
        return;
      }
      const ids = await sources.ids();
      if (!alive()) return;
      if (ids && ids.length > 0) {
        show({
          ids: sameIds(shown.ids, ids) ? shown.ids : ids,
          details: shown.details,
          live: true,
          storedAt: null,
          readFailed: false,
        });
        skinCollection.write(puuid, ids, timers.now());
        return;
      }
      const phase = await sources.phase();
      if (!alive()) return;
      show({ ...storedState(), readFailed: phase !== null });
    } catch {
      if (alive()) show(storedState());
    }
  });
}

export interface RankedSources {
  client(): Promise<unknown>;
  /** The statistics service's entries; null when no service is configured. */
  service: ((puuid: string) => Promise<unknown>) | null;
}

export interface LpLedgerAccess {
  read(owner: string): Promise<LpSample[]>;
  append(owner: string, rows: readonly RankedEntry[]): Promise<number>;
}

export interface RankedView {
  onRows(rows: RankedRow[]): void;
  onSamples(samples: LpSample[]): void;
  onLoading(loading: boolean): void;
}

async function readRows(
  puuid: string | null,
  sources: RankedSources,
  alive: () => boolean,
): Promise<RankedRow[]> {
  const rows = readClientRanked(await sources.client());
  if (rows.length > 0 || !alive() || !puuid || !sources.service) return rows;
  return readServiceRanked(await sources.service(puuid));
}

export function startRankedLoop(
  puuid: string | null,
  sources: RankedSources,
  ledger: LpLedgerAccess,
  view: RankedView,
  timers: LoopTimers = browserTimers,
): () => void {
  const owner = puuid && puuid.trim() !== "" ? puuid : "local";
  let shownRows: RankedRow[] = [];
  let first = true;
  view.onRows([]);
  view.onSamples([]);
  let stopped = false;
  void ledger.read(owner).then(
    (samples) => {
      if (!stopped) view.onSamples(samples);
    },
    () => undefined,
  );
  const showRows = (rows: RankedRow[]) => {
    if (JSON.stringify(rows) === JSON.stringify(shownRows)) return;
    shownRows = rows;
    view.onRows(rows);
  };
  const stopLoop = runLoop(timers, RANKED_POLL_MS, async (alive) => {
    if (first) view.onLoading(true);
    first = false;
    const rows = await readRows(puuid, sources, alive).catch((): RankedRow[] => []);
    if (!alive()) return;
    showRows(rows);
    view.onLoading(false);
    if (rows.length === 0) return;
    // A ledger that cannot be written keeps the rows shown; only the chart misses the sample.
    try {
      const entries = rows.map((row) => ({ ...row, division: row.rank, lp: row.leaguePoints }));
      const written = await ledger.append(owner, entries);
      if (alive() && written > 0) {
        const samples = await ledger.read(owner);
        if (alive()) view.onSamples(samples);
      }
    } catch {
      // Nothing recorded this pass; the next one tries again.
    }
  });
  return () => {
    stopped = true;
    stopLoop();
  };
}
