// Enemy champions that have troubled the player, from the archive and the statistics service.
import type { ArchiveRole, MatchRecord } from "../archive/recordTypes";
import { championIdByName, championInfo } from "../data/champions/catalogue";
import { countsForMode, patchWeight } from "../builds/buildLearning";

export type ClientLane = "TOP" | "JUNGLE" | "MIDDLE" | "BOTTOM" | "UTILITY";

export interface ThreatEntry {
  championId: number;
  championName: string;
  lane: ClientLane;
  games: number;
  losses: number;
  lossRate: number;
  avgDeaths: number;
  killsOnYou?: number;
  threatScore: number;
  source?: "archive" | "service";
}

const WINDOW = 120;
const ROLE_FILTER_MIN = 8;
const NON_LANE_WEIGHT = 0.25;
const PRIOR_GAMES = 4;
const PRIOR_LOSSES = 2;

const CLIENT_LANES: Readonly<Record<ArchiveRole, ClientLane>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

interface Tally {
  games: number;
  laneGames: number;
  losses: number;
  deaths: number;
  killSamples: number;
  kills: number;
  killerRoles: Map<ArchiveRole, number>;
}

const oneDecimal = (value: number) => Math.round(value * 10) / 10;
const twoDecimals = (value: number) => Math.round(value * 100) / 100;

function killMap(record: MatchRecord): Map<string, { kills: number; role: ArchiveRole | null }> | null {
  const pairs = record.tl?.killsBy;
  if (!Array.isArray(pairs) || pairs.length === 0 || !Array.isArray(record.roster)) return null;
  const map = new Map<string, { kills: number; role: ArchiveRole | null }>();
  for (const [participant, kills] of pairs) {
    const killer = record.roster.find((entry) => entry.p === participant);
    if (!killer?.c) continue;
    const seen = map.get(killer.c) ?? { kills: 0, role: killer.r ?? null };
    seen.kills += kills;
    map.set(killer.c, seen);
  }
  return map;
}

export function archiveThreatList(
  records: readonly MatchRecord[],
  role: ArchiveRole | null = null,
  minimumGames = 3,
): ThreatEntry[] {
  const kept = records.filter((record) => countsForMode(record, "sr")).sort((a, b) => b.ts - a.ts);
  if (kept.length === 0) return [];
  const reference = kept[0]!.patch;
  const ofRole = role ? kept.filter((record) => record.role === role) : [];
  const chosen = (role && ofRole.length >= ROLE_FILTER_MIN ? ofRole : kept).slice(0, WINDOW);
  const tallies = new Map<string, Tally>();
  for (const record of chosen) {
    const weight = patchWeight(record.patch, reference);
    if (!(weight > 0)) continue;
    const kills = killMap(record);
    const enemies = new Set<string>(Array.isArray(record.enemies) ? record.enemies : []);
    if (record.laneOpponent) enemies.add(record.laneOpponent);
    for (const enemy of enemies) {
      const share = enemy === record.laneOpponent ? weight : weight * NON_LANE_WEIGHT;
      const tally = tallies.get(enemy) ?? {
        games: 0,
        laneGames: 0,
        losses: 0,
        deaths: 0,
        killSamples: 0,
        kills: 0,
        killerRoles: new Map(),
      };
      tally.games += share;
      if (enemy === record.laneOpponent) tally.laneGames += share;
      if (!record.win) tally.losses += share;
      tally.deaths += share * (record.deaths ?? 0);
      if (kills) {
        const onYou = kills.get(enemy);
        tally.killSamples += share;
        tally.kills += share * (onYou?.kills ?? 0);
        if (onYou?.role) tally.killerRoles.set(onYou.role, (tally.killerRoles.get(onYou.role) ?? 0) + share);
      }
      tallies.set(enemy, tally);
    }
  }
  const list: ThreatEntry[] = [];
  for (const [name, tally] of tallies) {
    if (tally.games < minimumGames) continue;
    const lossEstimate = (tally.losses + PRIOR_LOSSES) / (tally.games + PRIOR_GAMES);
    const deathRate = tally.deaths / tally.games;
    const killRate = tally.killSamples > 0 ? tally.kills / tally.killSamples : null;
    const pressure = killRate !== null ? Math.min(25, 10 * killRate) : Math.min(25, 4 * deathRate);
    const laneShare = tally.laneGames / tally.games;
    const threat = Math.max(
      0,
      Math.min(100, Math.round(100 * lossEstimate * 0.72 + pressure + 5 * laneShare)),
    );
    let topRole: ArchiveRole | null = null;
    for (const [killerRole, count] of tally.killerRoles) {
      if (topRole === null || count > tally.killerRoles.get(topRole)!) topRole = killerRole;
    }
    const id = championIdByName(name);
    const entry: ThreatEntry = {
      championId: id ? Number(championInfo(id).key ?? 0) || 0 : 0,
      championName: name,
      lane: CLIENT_LANES[topRole ?? role ?? "ADC"],
      games: oneDecimal(tally.games),
      losses: oneDecimal(tally.losses),
      lossRate: tally.losses / tally.games,
      avgDeaths: oneDecimal(deathRate),
      threatScore: threat,
      source: "archive",
    };
    if (killRate !== null) entry.killsOnYou = twoDecimals(killRate);
    list.push(entry);
  }
  return list.sort((a, b) => b.threatScore - a.threatScore);
}

