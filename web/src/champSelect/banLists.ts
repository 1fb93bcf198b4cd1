// What the ban card lists: the tier list, the suggestion grid, the counters to the intended pick and
// the player's own threats. Pure, so the card only renders.
import { championIdByName, championName, championsForRole, type Role } from "../data/champions/catalogue";
import { matchupOffset, type MatchupTable } from "../evidence/matchupTable";

export type BanLaneFocus = "top" | "jungle" | "mid" | "adc" | "support" | string;

export interface BanSuggestion {
  champion: string;
  score: number;
  metaStrength: number;
  reasons: readonly string[];
  laneFocus: BanLaneFocus;
  banRate?: number | null;
  banRateSample?: number | null;
  banRateScope?: string | null;
}

export interface PersonalThreatRow {
  championName: string;
  games: number;
}

export interface MatchupRow {
  champion: string;
  winRate: number;
  games: number;
}

export const TIER_LIST_LIMIT = 12;
export const GRID_LIMIT = 6;
export const COUNTER_LIMIT = 4;
export const THREAT_LIMIT = 5;
export const STRIP_LIMIT = 4;

export const LANE_FOCUS_ROLES: Readonly<Record<string, Role>> = {
  top: "Top",
  jungle: "Jungle",
  mid: "Mid",
  adc: "ADC",
  support: "Support",
};

export const roleOfLaneFocus = (focus: BanLaneFocus): Role | null =>
  Object.hasOwn(LANE_FOCUS_ROLES, focus) ? (LANE_FOCUS_ROLES[focus] ?? null) : null;

export function availableSuggestions(
  suggestions: readonly BanSuggestion[],
  bans: readonly string[],
  intended: string | null,
): BanSuggestion[] {
  const taken = new Set(bans);
  return suggestions.filter((entry) => !taken.has(entry.champion) && entry.champion !== intended);
}

export function searchSuggestions(
  suggestions: readonly BanSuggestion[],
  query: string,
  locale: string,
): BanSuggestion[] {
  const wanted = query.trim().toLocaleLowerCase(locale);
  if (wanted === "") return [...suggestions];
  return suggestions.filter((entry) =>
    championName(entry.champion).toLocaleLowerCase(locale).includes(wanted),
  );
}

export const tierList = (searched: readonly BanSuggestion[]): BanSuggestion[] =>
  [...searched].sort((a, b) => b.metaStrength - a.metaStrength).slice(0, TIER_LIST_LIMIT);

export const suggestionGrid = (searched: readonly BanSuggestion[]): BanSuggestion[] =>
  searched.slice(0, GRID_LIMIT);

/** Measured winners against the intended pick in the player's role, the search ignored. */
export function countersToIntended(
  available: readonly BanSuggestion[],
  intended: string | null,
  role: Role,
  table: MatchupTable | null | undefined,
): MatchupRow[] {
  if (!intended || !table) return [];
  const rows: MatchupRow[] = [];
  for (const entry of available) {
    const record = matchupOffset(table, entry.champion, intended, role);
    if (record && record.winRate > 0.5)
      rows.push({ champion: entry.champion, winRate: record.winRate, games: record.games });
  }
  return rows.sort((a, b) => b.winRate - a.winRate).slice(0, COUNTER_LIMIT);
}

export interface ThreatRow {
  champion: string;
  name: string;
  games: number;
}

export function threatRows(threats: readonly PersonalThreatRow[]): ThreatRow[] {
  const rows: ThreatRow[] = [];
  for (const threat of threats) {
    const champion = championIdByName(threat.championName);
    if (champion) rows.push({ champion, name: threat.championName, games: threat.games });
    if (rows.length >= THREAT_LIMIT) break;
  }
  return rows;
}

/** The suggestion's measured strong and weak lane matchups within its own role. */
export function matchupStrips(
  suggestion: BanSuggestion,
  table: MatchupTable | null | undefined,
): { strong: MatchupRow[]; weak: MatchupRow[] } {
  const role = roleOfLaneFocus(suggestion.laneFocus);
  if (!role || !table) return { strong: [], weak: [] };
  const rows: MatchupRow[] = [];
  for (const other of championsForRole(role)) {
    if (other === suggestion.champion) continue;
    const record = matchupOffset(table, suggestion.champion, other, role);
    if (record) rows.push({ champion: other, winRate: record.winRate, games: record.games });
  }
  return {
    strong: rows
      .filter((row) => row.winRate > 0.5)
      .sort((a, b) => b.winRate - a.winRate)
      .slice(0, STRIP_LIMIT),
    weak: rows
      .filter((row) => row.winRate < 0.5)
      .sort((a, b) => a.winRate - b.winRate)
      .slice(0, STRIP_LIMIT),
  };
}

/** The tier row's subtitle and value: the role-scoped ban rate when measured, else the strength. */
export function tierRowFigures(entry: BanSuggestion): {
  sample: number | null;
  banRatePercent: number | null;
  strength: number;
} {
  const measured =
    entry.banRateScope === "role" &&
    typeof entry.banRate === "number" &&
    Number.isFinite(entry.banRate) &&
    typeof entry.banRateSample === "number" &&
    entry.banRateSample > 0;
  return {
    sample: measured ? (entry.banRateSample as number) : null,
    banRatePercent: measured ? Math.round((entry.banRate as number) * 100) : null,
    strength: Math.round(entry.metaStrength),
  };
}
