// One list of champion statistics for the scorers: archive and community summaries turned into
// rows, lists merged, ban rates kept only where they can be trusted for this patch and seat.
import { championInfo, championsForRole, type Role } from "../data/champions/catalogue";
import { resolveChampionKey } from "../data/champions/championKeys";
import { isPatchVersion, samePatch } from "../data/gamePatch";
import { QUEUE_COHORTS, type QueueCohort } from "../data/queueCatalog";
import { isRole, laneToPosition, type Position } from "../draft/lanes";

export type StatSource = "live" | "archive" | "community" | "curated" | "mock";

export interface RoleEvidence {
  role: Position;
  sampleSize: number;
  pickRate: number;
  winRate: number;
  sourcePatch?: string | null;
  source?: StatSource;
}

export interface BanFields {
  banRate?: number;
  banSampleSize?: number;
  banRateScope?: "overall" | "role";
  banRateSource?: "live" | "archive" | "community";
  banRateSourcePatch?: string;
  banRateWindow?: "exact-patch" | "weighted-history";
  banRateCohortId?: string;
  banRateQueueFamily?: string;
  banRateRole?: string;
}

export interface StatRow extends BanFields {
  championId: number;
  championName: string;
  role: string;
  sampleSize: number;
  winRate: number;
  pickRate: number;
  avgKda?: { kills: number; deaths: number; assists: number };
  patch?: string | null;
  source?: StatSource;
  sourcePatch?: string | null;
  stale?: boolean;
  eligibleForScoring?: boolean;
  roleEvidence?: RoleEvidence | null;
}

export interface StatsConversion {
  stats: StatRow[];
  info: { rows: number; trusted: number; roleScoped: number };
}

export interface BanContext {
  minSample?: number;
  activePatch?: string | null;
  seatPosition?: string | null;
}

const TRUSTED_SAMPLE = 30;
const MIN_MERGED_ROWS = 20;
const ROLE_EVIDENCE_SAMPLE = 30;
const VIABLE_SAMPLE = 60;
const VIABLE_PICK_RATE = 0.003;
const COMMUNITY_PRIOR_GAMES = 8;

const BAN_KEYS: readonly (keyof BanFields)[] = [
  "banRate",
  "banSampleSize",
  "banRateScope",
  "banRateSource",
  "banRateSourcePatch",
  "banRateWindow",
  "banRateCohortId",
  "banRateQueueFamily",
  "banRateRole",
];
const POSITIONS: readonly string[] = ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"];

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const count = (value: unknown): number => (finite(value) && value > 0 ? value : 0);

/** The catalogue's riot id of a champion name, or null. */
export function riotIdOf(name: unknown): string | null {
  const id = resolveChampionKey(name);
  return id ? championInfo(id).riotId : null;
}

function numericChampionId(name: string): number {
  const id = resolveChampionKey(name);
  const key = id ? Number(championInfo(id).key) : 0;
  return Number.isInteger(key) && key > 0 ? key : 0;
}

function positionOf(role: unknown): Position | null {
  if (isRole(role)) return laneToPosition(role);
  return typeof role === "string" && POSITIONS.includes(role) ? (role as Position) : null;
}

/** `byChampion` as a list of entries or a map keyed by champion; the name comes from the entry or the key. */
function championEntries(byChampion: unknown): Array<[string, Record<string, unknown>]> {
  const pairs: Array<[unknown, unknown]> = Array.isArray(byChampion)
    ? byChampion.map((entry) => [undefined, entry])
    : isObject(byChampion)
      ? Object.entries(byChampion)
      : [];
  const entries: Array<[string, Record<string, unknown>]> = [];
  for (const [key, entry] of pairs) {
    if (!isObject(entry)) continue;
    const name = typeof entry.champion === "string" ? entry.champion : key;
    if (typeof name === "string" && name.trim() !== "") entries.push([name.trim(), entry]);
  }
  return entries;
}

function roleEntry(entry: Record<string, unknown>, role: unknown): Record<string, unknown> | null {
  if (!isObject(entry.byRole) || typeof role !== "string") return null;
  const position = positionOf(role);
  for (const key of [role, position]) {
    const found = key ? entry.byRole[key] : undefined;
    if (isObject(found)) return found;
  }
  return null;
}

function conversion(stats: StatRow[]): StatsConversion {
  return {
    stats,
    info: {
      rows: stats.length,
      trusted: stats.filter((row) => row.sampleSize >= TRUSTED_SAMPLE).length,
      roleScoped: stats.filter((row) => row.roleEvidence).length,
    },
  };
}

