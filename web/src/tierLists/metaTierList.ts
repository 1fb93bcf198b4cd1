// The meta tier list's rules, apart from the page: patch changes, visible rows and sorting.
import { championIdByName } from "../data/champions/catalogue";
import type { TierRole } from "../stats/RiotDataProvider";

export const META_ROLES: ReadonlyArray<readonly [TierRole, string]> = [
  ["TOP", "role.Top"],
  ["JUNGLE", "role.Jungle"],
  ["MIDDLE", "role.Mid"],
  ["BOTTOM", "role.ADC"],
  ["UTILITY", "role.Support"],
];

const PICK_BAN_MIN_GAMES = 30;
const OFF_ROLE_SHARE = 0.5;
const DELTA_MIN_GAMES = 100;
export const DELTA_CACHE_MS = 600_000;

export type MetaSortKey = "default" | "wr" | "pick" | "ban" | "games";

export interface TierListRow {
  rank: number;
  championId: number | string | null;
  championName: string;
  role: string;
  tier: string;
  winRate: number;
  adjustedWinRate: number;
  pickRate: number;
  banRate: number;
  games: number;
  roleShare: number | null;
  source: string;
  confidence: { level: string; score: number; sampleSize: number };
}

export interface TierListMetadata {
  source?: string;
  quality?: string;
  stale?: boolean;
  curatedPatch?: string;
  eligibleMatches?: number | null;
  communityGames?: number;
  methodology?: { priorGames?: number; weights?: Record<string, number> };
}

export interface TierList {
  patch: string;
  rows: TierListRow[];
  metadata: TierListMetadata;
}

/** Patch changes in percentage points, by `patchDeltaKey`. */
export type PatchDeltas = ReadonlyMap<string, { delta: number }>;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Reads a tier-list answer; anything without a rows list is null. */
export function parseTierList(answer: unknown, askedPatch: string): TierList | null {
  if (!isObject(answer) || !Array.isArray(answer.rows)) return null;
  const metadata = isObject(answer.metadata) ? (answer.metadata as TierListMetadata) : {};
  const patch = typeof answer.patch === "string" ? answer.patch : askedPatch;
  const rows = answer.rows.filter(
    (row): row is TierListRow => isObject(row) && typeof row.championName === "string",
  );
  return { patch, rows, metadata };
}

export const isPickBanReliable = (row: TierListRow): boolean =>
  row.source !== "live" || row.games >= PICK_BAN_MIN_GAMES;

export const isOffMeta = (row: TierListRow): boolean =>
  row.roleShare !== null && row.roleShare !== undefined && row.roleShare < OFF_ROLE_SHARE;

export const hasRoleShare = (rows: readonly TierListRow[]): boolean =>
  rows.some((row) => row.roleShare !== null && row.roleShare !== undefined);

/** The patch before a data patch key ("16.10" → "16.9"); none for a minor of 0 or 1. */
export function previousPatch(patch: string | null | undefined): string | null {
  const match = /^(\d+)\.(\d+)$/.exec(patch ?? "");
  if (!match) return null;
  const minor = Number(match[2]);
  if (minor <= 1) return null;
  return `${match[1]}.${minor - 1}`;
}

const ROLE_NAMES: Readonly<Record<string, TierRole>> = {
  top: "TOP",
  jungle: "JUNGLE",
  jgl: "JUNGLE",
  middle: "MIDDLE",
  mid: "MIDDLE",
  bottom: "BOTTOM",
  bot: "BOTTOM",
  adc: "BOTTOM",
  utility: "UTILITY",
  support: "UTILITY",
  sup: "UTILITY",
};

/** One key for a champion in a role, whatever spelling of role and name either side uses. */
export function patchDeltaKey(role: string, championName: string): string {
  const canonicalRole = ROLE_NAMES[role.trim().toLowerCase()] ?? role.trim().toUpperCase();
  const champion = championIdByName(championName) ?? championName.trim().toLowerCase();
  return `${canonicalRole}|${champion}`;
}

function roleEntry(document: Record<string, unknown>, champion: string, role: string) {
  const champions = isObject(document.champions) ? document.champions : {};
  const entry = champions[champion];
  const byRole = isObject(entry) && isObject(entry.byRole) ? entry.byRole : {};
  const stats = byRole[role];
  if (!isObject(stats)) return null;
  const games = Number(stats.games);
  if (!Number.isFinite(games) || games <= 0) return null;
  const rate = Number(stats.winRate);
  const winRate = Number.isFinite(rate) ? rate : Number(stats.wins) / games;
  return Number.isFinite(winRate) ? { games, winRate } : null;
}

