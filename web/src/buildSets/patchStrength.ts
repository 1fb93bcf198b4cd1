// A champion's patch strength and its confidence: from the statistics rows when they count,
// standardised against the population of the role, else from the override or default tables.
import type { Role } from "../data/champions/catalogue";
import { resolveChampionKey } from "../data/champions/championKeys";
import { clamp, roundHalfUp } from "../util/rounding";
import { tablePatchStrength, winRateToStrength } from "./scoringTables";
import { roleScopedRow, rowCountsForScoring, type StatRow } from "../evidence/statsMerge";
import type { Scale } from "../evidence/matchupTable";

export type StrengthSource = "computed" | "demo";

export interface PatchStrength {
  value: number;
  confidence: number;
  source: StrengthSource;
  row: StatRow | null;
  scope: "role" | "overall" | null;
}

let overrides: ReadonlyMap<string, number> | null = null;

/** Win percents per champion that replace the default table; nothing clears them. */
export function setPatchStrengthOverrides(map: Readonly<Record<string, number>> | null | undefined): void {
  if (!map || typeof map !== "object") {
    overrides = null;
    return;
  }
  const entries = Object.entries(map).filter(
    (entry): entry is [string, number] => typeof entry[1] === "number" && Number.isFinite(entry[1]),
  );
  overrides = new Map(entries.map(([champion, rate]) => [resolveChampionKey(champion) ?? champion, rate]));
}

export function defaultPatchStrength(champion: string): number {
  const rate = overrides?.get(champion);
  return rate !== undefined ? winRateToStrength(rate) : tablePatchStrength(champion);
}

const finiteRate = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0;
const unit = (value: number) => clamp(value, 0, 100);

/** The raw strength of a row: win rate, pick rate and, unless left out, ban rate. */
export function rowStrength(row: StatRow, withBans = true): number {
  const winRate = typeof row.winRate === "number" && Number.isFinite(row.winRate) ? row.winRate : 0.5;
  return (
    0.65 * unit(50 + (winRate - 0.5) * 220) +
    0.2 * unit(Math.sqrt(finiteRate(row.pickRate)) * 220) +
    0.15 * (withBans ? unit(Math.sqrt(finiteRate(row.banRate)) * 180) : 0)
  );
}

interface StatsIndex {
  byChampion: Map<string, StatRow>;
  scales: Map<string, Scale | null>;
}

const indexes = new WeakMap<readonly StatRow[], StatsIndex>();

function indexOf(stats: readonly StatRow[]): StatsIndex {
  let index = indexes.get(stats);
  if (!index) {
    const byChampion = new Map<string, StatRow>();
    for (const row of stats) {
      if (!row || typeof row.championName !== "string" || !rowCountsForScoring(row)) continue;
      const key = resolveChampionKey(row.championName);
      if (key && !byChampion.has(key)) byChampion.set(key, row);
    }
    index = { byChampion, scales: new Map() };
    indexes.set(stats, index);
  }
  return index;
}

const MIN_SCALE_ROWS = 20;
const MIN_DEVIATION = 0.5;

function scaleFor(index: StatsIndex, role: Role | null, withBans: boolean): Scale | null {
  const key = `${role ?? "all"}:${withBans ? 1 : 0}`;
  if (index.scales.has(key)) return index.scales.get(key) ?? null;
  const values: number[] = [];
  for (const row of index.byChampion.values()) {
    const used = role ? roleScopedRow(row, role) : row;
    if (used) values.push(rowStrength(used, withBans));
  }
  let scale: Scale | null = null;
  if (values.length >= MIN_SCALE_ROWS) {
    const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
    const std = Math.sqrt(values.reduce((sum, value) => sum + (value - mean) ** 2, 0) / values.length);
    if (std >= MIN_DEVIATION) scale = { mean, std };
  }
  index.scales.set(key, scale);
  return scale;
}

/** The counting statistics row of a champion, or null. */
export function countingRow(stats: readonly StatRow[] | null | undefined, champion: string): StatRow | null {
  if (!Array.isArray(stats) || stats.length === 0) return null;
  return indexOf(stats).byChampion.get(champion) ?? null;
}

export function patchStrengthOf(
  champion: string,
  stats: readonly StatRow[] | null | undefined,
  role: Role | null,
  options: { withBans?: boolean } = {},
): PatchStrength {
  const withBans = options.withBans !== false;
  const row = countingRow(stats, champion);
  if (!row || !Array.isArray(stats)) {
    return { value: defaultPatchStrength(champion), confidence: 72, source: "demo", row: null, scope: null };
  }
  const index = indexOf(stats);
  const scoped = role ? roleScopedRow(row, role) : null;
  const used = scoped ?? row;
  const scale = scaleFor(index, scoped ? role : null, withBans);
  const scope = scoped ? "role" : "overall";
  const s = rowStrength(used, withBans);
  const value = scale ? clamp(74 + (8 * (s - scale.mean)) / scale.std, 20, 96) : s;
  return {
    value,
    confidence: Math.min(98, roundHalfUp(55 + 2 * Math.sqrt(used.sampleSize))),
    source: "computed",
    row,
    scope,
  };
}