function baseRow(name: string, role: unknown, patch: unknown): StatRow {
  return {
    championId: numericChampionId(name),
    championName: riotIdOf(name) ?? name,
    role: positionOf(role) ?? "ALL",
    sampleSize: 0,
    winRate: 0.5,
    pickRate: 0,
    avgKda: { kills: 0, deaths: 0, assists: 0 },
    patch: typeof patch === "string" ? patch : null,
    sourcePatch: typeof patch === "string" ? patch : null,
    stale: false,
    eligibleForScoring: true,
  };
}

export function statsFromArchiveMeta(
  meta: unknown,
  options: { role?: string | null; patch?: string | null } = {},
): StatsConversion {
  const entries = isObject(meta) ? championEntries(meta.byChampion) : [];
  const usable = entries.filter(([, entry]) => count(entry.rows) > 0 && finite(entry.winRate));
  const allRows = usable.reduce((sum, [, entry]) => sum + count(entry.rows), 0);
  const allRoleGames = usable.reduce(
    (sum, [, entry]) => sum + count(roleEntry(entry, options.role)?.games),
    0,
  );
  const cohort = isObject(meta) && isObject(meta.banCohort) ? meta.banCohort : null;
  const position = positionOf(options.role);
  const stats = usable.map(([name, entry]): StatRow => {
    const rows = count(entry.rows);
    const row: StatRow = {
      ...baseRow(name, options.role, options.patch),
      sampleSize: rows,
      winRate: entry.winRate as number,
      pickRate: rows / allRows,
      source: "archive",
    };
    if (cohort && count(cohort.denominatorMatches) > 0) {
      Object.assign(row, {
        banRate: count(entry.bans) / count(cohort.denominatorMatches),
        banSampleSize: cohort.denominatorMatches,
        banRateScope: "overall",
        banRateRole: "overall",
        banRateSource: cohort.source,
        banRateSourcePatch: cohort.sourcePatch,
        banRateWindow: cohort.window,
        banRateCohortId: cohort.cohortId,
        banRateQueueFamily: cohort.queueFamily,
      });
    }
    const inRole = roleEntry(entry, options.role);
    if (position && inRole && count(inRole.games) > 0 && allRoleGames > 0 && finite(inRole.winRate)) {
      row.roleEvidence = {
        role: position,
        sampleSize: count(inRole.games),
        pickRate: count(inRole.games) / allRoleGames,
        winRate: inRole.winRate,
        sourcePatch: options.patch ?? null,
        source: "archive",
      };
    }
    return row;
  });
  return conversion(stats);
}

interface CommunityTotals {
  weighted: number;
  wins: number;
  raw: number;
  roleWeighted: number;
  roleWins: number;
  roleRaw: number;
}

export function statsFromCommunityMeta(
  meta: unknown,
  options: { role?: string | null; patch?: string | null } = {},
): StatsConversion {
  const byName = new Map<string, CommunityTotals>();
  for (const [name, entry] of isObject(meta) ? championEntries(meta.byChampion) : []) {
    const keystones = Array.isArray(entry.keystones) ? entry.keystones.filter(isObject) : [];
    const weighted = keystones.reduce((sum, option) => sum + count(option.games), 0);
    const wins = keystones.reduce((sum, option) => sum + count(option.wins), 0);
    const raw = keystones.reduce(
      (sum, option) =>
        sum + (finite(option.rawGames) ? count(option.rawGames) : Math.round(count(option.games))),
      0,
    );
    if (weighted <= 0 || raw <= 0) continue;
    const inRole = roleEntry(entry, options.role);
    const key = riotIdOf(name) ?? name;
    const totals = byName.get(key) ?? {
      weighted: 0,
      wins: 0,
      raw: 0,
      roleWeighted: 0,
      roleWins: 0,
      roleRaw: 0,
    };
    totals.weighted += weighted;
    totals.wins += wins;
    totals.raw += raw;
    if (inRole) {
      totals.roleWeighted += count(inRole.games);
      totals.roleWins += count(inRole.wins);
      totals.roleRaw += finite(inRole.rawGames) ? count(inRole.rawGames) : Math.round(count(inRole.games));
    }
    byName.set(key, totals);
  }
  const all = [...byName.values()];
  const totalWeighted = all.reduce((sum, entry) => sum + entry.weighted, 0);
  const totalWins = all.reduce((sum, entry) => sum + entry.wins, 0);
  const totalRaw = all.reduce((sum, entry) => sum + entry.raw, 0);
  const totalRoleRaw = all.reduce((sum, entry) => sum + entry.roleRaw, 0);
  const mean = totalWeighted > 0 ? totalWins / totalWeighted : 0.5;
  const shrunk = (wins: number, weighted: number) =>
    (wins + COMMUNITY_PRIOR_GAMES * mean) / (weighted + COMMUNITY_PRIOR_GAMES);
  const position = positionOf(options.role);
  const stats = [...byName].map(([name, totals]): StatRow => {
    const row: StatRow = {
      ...baseRow(name, options.role, options.patch),
      sampleSize: totals.raw,
      winRate: shrunk(totals.wins, totals.weighted),
      pickRate: totals.raw / totalRaw,
      source: "community",
    };
    if (position && totals.roleRaw >= ROLE_EVIDENCE_SAMPLE && totals.roleWeighted > 0 && totalRoleRaw > 0) {
      row.roleEvidence = {
        role: position,
        sampleSize: totals.roleRaw,
        pickRate: totals.roleRaw / totalRoleRaw,
        winRate: shrunk(totals.roleWins, totals.roleWeighted),
        sourcePatch: options.patch ?? null,
        source: "community",
      };
    }
    return row;
  });
  return conversion(stats);
}

