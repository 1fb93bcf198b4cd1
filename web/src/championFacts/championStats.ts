// Community statistics and 30-day trends of one champion, read from the statistics service's
// answers; anything malformed reads as the empty state.
import { championInfo, ROLE_ORDER, type Role } from "../data/champions/catalogue";

export interface MetaStatRow {
  championName: string;
  winRate: number;
  games: number;
  confidence?: { sampleSize: number } | null;
}

export interface CountRow {
  value: string;
  games: number;
  wins: number;
  rawGames: number;
}

export interface ItemSetRow {
  items: string[];
  games: number;
  wins: number;
  rawGames: number;
}

export interface RoleCloudStats {
  games: number;
  rawGames: number;
  itemSets: ItemSetRow[];
  spellPairs: CountRow[];
  boots: CountRow[];
}

export interface ChampionCloudStats {
  games: number;
  wins: number;
  roleTotal: number;
  roles: Array<{ role: Role; games: number; wins: number }>;
  computedAt: number;
  byRole: Partial<Record<Role, RoleCloudStats>>;
}

export interface TrendDay {
  day: string;
  games: number;
  wins: number;
  totalGames: number;
  bans: number | null;
}

export interface ChampionTrends {
  since: string | null;
  days: TrendDay[];
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const count = (value: unknown): number =>
  typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : 0;

const isRoleName = (value: unknown): value is Role =>
  typeof value === "string" && ROLE_ORDER.includes(value as Role);

function countRows(value: unknown): CountRow[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).flatMap((row) =>
    typeof row.value === "string" && row.value !== ""
      ? [
          {
            value: row.value,
            games: count(row.games),
            wins: count(row.wins),
            rawGames: count(row.rawGames),
          },
        ]
      : [],
  );
}

function itemSets(value: unknown): ItemSetRow[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).flatMap((row) => {
    const items = Array.isArray(row.items) ? row.items.map(String).filter((item) => item !== "") : [];
    return items.length > 0
      ? [{ items, games: count(row.games), wins: count(row.wins), rawGames: count(row.rawGames) }]
      : [];
  });
}

export function parseChampionCloudStats(answer: unknown): ChampionCloudStats | null {
  if (!isRecord(answer) || count(answer.games) <= 0) return null;
  const roles = Array.isArray(answer.roles)
    ? answer.roles
        .filter(isRecord)
        .flatMap((row) =>
          isRoleName(row.role) ? [{ role: row.role, games: count(row.games), wins: count(row.wins) }] : [],
        )
    : [];
  const byRole: Partial<Record<Role, RoleCloudStats>> = {};
  if (isRecord(answer.byRole)) {
    for (const role of ROLE_ORDER) {
      const entry = answer.byRole[role];
      if (!isRecord(entry)) continue;
      byRole[role] = {
        games: count(entry.games),
        rawGames: count(entry.rawGames),
        itemSets: itemSets(entry.itemSets),
        spellPairs: countRows(entry.spellPairs),
        boots: countRows(entry.boots),
      };
    }
  }
  return {
    games: count(answer.games),
    wins: count(answer.wins),
    roleTotal: count(answer.roleTotal),
    roles,
    computedAt: count(answer.computedAt),
    byRole,
  };
}

export function parseChampionTrends(answer: unknown): ChampionTrends | null {
  if (!isRecord(answer) || !Array.isArray(answer.days)) return null;
  const days = answer.days.filter(isRecord).flatMap((row) =>
    typeof row.day === "string"
      ? [
          {
            day: row.day,
            games: count(row.games),
            wins: count(row.wins),
            totalGames: count(row.totalGames),
            bans: typeof row.bans === "number" && Number.isFinite(row.bans) ? row.bans : null,
          },
        ]
      : [],
  );
  return { since: typeof answer.since === "string" && answer.since !== "" ? answer.since : null, days };
}

export interface TrendChartData {
  values: number[];
  days: TrendDay[];
}

