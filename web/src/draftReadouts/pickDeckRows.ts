// The pick deck's lists beside the ranked grid: which cards earn a lane or comfort mark, the bans
// learned from the player's own games, the meta rows and the synergy anchor's partners.
import type { BanRecommendation } from "../buildSets/banRecommendations";
import { resolveChampionKey } from "../data/champions/championKeys";
import { partnerLane } from "../draft/lanes";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import type { DraftState, Lane } from "../draft";
import { outlierThreshold } from "../insights/scoreFormat";
import type { TierListRow } from "../tierLists/metaTierList";
import { partnersFor } from "../synergy/synergyLists";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { RailFocus } from "./railFocus";

export const LEARNED_BANS = 5;
export const META_ROWS = 12;
export const META_FIRST_SHOWN = 6;
export const META_SHOW_MORE = 5;
export const ANCHOR_ROWS = 12;
const ANCHOR_MIN_GAMES = 4;

/** The value a card must reach for its mark; null when the list is too flat or short. */
export function markThreshold(values: readonly number[]): number | null {
  const threshold = outlierThreshold(values.filter((value) => Number.isFinite(value)));
  return Number.isFinite(threshold) ? threshold : null;
}

/** The champions among the ban suggestions that the player's own history put there. */
export function learnedBans(bans: readonly BanRecommendation[]): string[] {
  return bans
    .filter((ban) => ban.personal)
    .map((ban) => ban.champion)
    .slice(0, LEARNED_BANS);
}

export interface MetaRow {
  champion: string;
  tier: string;
  /** Measured only for live rows with games: then win rate and games are shown. */
  measured: boolean;
  winRate: number | null;
  games: number | null;
}

const tierOfStrength = (strength: number) =>
  strength >= 75 ? "S" : strength >= 66 ? "A" : strength >= 56 ? "B" : "C";

/** The tier list's champions not banned, else the pool by patch strength with a tier from it. */
export function metaRows(
  tierRows: readonly TierListRow[] | null,
  pool: readonly ScoredCandidate[],
  banned: ReadonlySet<string>,
): MetaRow[] {
  const rows: MetaRow[] = [];
  for (const row of tierRows ?? []) {
    if (row.source === "mock") continue;
    const champion = resolveChampionKey(row.championName);
    if (!champion || banned.has(champion) || rows.some((held) => held.champion === champion)) continue;
    const measured = row.source === "live" && row.games > 0;
    rows.push({
      champion,
      tier: String(row.tier ?? ""),
      measured,
      winRate: measured ? row.winRate : null,
      games: measured ? row.games : null,
    });
    if (rows.length === META_ROWS) return rows;
  }
  if (rows.length > 0) return rows;
  return [...pool]
    .filter((candidate) => !banned.has(candidate.adc))
    .sort((a, b) => b.breakdown.patchStrength - a.breakdown.patchStrength || b.score - a.score)
    .slice(0, META_ROWS)
    .map((candidate) => ({
      champion: candidate.adc,
      tier: tierOfStrength(candidate.breakdown.patchStrength),
      measured: false,
      winRate: null,
      games: null,
    }));
}

/** The ally the synergy rail is built around: the focused ally, else the latest ally pick, the partner lane first. */
export function synergyAnchor(
  draft: DraftState,
  focus: RailFocus,
  locked: string | null,
): { champion: string; lane: Lane } | null {
  if (focus.focusTeam === "ally" && focus.focusChampion) {
    const slot = draft.allyTeam.find((entry) => entry.champion === focus.focusChampion);
    if (slot) return { champion: focus.focusChampion, lane: slot.lane };
  }
  const picks = draft.allyTeam
    .filter((slot) => slot.champion && slot.champion !== locked && slot.lane !== draft.playerRole)
    .sort((a, b) => (b.pickOrder ?? 0) - (a.pickOrder ?? 0));
  const partner = partnerLane(draft.playerRole);
  const chosen = picks.find((slot) => slot.lane === partner) ?? picks[0];
  return chosen?.champion ? { champion: chosen.champion, lane: chosen.lane } : null;
}

export interface AnchorRow {
  champion: string;
  winRate: number;
  games: number;
  source: string;
}

/** The anchor's measured partners in the player's role among the pool, with the games each source holds. */
export function anchorRows(
  aggregate: SynergyAggregate | null,
  playerRole: Lane,
  anchor: { champion: string; lane: Lane } | null,
  pool: ReadonlySet<string>,
): { rows: AnchorRow[]; globalGames: number; localGames: number } {
  const empty = { rows: [], globalGames: 0, localGames: 0 };
  if (!aggregate || !anchor || anchor.lane === playerRole) return empty;
  const rows = partnersFor(aggregate, playerRole, anchor.lane, anchor.champion, ANCHOR_MIN_GAMES)
    .map((row) => ({
      champion: resolveChampionKey(row.a) ?? row.a,
      winRate: row.winRate,
      games: row.games,
      source: row.source,
    }))
    .filter((row) => pool.has(row.champion))
    .slice(0, ANCHOR_ROWS);
  let globalGames = 0;
  let localGames = 0;
  for (const row of rows) {
    if (row.source === "archive") localGames += row.games;
    else globalGames += row.games;
  }
  return { rows, globalGames, localGames };
}
