// What one archived match shows as a history row: result, age, badges, KDA, the mode column and
// gold. Pure, so the list and its tests read the same figures.
import type { MatchRecord } from "../archive/recordTypes";
import { GAME_MODE_ORDER, type GameModeKey } from "../data/gameModes";
import { modeOfQueue } from "../data/queueCatalog";

export const REMAKE_UNDER_SEC = 300;
export const PERFECT_FROM_SEC = 900;
export const CARRY_KDA = 5;
export const PAGE_STEP = 25;

export type HistoryFilter = "all" | GameModeKey;
export type RowBadge = "badge.perfect" | "badge.carryKda" | "badge.firstBlood" | "badge.highDamage";

export interface AgeText {
  key: "history.ago.m" | "history.ago.h" | "history.ago.d";
  n: number;
}

export interface ModeColumn {
  kind: "arena" | "damage" | "farm";
  /** Arena: "#placement / teams" or "—". */
  placement?: string;
  /** Damage per minute, or null when unknown. */
  dpm?: number | null;
  damage?: number | null;
  cs?: number;
  csPerMin?: string;
  laneOpponent?: string | null;
}

export interface PlayerFacts {
  firstBlood: boolean;
  /** The player's damage to champions is above 0 and at least the highest of the player's team. */
  highDamage: boolean;
}

export const minutesOf = (durationSec: number) => Math.max(1, Math.round(durationSec / 60));

export function ageOf(ts: number, now: number): AgeText {
  const minutes = Math.max(1, Math.round((now - ts) / 60000));
  if (minutes < 60) return { key: "history.ago.m", n: minutes };
  const hours = Math.round(minutes / 60);
  if (hours < 48) return { key: "history.ago.h", n: hours };
  return { key: "history.ago.d", n: Math.round(hours / 24) };
}

export function kdaRatio(kills: number, deaths: number, assists: number): number {
  return deaths === 0 ? kills + assists : (kills + assists) / deaths;
}

export const oneDecimal = (value: number) => (Math.round(value * 10) / 10).toFixed(1);

export function badgesOf(record: MatchRecord, player: PlayerFacts | null): RowBadge[] {
  if (record.duration < REMAKE_UNDER_SEC) return [];
  const badges: RowBadge[] = [];
  if (record.deaths === 0 && record.duration >= PERFECT_FROM_SEC) badges.push("badge.perfect");
  if (record.win && (record.kills + record.assists) / Math.max(1, record.deaths) >= CARRY_KDA)
    badges.push("badge.carryKda");
  if (player?.firstBlood) badges.push("badge.firstBlood");
  if (player?.highDamage) badges.push("badge.highDamage");
  return badges.slice(0, 2);
}

export function resultKey(record: MatchRecord): "history.remake" | "history.win" | "history.loss" {
  if (record.duration < REMAKE_UNDER_SEC) return "history.remake";
  return record.win ? "history.win" : "history.loss";
}

/** Physical plus magic plus true; none or 0 is unknown. */
export function totalDamage(record: Pick<MatchRecord, "damage">): number | null {
  const damage = record.damage;
  if (!damage) return null;
  const total = (damage.physical ?? 0) + (damage.magic ?? 0) + (damage.true ?? 0);
  return total > 0 ? total : null;
}

const DAMAGE_MODES: ReadonlySet<GameModeKey> = new Set(["aram", "mayhem", "mayhemClassic", "brawl"]);

export function modeColumn(record: MatchRecord): ModeColumn {
  const mode = modeOfQueue(record.queueId);
  const minutes = minutesOf(record.duration);
  const damage = totalDamage(record);
  const dpm = damage === null ? null : Math.round(damage / minutes);
  if (mode === "arena") {
    const placed = typeof record.placement === "number" && record.placement > 0;
    return {
      kind: "arena",
      placement: placed ? `#${record.placement} / ${record.teams ?? "—"}` : "—",
      dpm,
    };
  }
  if (mode && DAMAGE_MODES.has(mode)) return { kind: "damage", dpm, damage };
  return {
    kind: "farm",
    cs: record.cs,
    csPerMin: oneDecimal(record.cs / minutes),
    laneOpponent: record.laneOpponent,
  };
}

export function goldText(record: MatchRecord): { gold: string; perMin: number } {
  return {
    gold: `${oneDecimal(record.gold / 1000)}k`,
    perMin: Math.round(record.gold / minutesOf(record.duration)),
  };
}

export function filterOptions(records: readonly MatchRecord[]): HistoryFilter[] {
  const present = new Set<GameModeKey>(["sr", "aram"]);
  for (const record of records) {
    const mode = modeOfQueue(record.queueId);
    if (mode) present.add(mode);
  }
  return ["all", ...GAME_MODE_ORDER.filter((mode) => present.has(mode))];
}

export function filterRecords(records: readonly MatchRecord[], filter: HistoryFilter): MatchRecord[] {
  return filter === "all" ? [...records] : records.filter((record) => modeOfQueue(record.queueId) === filter);
}