const hasBanFields = (row: StatRow) => BAN_KEYS.some((key) => row[key] !== undefined);

export function banFieldsTrusted(row: StatRow | null | undefined): boolean {
  if (!row) return false;
  return (
    finite(row.banRate) &&
    row.banRate >= 0 &&
    row.banRate <= 1 &&
    Number.isInteger(row.banSampleSize) &&
    (row.banSampleSize as number) > 0 &&
    QUEUE_COHORTS.has(row.banRateQueueFamily as QueueCohort) &&
    ["live", "archive", "community"].includes(row.banRateSource as string) &&
    ["overall", "role"].includes(row.banRateScope as string) &&
    ["exact-patch", "weighted-history"].includes(row.banRateWindow as string) &&
    (row.banRateRole === "overall" || POSITIONS.includes(row.banRateRole as string)) &&
    isPatchVersion(row.banRateSourcePatch) &&
    typeof row.banRateCohortId === "string" &&
    row.banRateCohortId !== ""
  );
}

export function banRateCurrent(row: StatRow | null | undefined, patch: string | null | undefined): boolean {
  return (
    banFieldsTrusted(row) && row?.banRateWindow === "exact-patch" && samePatch(row.banRateSourcePatch, patch)
  );
}

export function banRateApplies(row: StatRow | null | undefined, context: BanContext = {}): boolean {
  if (
    !row ||
    !banRateCurrent(row, context.activePatch) ||
    (row.banSampleSize ?? 0) < (context.minSample ?? TRUSTED_SAMPLE)
  )
    return false;
  if (row.banRateScope === "role") return row.banRateRole === context.seatPosition;
  return row.banRateRole === "overall";
}

export function banRateCounts(row: StatRow | null | undefined, context: BanContext = {}): boolean {
  return banRateApplies(row, context) && (row?.banRate ?? 0) > 0;
}

function banLevel(row: StatRow, context: BanContext, minSample: number): number {
  if (!context.activePatch) return 0;
  if (context.seatPosition && banRateApplies(row, { ...context, minSample })) return 2;
  return banRateCurrent(row, context.activePatch) ? 1 : 0;
}

function withoutBanFields(row: StatRow): StatRow {
  const copy = { ...row };
  for (const key of BAN_KEYS) delete copy[key];
  return copy;
}

const banFieldsOf = (row: StatRow): BanFields =>
  Object.fromEntries(BAN_KEYS.filter((key) => row[key] !== undefined).map((key) => [key, row[key]]));

function ownRoleEvidence(row: StatRow): RoleEvidence | null {
  if (row.eligibleForScoring === false || row.stale === true) return null;
  if (row.roleEvidence) return row.roleEvidence;
  const position = positionOf(row.role);
  if (position && (row.source === "live" || row.source === undefined)) {
    return {
      role: position,
      sampleSize: row.sampleSize,
      pickRate: row.pickRate,
      winRate: row.winRate,
      sourcePatch: row.sourcePatch ?? null,
      source: row.source ?? "live",
    };
  }
  return null;
}