function championKeyOf(entry: ThreatEntry): string {
  const byName = championIdByName(entry.championName);
  if (byName) return byName;
  if (entry.championId > 0) return `#${entry.championId}`;
  return String(entry.championName ?? "")
    .trim()
    .toLowerCase();
}

const shrunk = (entry: ThreatEntry) => {
  const games = Math.max(0, entry.games || 0);
  return 50 + ((entry.threatScore - 50) * games) / (games + PRIOR_GAMES);
};

export function mergeThreatLists(
  service: readonly ThreatEntry[] | null | undefined,
  archive: readonly ThreatEntry[] | null | undefined,
): ThreatEntry[] | null {
  const fromService = (service ?? []).map((entry) => ({
    ...entry,
    source: entry.source ?? ("service" as const),
  }));
  const fromArchive = (archive ?? []).map((entry) => ({
    ...entry,
    source: entry.source ?? ("archive" as const),
  }));
  if (fromService.length === 0 && fromArchive.length === 0) return null;
  const kept = new Map<string, ThreatEntry>();
  for (const entry of [...fromService, ...fromArchive]) {
    const key = championKeyOf(entry);
    const current = kept.get(key);
    if (
      !current ||
      shrunk(entry) > shrunk(current) ||
      (shrunk(entry) === shrunk(current) && entry.games > current.games)
    ) {
      kept.set(key, entry);
    }
  }
  return [...kept.values()].sort((a, b) => b.threatScore - a.threatScore);
}

const LANES_OF_CLIENT = new Set<string>(["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"]);
const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/** The statistics service's threat rows as threat entries; a row without a name or numbers is left out. */
export function serviceThreatEntries(
  rows: ReadonlyArray<Record<string, unknown>> | null | undefined,
): ThreatEntry[] {
  const entries: ThreatEntry[] = [];
  for (const row of rows ?? []) {
    const name = typeof row.championName === "string" ? row.championName.trim() : "";
    if (!name || !finite(row.games) || !finite(row.threatScore)) continue;
    const losses = finite(row.losses) ? row.losses : 0;
    entries.push({
      championId: finite(row.championId) ? row.championId : 0,
      championName: name,
      lane:
        typeof row.lane === "string" && LANES_OF_CLIENT.has(row.lane) ? (row.lane as ClientLane) : "BOTTOM",
      games: Math.max(0, row.games),
      losses,
      lossRate: finite(row.lossRate) ? row.lossRate : row.games > 0 ? losses / row.games : 0,
      avgDeaths: finite(row.avgDeaths) ? row.avgDeaths : 0,
      threatScore: row.threatScore,
      source: "service",
    });
  }
  return entries;
}
