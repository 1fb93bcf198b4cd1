// Whether a champion wins more in short or long games, from the archived rosters.
import { countsForMode } from "../builds/buildLearning";
import { resolveChampionKey } from "../data/champions/championKeys";
import { matchWeight, scaleOf, type PairRecord, type Scale } from "../evidence/matchupTable";
import { clamp, roundHalfUp } from "../util/rounding";

export interface TimingBuckets {
  early: PairRecord;
  late: PairRecord;
}

export interface TimingTable {
  byChampion: Map<string, TimingBuckets>;
  measured: number;
  matches: number;
  scale: Scale | null;
  prior: number;
}

export interface TimingValue {
  value: number;
  edge: number;
  earlyGames: number;
  lateGames: number;
}

const EARLY_BEFORE = 1500;
const LATE_AFTER = 2100;
const MIN_BUCKET_GAMES = 15;
const PRIOR_GAMES = 8;

const bucket = (): PairRecord => ({ games: 0, weight: 0, wins: 0 });

function edgeOf(buckets: TimingBuckets | undefined, prior: number): number | null {
  if (!buckets || buckets.early.games < MIN_BUCKET_GAMES || buckets.late.games < MIN_BUCKET_GAMES)
    return null;
  const rate = (entry: PairRecord) => (entry.wins + PRIOR_GAMES * prior) / (entry.weight + PRIOR_GAMES);
  return rate(buckets.late) - rate(buckets.early);
}

export function buildTimingTable(
  matches: readonly unknown[] | null | undefined,
  options: { gameMode?: string; currentPatch?: string } = {},
): TimingTable {
  const byChampion = new Map<string, TimingBuckets>();
  let counted = 0;
  let entries = 0;
  let won = 0;
  for (const match of Array.isArray(matches) ? matches : []) {
    if (!countsForMode(match, options.gameMode ?? "sr")) continue;
    const record = match as { roster?: unknown; patch?: unknown; duration?: number };
    const weight = matchWeight(record.patch, options.currentPatch);
    if (!Array.isArray(record.roster) || !(weight > 0)) continue;
    const duration = record.duration as number;
    const phase = duration < EARLY_BEFORE ? "early" : duration > LATE_AFTER ? "late" : null;
    if (!phase) continue;
    counted += 1;
    for (const entry of record.roster as unknown[]) {
      const { c, w } = (entry ?? {}) as { c?: unknown; w?: unknown };
      const champion = resolveChampionKey(c);
      if (!champion) continue;
      const buckets = byChampion.get(champion) ?? { early: bucket(), late: bucket() };
      buckets[phase].games += 1;
      buckets[phase].weight += weight;
      if (w === true) buckets[phase].wins += weight;
      byChampion.set(champion, buckets);
      entries += 1;
      if (w === true) won += 1;
    }
  }
  const prior = entries > 0 ? won / entries : 0.5;
  const edges = [...byChampion.values()]
    .map((buckets) => edgeOf(buckets, prior))
    .filter((edge): edge is number => edge !== null);
  return { byChampion, measured: edges.length, matches: counted, scale: scaleOf(edges), prior };
}

export function timingValue(table: TimingTable | null | undefined, champion: string): TimingValue | null {
  const key = resolveChampionKey(champion);
  if (!table?.scale || !key) return null;
  const buckets = table.byChampion.get(key);
  const edge = edgeOf(buckets, table.prior);
  if (edge === null || !buckets) return null;
  const z = (10 * (edge - table.scale.mean)) / table.scale.std;
  return {
    value: roundHalfUp(65 + clamp(z, -20, 20)),
    edge,
    earlyGames: buckets.early.games,
    lateGames: buckets.late.games,
  };
}

let installedTiming: TimingTable | null = null;

export function setTimingTable(table: TimingTable | null): void {
  installedTiming = table;
}

export function currentTimingTable(): TimingTable | null {
  return installedTiming;
}
