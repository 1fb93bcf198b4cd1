// Summaries of the archive the home and profile pages show: trend tiles, champion tables,
// lane and damage shares, per-queue buckets and the solo ranked entry.
import type { MatchRecord } from "../archive/recordTypes";
import { GAME_MODE_PROFILES } from "../data/gameModes";
import { modeOfQueue } from "../data/queueCatalog";
import {
  mean,
  metricValue,
  modeRecords,
  recentWindows,
  roundMetric,
  trendDelta,
  type MetricId,
} from "./metrics";

export type TrendTileId = "kda" | "csPerMin" | "goldPerMin" | "deaths";

export interface TrendTile {
  id: TrendTileId;
  value: number | null;
  points: number[];
  delta: number | null;
}

const TILE_METRICS: ReadonlyArray<readonly [TrendTileId, MetricId]> = [
  ["kda", "kdaRatio"],
  ["csPerMin", "csPerMin"],
  ["goldPerMin", "goldPerMin"],
  ["deaths", "deathsPerGame"],
];

export function homeTrendTiles(records: readonly MatchRecord[]): TrendTile[] {
  const own = modeRecords(records, "all");
  return TILE_METRICS.map(([id, metric]) => {
    const values = own.map((record) => metricValue(record, metric)!);
    const { recent, previous } = recentWindows(values);
    const raw = trendDelta(recent, previous);
    const rounded = raw === null ? null : roundMetric(metric, raw);
    return {
      id,
      value: recent.length > 0 ? mean(recent) : null,
      points: recent,
      delta: rounded === 0 ? null : rounded,
    };
  });
}

/** A champion's games and their totals in the player's own matches. */
export interface ChampionTotals {
  champion: string;
  games: number;
  wins: number;
  winRate: number;
  kills: number;
  deaths: number;
  assists: number;
}

export interface ChampionSummary extends ChampionTotals {
  kda: number;
  recent: boolean[];
}

const RECENT_RESULTS = 8;

function championSummaries(records: readonly MatchRecord[]): ChampionSummary[] {
  const byChampion = new Map<string, MatchRecord[]>();
  for (const record of modeRecords(records, "all")) {
    const list = byChampion.get(record.champion) ?? [];
    list.push(record);
    byChampion.set(record.champion, list);
  }
  return [...byChampion].map(([champion, games]) => {
    const sum = (pick: (record: MatchRecord) => number) =>
      games.reduce((total, game) => total + pick(game), 0);
    const wins = games.filter((game) => game.win).length;
    const kills = sum((game) => game.kills);
    const deaths = sum((game) => game.deaths);
    const assists = sum((game) => game.assists);
    return {
      champion,
      games: games.length,
      wins,
      winRate: wins / games.length,
      kills,
      deaths,
      assists,
      kda: (kills + assists) / Math.max(1, deaths),
      recent: games.slice(-RECENT_RESULTS).map((game) => game.win),
    };
  });
}

export function championStats(records: readonly MatchRecord[], limit = 6): ChampionSummary[] {
  return championSummaries(records)
    .sort((a, b) => b.games - a.games)
    .slice(0, limit);
}

/** @public Part of the module's interface, though no page calls it yet. */
export function championTable(records: readonly MatchRecord[], limit = 12): ChampionSummary[] {
  return championSummaries(records)
    .sort((a, b) => b.games - a.games || b.winRate - a.winRate)
    .slice(0, limit);
}

export function signatureChampion(records: readonly MatchRecord[]): ChampionSummary | null {
  const ranked = championStats(records, 50).sort(
    (a, b) =>
      b.wins - a.wins ||
      b.winRate - a.winRate ||
      b.games - a.games ||
      (a.champion < b.champion ? -1 : a.champion > b.champion ? 1 : 0),
  );
  return ranked[0] ?? null;
}

const SHARE_WINDOW = 50;

export function laneShares(records: readonly MatchRecord[], window = SHARE_WINDOW) {
  const withRole = modeRecords(records, "all")
    .filter((record) => record.role !== null && record.role !== undefined)
    .slice(-window);
  const counts = new Map<string, number>();
  for (const record of withRole) counts.set(record.role!, (counts.get(record.role!) ?? 0) + 1);
  return [...counts]
    .map(([role, games]) => ({ role, games, share: games / withRole.length }))
    .sort((a, b) => b.games - a.games);
}

export function damageShares(records: readonly MatchRecord[], window = SHARE_WINDOW) {
  const withDamage = modeRecords(records, "all")
    .filter((record) => record.damage !== undefined)
    .slice(-window);
  if (withDamage.length === 0) return null;
  const physical = withDamage.reduce((sum, record) => sum + record.damage!.physical, 0);
  const magic = withDamage.reduce((sum, record) => sum + record.damage!.magic, 0);
  const trueDamage = withDamage.reduce((sum, record) => sum + record.damage!.true, 0);
  const total = physical + magic + trueDamage;
  if (!(total > 0)) return null;
  return {
    physical: physical / total,
    magic: magic / total,
    true: trueDamage / total,
    games: withDamage.length,
  };
}

export const QUEUE_BUCKET_ORDER = [
  "solo",
  "flex",
  "normal_sr",
  "sr_other",
  "aram",
  "mayhem",
  "mayhemClassic",
  "brawl",
  "classic",
  "arena",
  "other",
] as const;

export function queueBucketOf(queueId: number): string {
  if (queueId === 420) return "solo";
  if (queueId === 440) return "flex";
  if (queueId === 400 || queueId === 430) return "normal_sr";
  const mode = modeOfQueue(queueId);
  if (mode === null) return "other";
  if (mode === "sr") return "sr_other";
  return GAME_MODE_PROFILES[mode].profileBucket;
}

export function queueBuckets(records: readonly MatchRecord[]) {
  const tally = new Map<string, { games: number; wins: number }>();
  for (const record of records) {
    const id = queueBucketOf(record.queueId);
    const bucket = tally.get(id) ?? { games: 0, wins: 0 };
    bucket.games += 1;
    if (record.win) bucket.wins += 1;
    tally.set(id, bucket);
  }
  return QUEUE_BUCKET_ORDER.filter((id) => tally.has(id)).map((id) => {
    const { games, wins } = tally.get(id)!;
    return { id, games, wins, winRate: wins / games };
  });
}

export interface RankedEntryLike {
  queueType?: unknown;
  wins?: unknown;
  losses?: unknown;
}

export function soloEntry<T extends RankedEntryLike>(entries: readonly T[]): T | null {
  return (
    entries.find(
      (entry) => typeof entry.queueType === "string" && entry.queueType.toUpperCase() === "RANKED_SOLO_5X5",
    ) ?? null
  );
}

/** @public Part of the module's interface, though no page calls it yet. */
export function winRateOf(entry: RankedEntryLike): number | null {
  const wins = typeof entry.wins === "number" ? entry.wins : 0;
  const losses = typeof entry.losses === "number" ? entry.losses : 0;
  return wins + losses === 0 ? null : wins / (wins + losses);
}
