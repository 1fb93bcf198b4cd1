// Champion ladders of ARAM and Arena: the mode's community statistics from the service, the
// player's own archived matches, and the shrunk rates both ladders rank by.
import { countsForMode, shrinkRate } from "../builds/learningFeatures";
import { championIdByName } from "../data/champions/catalogue";

export const MIN_LADDER_GAMES = 8;
const PRIOR_RATE = 0.5;
const ARAM_PRIOR_WEIGHT = 5;
const ARENA_PRIOR_WEIGHT = 8;
const VALUE_LIFETIME_MS = 60_000;
const MISS_LIFETIME_MS = 5_000;

export interface ModeStatsEntry {
  champion: string;
  games: number;
  wins: number;
  rawGames: number;
}

export interface ModeStats {
  byChampion: Record<string, ModeStatsEntry>;
  rawRows: number;
  poolWinRate: number;
  mode: string;
  patches: Array<{ patch: string; weight: number; rows: number }>;
}

/** The fields of an archived match the ladders read. */
export interface ModeRecord {
  matchId?: unknown;
  queueId?: unknown;
  duration?: unknown;
  champion?: unknown;
  win?: unknown;
  penta?: unknown;
  placement?: unknown;
  teams?: unknown;
  roster?: unknown;
  tl?: unknown;
}

export interface ArenaLadderRow {
  champion: string;
  games: number;
  rawScore: number;
  score: number;
  confidence: number;
}

export interface AramLadderRow {
  champion: string;
  source: "community" | "personal";
  metricSample: number;
  evidenceCount: number;
  rawRate: number;
  adjustedRate: number;
  tierEligible: boolean;
  personalGames: number;
  personalWins: number;
  personalPentas: number;
  personalShare: number;
}

export type CommunityMetaFetcher = (
  patch?: string,
  options?: { mode?: string; currentPatch?: string },
) => Promise<unknown>;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const numberOr = (value: unknown, fallback: number): number => {
  if (value === undefined || value === null) return fallback;
  const number = Number(value);
  return Number.isFinite(number) ? number : fallback;
};

const positive = (value: unknown): value is number =>
  typeof value === "number" && Number.isFinite(value) && value > 0;

/** Catalogue ids by name, remembered for one ranking pass (the name lookup scans the catalogue). */
function canonicalNames(): (name: string) => string {
  const known = new Map<string, string>();
  return (name) => {
    let id = known.get(name);
    if (id === undefined) {
      id = championIdByName(name) ?? name;
      known.set(name, id);
    }
    return id;
  };
}

const byName = (a: string, b: string) => a.localeCompare(b);

export function parseModeStats(document: unknown, mode: string): ModeStats | null {
  if (!isObject(document) || !isObject(document.champions)) return null;
  const byChampion: Record<string, ModeStatsEntry> = {};
  for (const [champion, entry] of Object.entries(document.champions)) {
    const fields = isObject(entry) ? entry : {};
    const games = numberOr(fields.games ?? 0, Number.NaN);
    if (!Number.isFinite(games) || games <= 0) continue;
    byChampion[champion] = {
      champion,
      games,
      wins: numberOr(fields.wins, 0),
      rawGames: numberOr(fields.rawGames, Math.round(games)),
    };
  }
  if (Object.keys(byChampion).length === 0) return null;
  const pool = document.poolWinRate;
  const patches = Array.isArray(document.patches) ? document.patches : [];
  return {
    byChampion,
    rawRows: numberOr(document.rawRows, 0),
    poolWinRate: typeof pool === "number" && Number.isFinite(pool) ? pool : 0.5,
    mode,
    patches: patches
      .filter((item): item is Record<string, unknown> => isObject(item) && typeof item.patch === "string")
      .map((item) => ({
        patch: item.patch as string,
        weight: numberOr(item.weight, 1),
        rows: numberOr(item.rows, 0),
      })),
  };
}

const cache = new Map<string, { expires: number; value: ModeStats | null }>();
const running = new Map<string, Promise<ModeStats | null>>();

export async function fetchModeStats(
  fetcher: CommunityMetaFetcher | null | undefined,
  mode: string,
  currentPatch: string | null | undefined,
  now = Date.now(),
): Promise<ModeStats | null> {
  if (!fetcher) return null;
  const key = `${mode}::${currentPatch ?? ""}`;
  const cached = cache.get(key);
  if (cached && cached.expires > now) return cached.value;
  const pending = running.get(key);
  if (pending) return pending;
  const options = currentPatch ? { mode, currentPatch } : { mode };
  const request = (async () => {
    let value: ModeStats | null;
    try {
      value = parseModeStats(await fetcher(undefined, options), mode);
    } catch {
      value = null;
    }
    cache.set(key, { expires: now + (value ? VALUE_LIFETIME_MS : MISS_LIFETIME_MS), value });
    return value;
  })().finally(() => running.delete(key));
  running.set(key, request);
  return request;
}

/** First place 1, last place 0; null for anything that is not a real finish. */
export function placementScore(placement: unknown, teams: unknown): number | null {
  if (typeof placement !== "number" || typeof teams !== "number") return null;
  if (!Number.isFinite(placement) || !Number.isFinite(teams)) return null;
  if (!(teams > 1) || placement < 1 || placement > teams) return null;
  return (teams - placement) / (teams - 1);
}