/** The three series of the trend charts; days without any games are left out. */
export function trendSeries(trends: ChampionTrends | null): {
  winRate: TrendChartData;
  pickRate: TrendChartData;
  banRate: TrendChartData;
} | null {
  if (!trends || !trends.since) return null;
  const days = trends.days.filter((day) => day.totalGames > 0 || day.games > 0);
  if (days.length === 0) return null;
  const withGames = days.filter((day) => day.games > 0);
  const withTotal = days.filter((day) => day.totalGames > 0);
  const withBans = withTotal.filter((day) => day.bans !== null);
  return {
    winRate: { values: withGames.map((day) => day.wins / day.games), days: withGames },
    pickRate: { values: withTotal.map((day) => day.games / day.totalGames), days: withTotal },
    banRate: { values: withBans.map((day) => (day.bans as number) / day.totalGames), days: withBans },
  };
}

export const CHART_WIDTH = 300;
export const CHART_HEIGHT = 96;
export const CHART_MARGIN = 8;

/** SVG polyline points of a series scaled from its minimum to its maximum. */
export function chartPoints(values: readonly number[]): string {
  if (values.length < 2) return "";
  const min = Math.min(...values);
  const max = Math.max(...values);
  const range = Math.max(max - min, 0.0001);
  const step = (CHART_WIDTH - 2 * CHART_MARGIN) / (values.length - 1);
  return values
    .map((value, index) => {
      const x = CHART_MARGIN + index * step;
      const y = CHART_HEIGHT - CHART_MARGIN - ((value - min) / range) * (CHART_HEIGHT - 2 * CHART_MARGIN);
      return `${x.toFixed(1)},${y.toFixed(1)}`;
    })
    .join(" ");
}

export const ANSWER_CACHE_LIMIT = 32;

/**
 * A window-lifetime cache of answers for 60 seconds; an empty answer is kept as well. An answer past
 * its time is dropped, not kept until the same key is asked again, and at most `limit` answers are
 * held (the oldest goes first): browsing every champion once would otherwise keep all of them.
 */
export function createAnswerCache<T>(ttlMs = 60_000, now: () => number = Date.now, limit = ANSWER_CACHE_LIMIT) {
  const entries = new Map<string, { at: number; value: T }>();
  const dropExpired = (at: number) => {
    // Insertion order is age order: the expired answers lead.
    for (const [key, entry] of entries) {
      if (at - entry.at < ttlMs) break;
      entries.delete(key);
    }
  };
  return {
    get(key: string): { value: T } | null {
      const at = now();
      dropExpired(at);
      const entry = entries.get(key);
      return entry ? { value: entry.value } : null;
    },
    set(key: string, value: T): void {
      const at = now();
      dropExpired(at);
      entries.delete(key);
      entries.set(key, { at, value });
      while (entries.size > limit) entries.delete(entries.keys().next().value as string);
    },
    /** How many answers are held. */
    size(): number {
      return entries.size;
    },
  };
}

/** The frame's live tier rows as the hero reads them; rows without a name or win rate are left out. */
export function metaStatRows(rows: ReadonlyArray<Record<string, unknown>>): MetaStatRow[] {
  const count = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);
  const out: MetaStatRow[] = [];
  for (const row of rows) {
    const winRate = count(row.winRate);
    if (typeof row.championName !== "string" || row.championName === "" || winRate === null) continue;
    const sampleSize = count(row.sampleSize);
    const games = count(row.games) ?? sampleSize ?? 0;
    out.push({
      championName: row.championName,
      winRate,
      games,
      ...(sampleSize === null ? {} : { confidence: { sampleSize } }),
    });
  }
  return out;
}

export const MIN_HERO_GAMES = 30;

/** The hero's win rate: the champion's meta row when it has a sample of at least 30 games. */
export function heroWinRate(
  rows: readonly MetaStatRow[],
  champion: string,
): { value: number; games: number } | null {
  const info = championInfo(champion);
  const row = rows.find((entry) => entry.championName === info.name || entry.championName === info.riotId);
  if (!row) return null;
  const sample = row.confidence?.sampleSize ?? row.games;
  return sample >= MIN_HERO_GAMES ? { value: row.winRate, games: row.games } : null;
}