function isStatRow(value: unknown): value is StatRow {
  return isObject(value) && typeof value.championName === "string" && value.championName.trim() !== "";
}

const sampleOf = (row: StatRow) => (finite(row.sampleSize) && row.sampleSize > 0 ? row.sampleSize : 0);

export function mergeChampionStats(
  lists: ReadonlyArray<readonly StatRow[] | null | undefined>,
  minimumSample = TRUSTED_SAMPLE,
  context: BanContext = {},
): StatRow[] | null {
  const minSample = context.minSample ?? minimumSample;
  const used = (Array.isArray(lists) ? lists : []).filter(
    (list): list is readonly StatRow[] => Array.isArray(list) && list.length > 0,
  );
  if (used.length === 0) return null;
  const keyOf = (row: StatRow) => riotIdOf(row.championName) ?? row.championName.trim();

  const evidence = new Map<string, RoleEvidence>();
  for (const list of used) {
    for (const row of list.filter(isStatRow)) {
      const found = ownRoleEvidence(row);
      if (!found) continue;
      const key = keyOf(row);
      const held = evidence.get(key);
      const liveOverOther = found.source === "live" && held?.source !== "live";
      const sameKindLarger =
        (found.source === "live") === (held?.source === "live") &&
        found.sampleSize > (held?.sampleSize ?? -1);
      if (!held || liveOverOther || sameKindLarger) evidence.set(key, found);
    }
  }

  const merged = new Map<string, StatRow>();
  for (const list of [...used].reverse()) {
    for (const raw of list.filter(isStatRow)) {
      const row = hasBanFields(raw) && !banFieldsTrusted(raw) ? withoutBanFields(raw) : { ...raw };
      const key = keyOf(row);
      const held = merged.get(key);
      if (!held) merged.set(key, row);
      else if (sampleOf(row) >= minSample) {
        const better = banLevel(held, context, minSample) > banLevel(row, context, minSample) ? held : row;
        merged.set(key, { ...withoutBanFields(row), ...banFieldsOf(better) });
      }
    }
  }

  const rows = [...merged].map(([key, row]) => {
    const found = evidence.get(key);
    return found ? { ...row, roleEvidence: found } : row;
  });
  return rows.filter((row) => sampleOf(row) >= minSample).length >= MIN_MERGED_ROWS ? rows : null;
}

export function rowCountsForScoring(
  row: StatRow | null | undefined,
  minimumSample = TRUSTED_SAMPLE,
): boolean {
  return (
    !!row &&
    row.eligibleForScoring !== false &&
    row.stale !== true &&
    row.source !== "curated" &&
    row.source !== "mock" &&
    sampleOf(row) >= minimumSample
  );
}

function roleNumbers(row: StatRow, lane: Role): RoleEvidence | null {
  const position = laneToPosition(lane);
  if (row.roleEvidence) return row.roleEvidence.role === position ? row.roleEvidence : null;
  if ((row.source === "live" || row.source === undefined) && row.role === position) {
    return { role: position, sampleSize: row.sampleSize, pickRate: row.pickRate, winRate: row.winRate };
  }
  return null;
}

export function roleScopedRow(row: StatRow | null | undefined, lane: Role): StatRow | null {
  if (!row || !isRole(lane)) return null;
  const numbers = roleNumbers(row, lane);
  if (!numbers || !(numbers.sampleSize >= ROLE_EVIDENCE_SAMPLE)) return null;
  if (!finite(numbers.pickRate) || !finite(numbers.winRate)) return null;
  return { ...row, sampleSize: numbers.sampleSize, pickRate: numbers.pickRate, winRate: numbers.winRate };
}

export function isViableInRole(row: StatRow | null | undefined, lane: Role): boolean {
  if (!row || !isRole(lane) || !rowCountsForScoring(row, 0)) return false;
  const numbers = roleNumbers(row, lane);
  return !!numbers && numbers.sampleSize >= VIABLE_SAMPLE && numbers.pickRate >= VIABLE_PICK_RATE;
}

export function laneCandidates(lane: Role, stats: readonly StatRow[] | null | undefined): string[] {
  const keys = new Set(isRole(lane) ? championsForRole(lane) : []);
  for (const row of Array.isArray(stats) ? stats.filter(isStatRow) : []) {
    const id = resolveChampionKey(row.championName);
    if (id && isViableInRole(row, lane)) keys.add(id);
  }
  return [...keys];
}
