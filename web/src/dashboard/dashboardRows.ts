// What the home page's status strip, rank card, meta card and recent-match list show, computed
// from the frame's state and the archive without React.
import type { BackfillStop } from "../archive/backfill";
import { rankTitle } from "../playerProfile/rankTitle";
import type { MatchRecord } from "../archive/recordTypes";
import { queueLabelKey } from "../data/queueCatalog";
import type { TierListRow } from "../tierLists/metaTierList";
import { regionLabel } from "../stats/regions";

export type ChipTone = "ok" | "warn" | "idle";

export interface HomeStatusChips {
  accountLabel: string;
  accountTone: ChipTone;
  region: string;
  liveLabel: string;
  liveTone: ChipTone;
  dataLabel: string;
  dataTone: ChipTone;
  patchLabel: string;
  archiveLabel: string;
  archiveTone: ChipTone;
}

export interface ChipInputs {
  linkedAccount: { gameName: string; tagLine: string } | null;
  serviceConfigured: boolean;
  region: string;
  clientState: string;
  dataLoading: boolean;
  lastSyncStop: BackfillStop | null;
  syncing: boolean;
  archiveMatches: number;
  patchLabel: string;
}

const LIVE_LABELS: Readonly<Record<string, string>> = {
  "champ-select": "lcu.status.champSelect",
  "in-game": "lcu.status.inGame",
  waiting: "lcu.status.connected",
  "client-closed": "lcu.status.offline",
};

export function buildStatusChips(inputs: ChipInputs, t: (key: string) => string): HomeStatusChips {
  const { linkedAccount, serviceConfigured, lastSyncStop } = inputs;
  const liveKey = LIVE_LABELS[inputs.clientState] ?? "lcu.status.demo";
  const dataKey = !serviceConfigured
    ? "status.dataDemo"
    : lastSyncStop === "auth"
      ? "status.dataAuth"
      : inputs.dataLoading
        ? "status.dataLoading"
        : "status.dataLive";
  return {
    accountLabel: linkedAccount
      ? `${linkedAccount.gameName}#${linkedAccount.tagLine}`
      : t(serviceConfigured ? "status.notLinked" : "status.demoMode"),
    accountTone: linkedAccount ? "ok" : serviceConfigured ? "warn" : "idle",
    region: regionLabel(inputs.region),
    liveLabel: t(liveKey),
    liveTone: liveKey === "lcu.status.offline" || liveKey === "lcu.status.demo" ? "idle" : "ok",
    dataLabel: t(dataKey),
    dataTone: lastSyncStop === "auth" && serviceConfigured ? "warn" : serviceConfigured ? "ok" : "idle",
    patchLabel: inputs.patchLabel,
    archiveLabel: inputs.syncing
      ? t("status.archiveSyncing")
      : `${inputs.archiveMatches} ${t("status.archiveMatches")}`,
    archiveTone:
      lastSyncStop === "auth" || lastSyncStop === "error"
        ? "warn"
        : inputs.archiveMatches > 0
          ? "ok"
          : "idle",
  };
}

export interface SoloEntry {
  tier: string;
  rank: string;
  leaguePoints: number;
  wins: number;
  losses: number;
}

export interface RankLines {
  /** Null when the standing is unranked. */
  title: string | null;
  detail: string;
  winPercent: number | null;
}

export function rankLines(entry: SoloEntry): RankLines {
  const played = entry.wins + entry.losses;
  return {
    title: rankTitle(entry.tier, entry.rank),
    detail: `${entry.leaguePoints} LP · ${entry.wins}W-${entry.losses}L`,
    winPercent: played > 0 ? Math.round((entry.wins / played) * 100) : null,
  };
}

export const META_LANE_KEYS: Readonly<Record<string, string>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

export interface MetaCardRow {
  rank: number;
  championId: number | string | null;
  championName: string;
  pickPercent: number;
  bar: number;
  adjustedWinRate: number;
  games: number;
  tier: string;
}

export function metaCardRows(rows: readonly TierListRow[]): MetaCardRow[] {
  const five = rows.slice(0, 5);
  const top = Math.max(
    0.01,
    ...five.map((row) => (Number.isFinite(row.adjustedWinRate) ? row.adjustedWinRate : 0)),
  );
  return five.map((row, index) => ({
    rank: typeof row.rank === "number" ? row.rank : index + 1,
    championId: row.championId,
    championName: row.championName,
    pickPercent: Math.round((row.pickRate ?? 0) * 100),
    bar: Math.max(0, (row.adjustedWinRate ?? 0) / top),
    adjustedWinRate: row.adjustedWinRate ?? 0,
    games: row.games ?? 0,
    tier: row.tier ?? "",
  }));
}

export interface RecentMatchRow {
  matchId: string;
  champion: string;
  championId: number;
  queueKey: string;
  lpDelta: number | null;
  score: string;
  csLine: string;
  ratio: number;
  win: boolean;
}

export const RECENT_MATCHES = 8;

export function recentMatchRows(
  records: readonly MatchRecord[],
  lpDeltas: ReadonlyMap<string, number>,
): RecentMatchRow[] {
  return records.slice(0, RECENT_MATCHES).map((record) => ({
    matchId: record.matchId,
    champion: record.champion,
    championId: record.championId,
    queueKey: queueLabelKey(record.queueId),
    lpDelta: lpDeltas.get(record.matchId) ?? null,
    score: `${record.kills}/${record.deaths}/${record.assists}`,
    csLine: `${record.cs} CS · ${Math.max(1, Math.round(record.duration / 60))}m`,
    ratio: Math.round(((record.kills + record.assists) / Math.max(1, record.deaths)) * 10) / 10,
    win: record.win,
  }));
}

export const lpDeltaText = (delta: number): string => `${delta > 0 ? "+" : ""}${delta} LP`;

export interface ChampionTotals {
  games: number;
  winPercent: number;
  kda: number;
}

export function championTotals(records: readonly MatchRecord[], champion: string): ChampionTotals {
  let games = 0;
  let wins = 0;
  let kills = 0;
  let deaths = 0;
  let assists = 0;
  for (const record of records) {
    if (record.champion !== champion) continue;
    games += 1;
    if (record.win) wins += 1;
    kills += record.kills;
    deaths += record.deaths;
    assists += record.assists;
  }
  const kda = deaths > 0 ? (kills + assists) / deaths : kills + assists;
  return {
    games,
    winPercent: games > 0 ? Math.round((wins / games) * 100) : 0,
    kda: Math.round(kda * 10) / 10,
  };
}

export function avatarLetter(gameName: string | null | undefined, locale: string): string {
  const first = [...(gameName ?? "").trim()][0];
  return first ? first.toLocaleUpperCase(locale) : "C";
}