/** The win-rate changes two community documents prove at two standard errors; null without both documents. */
export function computePatchDeltas(
  current: unknown,
  previous: unknown,
): Map<string, { delta: number }> | null {
  if (!isObject(current) || !isObject(previous)) return null;
  const deltas = new Map<string, { delta: number }>();
  const champions = isObject(current.champions) ? current.champions : {};
  for (const [champion, entry] of Object.entries(champions)) {
    const byRole = isObject(entry) && isObject(entry.byRole) ? entry.byRole : {};
    for (const role of Object.keys(byRole)) {
      const now = roleEntry(current, champion, role);
      const before = roleEntry(previous, champion, role);
      if (!now || !before || now.games < DELTA_MIN_GAMES || before.games < DELTA_MIN_GAMES) continue;
      const a = now.winRate;
      const c = before.winRate;
      const standardError = Math.sqrt((a * (1 - a)) / now.games + (c * (1 - c)) / before.games);
      if (Math.abs(a - c) < 2 * standardError) continue;
      deltas.set(patchDeltaKey(role, champion), { delta: (a - c) * 100 });
    }
  }
  return deltas;
}

export type CommunityMetaSource = (patch: string, options: { mode: string }) => Promise<unknown>;

const deltaCache = new Map<string, { at: number; value: Map<string, { delta: number }> }>();

/**
 * The patch changes of a data patch key. A missing document (the service answers a failure with
 * null) is not cached, so the next load asks again instead of hiding every change for ten minutes.
 */
export async function loadPatchDeltas(
  fetch: CommunityMetaSource | null | undefined,
  patchKey: string | null,
  now = Date.now(),
): Promise<PatchDeltas | null> {
  const previous = previousPatch(patchKey);
  if (!patchKey || !previous || !fetch) return null;
  const key = `${patchKey}|${previous}`;
  const cached = deltaCache.get(key);
  if (cached && now - cached.at < DELTA_CACHE_MS) return cached.value;
  try {
    const [current, before] = await Promise.all([
      fetch(patchKey, { mode: "sr" }),
      fetch(previous, { mode: "sr" }),
    ]);
    const value = computePatchDeltas(current, before);
    if (value === null) return null;
    deltaCache.set(key, { at: now, value });
    return value;
  } catch (error) {
    console.warn("[meta-delta] okunamadı:", error);
    return null;
  }
}

function sortValue(row: TierListRow, key: MetaSortKey): number | null {
  switch (key) {
    case "wr":
      return row.source === "curated" ? row.winRate : row.adjustedWinRate;
    case "pick":
      return isPickBanReliable(row) ? row.pickRate : null;
    case "ban":
      return isPickBanReliable(row) ? row.banRate : null;
    case "games":
      return row.source === "curated" ? null : row.games;
    default:
      return null;
  }
}

export interface MetaRowFilter {
  search: string;
  offRoleOnly: boolean;
  sort: MetaSortKey;
  descending: boolean;
}

/** Filtered by name and off-role, then sorted; rows without a value last either way, ties in service order. */
export function visibleMetaRows(rows: readonly TierListRow[], filter: MetaRowFilter): TierListRow[] {
  const search = filter.search.trim().toLowerCase();
  const kept = rows.filter(
    (row) =>
      (search === "" || row.championName.toLowerCase().includes(search)) &&
      (!filter.offRoleOnly || isOffMeta(row)),
  );
  if (filter.sort === "default") return kept;
  const direction = filter.descending ? -1 : 1;
  return kept
    .map((row, index) => ({ row, index, value: sortValue(row, filter.sort) }))
    .sort((a, b) => {
      const aMissing = a.value === null || !Number.isFinite(a.value);
      const bMissing = b.value === null || !Number.isFinite(b.value);
      if (aMissing !== bMissing) return aMissing ? 1 : -1;
      if (!aMissing && a.value !== b.value) return direction * ((a.value as number) - (b.value as number));
      return a.index - b.index;
    })
    .map(({ row }) => row);
}

/** A header click: another column sorts descending, the same one turns ascending, then back to the service order. */
export function nextSort(
  current: { sort: MetaSortKey; descending: boolean },
  clicked: MetaSortKey,
): { sort: MetaSortKey; descending: boolean } {
  if (current.sort !== clicked) return { sort: clicked, descending: true };
  if (current.descending) return { sort: clicked, descending: false };
  return { sort: "default", descending: true };
}
