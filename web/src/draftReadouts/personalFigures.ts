// The player's own figures the pick deck weighs and shows: champion records from the archive in
// the player's role, topped up by the service's, and the personal threat that matters most now.
import type { MatchRecord } from "../archive/recordTypes";
import { resolveChampionKey } from "../data/champions/championKeys";
import type { DraftState, Lane } from "../draft";
import { countsForMode } from "../builds/learningFeatures";
import type { ThreatEntry } from "../insights/threatList";
import type { ChampionTotals } from "../personal/summaries";
import type { PersonalAramRecord } from "./aram";

const perGame = (total: number, games: number) => Math.round((total / games) * 10) / 10;

/** The owner's archive games in the role grouped by champion, most played first. */
export function archiveChampionStats(
  records: readonly MatchRecord[],
  owner: string | null,
  role: Lane,
): ChampionTotals[] {
  const tallies = new Map<
    string,
    { games: number; wins: number; kills: number; deaths: number; assists: number }
  >();
  if (owner) {
    for (const record of records) {
      if (record.owner !== owner || record.role !== role) continue;
      const champion = resolveChampionKey(record.champion);
      if (!champion) continue;
      const tally = tallies.get(champion) ?? { games: 0, wins: 0, kills: 0, deaths: 0, assists: 0 };
      tally.games += 1;
      if (record.win) tally.wins += 1;
      tally.kills += record.kills ?? 0;
      tally.deaths += record.deaths ?? 0;
      tally.assists += record.assists ?? 0;
      tallies.set(champion, tally);
    }
  }
  const rows: ChampionTotals[] = [...tallies]
    .map(([champion, tally]) => ({
      champion,
      games: tally.games,
      wins: tally.wins,
      winRate: tally.wins / tally.games,
      kills: perGame(tally.kills, tally.games),
      deaths: perGame(tally.deaths, tally.games),
      assists: perGame(tally.assists, tally.games),
    }))
    .sort((a, b) => b.games - a.games || (a.champion < b.champion ? -1 : 1));
  return rows;
}

/** The archive's rows followed by the service's rows for champions the archive does not hold. */
export function withServiceRows(
  archive: readonly ChampionTotals[],
  service: ReadonlyArray<Record<string, unknown>> | null,
): ChampionTotals[] {
  const rows = [...archive];
  for (const row of service ?? []) {
    const champion = resolveChampionKey(row.champion ?? row.championName);
    const games = Number(row.games);
    const wins = Number(row.wins);
    if (!champion || !(games > 0) || !Number.isFinite(wins) || wins < 0) continue;
    if (rows.some((held) => held.champion === champion)) continue;
    const number = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
    rows.push({
      champion,
      games,
      wins,
      winRate: wins / games,
      kills: number(row.kills ?? row.avgKills),
      deaths: number(row.deaths ?? row.avgDeaths),
      assists: number(row.assists ?? row.avgAssists),
    });
  }
  return rows;
}

/** The strongest personal threat among the enemy picks, else the strongest one overall. */
export function primaryThreat(threats: readonly ThreatEntry[] | null, draft: DraftState): ThreatEntry | null {
  if (!threats || threats.length === 0) return null;
  const enemies = new Set(draft.enemyTeam.map((slot) => slot.champion).filter(Boolean));
  const ranked = [...threats].sort((a, b) => b.threatScore - a.threatScore || b.games - a.games);
  return (
    ranked.find((entry) => enemies.has(resolveChampionKey(entry.championName) ?? "")) ?? ranked[0] ?? null
  );
}

/** The owner's games in the mode by champion, for the ARAM bench. */
export function personalModeRecords(
  records: readonly MatchRecord[],
  owner: string | null,
  mode: string,
): Record<string, PersonalAramRecord> {
  const tallies = new Map<string, { games: number; wins: number }>();
  if (owner) {
    for (const record of records) {
      if (record.owner !== owner || !countsForMode(record, mode)) continue;
      const champion = resolveChampionKey(record.champion);
      if (!champion) continue;
      const tally = tallies.get(champion) ?? { games: 0, wins: 0 };
      tally.games += 1;
      if (record.win) tally.wins += 1;
      tallies.set(champion, tally);
    }
  }
  return Object.fromEntries(
    [...tallies].map(([champion, tally]) => [
      champion,
      { games: tally.games, winRate: tally.wins / tally.games },
    ]),
  );
}