const richness = (record: ModeRecord): number =>
  (record.placement !== undefined && record.placement !== null ? 1 : 0) +
  (record.teams !== undefined && record.teams !== null ? 1 : 0) +
  (Array.isArray(record.roster) && record.roster.length > 0 ? 1 : 0) +
  (record.tl !== undefined && record.tl !== null ? 1 : 0);

/** The records of the mode, one per match id (the richest copy), in first-seen order; id-less ones after. */
export function dedupeModeRecords<T extends ModeRecord>(records: readonly T[], mode: string): T[] {
  const kept = new Map<string, T>();
  const withoutId: T[] = [];
  for (const record of records) {
    if (!countsForMode(record, mode)) continue;
    const id = typeof record.matchId === "string" ? record.matchId.trim() : "";
    if (id === "") {
      withoutId.push(record);
      continue;
    }
    const current = kept.get(id);
    if (current === undefined || richness(record) > richness(current)) kept.set(id, record);
  }
  return [...kept.values(), ...withoutId];
}

export function arenaLadderRows(
  records: readonly ModeRecord[],
  minimumGames = MIN_LADDER_GAMES,
): ArenaLadderRow[] {
  const canonicalChampion = canonicalNames();
  const tallies = new Map<string, { games: number; sum: number }>();
  for (const record of dedupeModeRecords(records, "arena")) {
    const score = placementScore(record.placement, record.teams);
    if (score === null) continue;
    const champion = canonicalChampion(record.champion as string);
    const tally = tallies.get(champion) ?? { games: 0, sum: 0 };
    tally.games += 1;
    tally.sum += score;
    tallies.set(champion, tally);
  }
  const rows: ArenaLadderRow[] = [];
  for (const [champion, { games, sum }] of tallies) {
    if (games < minimumGames) continue;
    rows.push({
      champion,
      games,
      rawScore: sum / games,
      score: shrinkRate(sum, games, PRIOR_RATE, ARENA_PRIOR_WEIGHT),
      confidence: games / (games + ARENA_PRIOR_WEIGHT),
    });
  }
  return rows.sort((a, b) => b.score - a.score || b.games - a.games || byName(a.champion, b.champion));
}

const rawGamesOf = (entry: ModeStatsEntry): number =>
  positive(entry.rawGames) ? entry.rawGames : entry.games;

function communityTable(
  stats: ModeStats | null,
  canonicalChampion: (name: string) => string,
): Map<string, ModeStatsEntry> {
  const table = new Map<string, ModeStatsEntry>();
  for (const entry of Object.values(stats?.byChampion ?? {})) {
    if (!positive(entry.games)) continue;
    const champion = canonicalChampion(entry.champion);
    const kept = table.get(champion);
    if (kept === undefined || rawGamesOf(entry) > rawGamesOf(kept)) table.set(champion, entry);
  }
  return table;
}

export function aramLadderRows(
  records: readonly ModeRecord[],
  stats: ModeStats | null,
  minimumGames = MIN_LADDER_GAMES,
): AramLadderRow[] {
  const canonicalChampion = canonicalNames();
  const personal = new Map<string, { games: number; wins: number; pentas: number }>();
  let personalTotal = 0;
  for (const record of dedupeModeRecords(records, "aram")) {
    const champion = canonicalChampion(record.champion as string);
    const tally = personal.get(champion) ?? { games: 0, wins: 0, pentas: 0 };
    tally.games += 1;
    if (record.win === true) tally.wins += 1;
    tally.pentas += numberOr(record.penta, 0);
    personal.set(champion, tally);
    personalTotal += 1;
  }
  const community = communityTable(stats, canonicalChampion);
  const pool = stats?.poolWinRate;
  const communityPrior =
    typeof pool === "number" && Number.isFinite(pool) && pool >= 0 && pool <= 1 ? pool : 0.5;

  const rows: AramLadderRow[] = [];
  for (const champion of new Set([...community.keys(), ...personal.keys()])) {
    const entry = community.get(champion);
    const own = personal.get(champion) ?? { games: 0, wins: 0, pentas: 0 };
    const sample = entry ? entry.games : own.games;
    if (!(sample > 0)) continue;
    const rawWins = entry ? entry.wins : own.wins;
    const wins = Math.min(sample, Math.max(0, Number.isFinite(rawWins) ? rawWins : 0));
    const prior = entry ? communityPrior : PRIOR_RATE;
    rows.push({
      champion,
      source: entry ? "community" : "personal",
      metricSample: sample,
      evidenceCount: entry ? (positive(entry.rawGames) ? entry.rawGames : sample) : own.games,
      rawRate: wins / sample,
      adjustedRate: shrinkRate(wins, sample, prior, ARAM_PRIOR_WEIGHT),
      tierEligible: sample >= minimumGames,
      personalGames: own.games,
      personalWins: own.wins,
      personalPentas: own.pentas,
      personalShare: personalTotal > 0 ? own.games / personalTotal : 0,
    });
  }
  return rows.sort(
    (a, b) =>
      Number(b.tierEligible) - Number(a.tierEligible) ||
      b.adjustedRate - a.adjustedRate ||
      b.evidenceCount - a.evidenceCount ||
      byName(a.champion, b.champion),
  );
}

/** The community rows a ladder rests on: the document's raw row count, else the sum of raw games. */
export function communityEvidenceCount(stats: ModeStats | null): number {
  if (!stats) return 0;
  if (stats.rawRows > 0) return stats.rawRows;
  return Object.values(stats.byChampion).reduce((sum, entry) => sum + numberOr(entry.rawGames, 0), 0);
}
