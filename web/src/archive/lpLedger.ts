// The ranked LP ledger: one sample per change of an account's standing in a queue.
import { archiveBackend } from "./backends";
import { LP_FILE } from "./files";
import { onArchiveReset, readJsonLines, runArchiveBatch } from "./front";
import { currentArchiveLifecycle } from "./lifecycle";
import type { LpSample } from "./recordTypes";
import { loadLedger, type LedgerLoad } from "../personal/loaders";

export interface RankedEntry {
  queueType?: unknown;
  tier?: unknown;
  division?: unknown;
  rank?: unknown;
  lp?: unknown;
  leaguePoints?: unknown;
  wins?: unknown;
  losses?: unknown;
}

const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const text = (value: unknown) => (typeof value === "string" ? value : "");

function isSample(row: Record<string, unknown>): boolean {
  return (
    typeof row.owner === "string" && typeof row.queueType === "string" && finite(row.ts) && finite(row.lp)
  );
}

const sampleKey = (owner: string, queueType: string) => `${owner}|${queueType.toUpperCase()}`;
const standing = (sample: LpSample) =>
  [sample.tier, sample.division, sample.lp, sample.wins, sample.losses].join("|");

// The last standing per account and queue, valid for one lifecycle; a clear empties it.
let cache: { lifecycleKey: string; standings: Map<string, string> } | null = null;
onArchiveReset(() => {
  cache = null;
});

async function samplesOf(owner: string, queueType?: string): Promise<LpSample[]> {
  const rows = (await readJsonLines(archiveBackend(), LP_FILE)).filter(isSample) as unknown as LpSample[];
  const wanted = queueType?.toUpperCase();
  return rows
    .filter((row) => row.owner === owner && (wanted === undefined || row.queueType.toUpperCase() === wanted))
    .sort((a, b) => a.ts - b.ts);
}

export async function readLpSamples(owner: string, queueType?: string): Promise<LpSample[]> {
  try {
    return await samplesOf(owner, queueType);
  } catch (error) {
    console.warn("[lp] defter okunamadı:", error);
    return [];
  }
}

/** Null when the archive was cleared while reading. */
export async function readLpSamplesGuarded(owner: string, queueType?: string): Promise<LpSample[] | null> {
  const lifecycle = currentArchiveLifecycle();
  if (lifecycle === null) return null;
  const samples = await readLpSamples(owner, queueType);
  return lifecycle.stillCurrent() ? samples : null;
}

export function appendLpSamples(owner: string, entries: readonly RankedEntry[], now: number = Date.now()) {
  if (owner === "" || entries.length === 0) return Promise.resolve(0);
  return runArchiveBatch(async (write, context) => {
    if (cache?.lifecycleKey !== context.lifecycleKey) {
      const standings = new Map<string, string>();
      const rows = (await readJsonLines(context.backend, LP_FILE)).filter(isSample) as unknown as LpSample[];
      for (const row of rows) standings.set(sampleKey(row.owner, row.queueType), standing(row));
      cache = { lifecycleKey: context.lifecycleKey, standings };
    }
    const known = cache.standings;
    const batch = new Map<string, LpSample>();
    for (const entry of entries) {
      const queueType = text(entry.queueType);
      const tier = text(entry.tier).toUpperCase();
      if (queueType === "" || tier === "") continue;
      const sample: LpSample = {
        v: 1,
        owner,
        ts: now,
        queueType,
        tier,
        division: text(entry.division ?? entry.rank).toUpperCase(),
        lp: finite(entry.lp) ? entry.lp : finite(entry.leaguePoints) ? entry.leaguePoints : 0,
        wins: finite(entry.wins) ? entry.wins : 0,
        losses: finite(entry.losses) ? entry.losses : 0,
      };
      const key = sampleKey(owner, queueType);
      if (batch.has(key) || known.get(key) === standing(sample)) continue;
      batch.set(key, sample);
    }
    if (batch.size === 0) return 0;
    const lines = [...batch.values()].map((sample) => `${JSON.stringify(sample)}\n`).join("");
    const outcome = await write((backend, ticket) => backend.append(LP_FILE, lines, ticket));
    if (outcome !== "written") return 0;
    for (const [key, sample] of batch) known.set(key, standing(sample));
    return batch.size;
  }, 0);
}

export const recordLpSnapshot = appendLpSamples;
export const readLpLedger = readLpSamples;
export const readLpLedgerGuarded = readLpSamplesGuarded;

export function loadLpLedger(
  load: LedgerLoad<LpSample> & { owner: string; queueType?: string },
): Promise<void> {
  return loadLedger(load, "[lp] defter okunamadı:");
}
