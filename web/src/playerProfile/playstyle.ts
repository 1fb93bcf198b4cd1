// A playstyle reading of the player's main role against that role's baselines.
import type { ArchiveRole, MatchRecord } from "../archive/recordTypes";
import { modeRecords } from "../personal/metrics";

export const PLAYSTYLE_MIN_GAMES = 8;
export const TILT_THRESHOLD = 0.15;

export type Tilt = "above" | "below" | "at";

const BASELINES: Readonly<Record<ArchiveRole, { csPerMin: number; deaths: number }>> = {
  ADC: { csPerMin: 7.3, deaths: 4.5 },
  Mid: { csPerMin: 7, deaths: 4.5 },
  Top: { csPerMin: 6.5, deaths: 4.8 },
  Jungle: { csPerMin: 5.6, deaths: 4.8 },
  Support: { csPerMin: 1.4, deaths: 5.5 },
};

export interface Playstyle {
  role: ArchiveRole;
  games: number;
  tempo: number;
  farm: { value: number; tilt: Tilt };
  risk: { value: number; tilt: Tilt };
}

export function tiltOf(value: number, baseline: number): Tilt {
  if (baseline <= 0) return "at";
  const distance = value / baseline - 1;
  if (distance > TILT_THRESHOLD) return "above";
  return distance < -TILT_THRESHOLD ? "below" : "at";
}

function mainRole(records: readonly MatchRecord[]): ArchiveRole | null {
  const counts = new Map<ArchiveRole, number>();
  for (const record of records) if (record.role) counts.set(record.role, (counts.get(record.role) ?? 0) + 1);
  let best: ArchiveRole | null = null;
  for (const [role, games] of counts) if (best === null || games > counts.get(best)!) best = role;
  return best;
}

export function readPlaystyle(records: readonly MatchRecord[]): Playstyle | null {
  const role = mainRole(records);
  if (!role) return null;
  const games = modeRecords(records, "sr").filter((record) => record.role === role);
  if (games.length < PLAYSTYLE_MIN_GAMES) return null;
  const minutes = games.reduce((sum, game) => sum + Math.max(1, game.duration / 60), 0);
  const sum = (pick: (record: MatchRecord) => number) => games.reduce((total, game) => total + pick(game), 0);
  const baseline = BASELINES[role];
  const csPerMin = sum((game) => game.cs) / minutes;
  const deaths = sum((game) => game.deaths) / games.length;
  return {
    role,
    games: games.length,
    tempo: sum((game) => game.kills + game.assists) / minutes,
    farm: { value: csPerMin, tilt: tiltOf(csPerMin, baseline.csPerMin) },
    risk: { value: deaths, tilt: tiltOf(deaths, baseline.deaths) },
  };
}
