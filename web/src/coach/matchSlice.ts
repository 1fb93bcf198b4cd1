// One analysed match: creep score and gold per game phase, lane differences and kill
// participation, from a fetched match with its timeline or from an archive record.
import type { MatchRecord } from "../archive/recordTypes";

export type LaneKey = "TOP" | "JUNGLE" | "MIDDLE" | "BOTTOM" | "UTILITY" | "";
export type Phase = "early" | "mid" | "late";

export interface SegmentStat {
  segment: Phase;
  minutes: number;
  csPerMin: number;
  goldPerMin: number;
}

export interface MatchSlice {
  matchId: string;
  championName: string;
  role: LaneKey;
  win: boolean;
  durationMin: number | null;
  kills: number;
  deaths: number;
  assists: number;
  segments: SegmentStat[];
  csAt7: number | null;
  csAt14: number | null;
  laneOpponentChampion: string | null;
  laneGoldDiffAt10: number | null;
  laneGoldDiffAt14: number | null;
  laneCsDiffAt10: number | null;
  laneCsDiffAt14: number | null;
  killParticipation: number | null;
}

export interface FramePoint {
  minute: number;
  cs: number;
  gold: number;
}

export const LANE_KEY_OF_ROLE: Readonly<Record<string, LaneKey>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

const PHASES: ReadonlyArray<readonly [Phase, number, number]> = [
  ["early", 0, 7],
  ["mid", 7, 14],
  ["late", 14, Number.POSITIVE_INFINITY],
];

export const round1 = (value: number) => Math.round(value * 10) / 10;
export const round2 = (value: number) => Math.round(value * 100) / 100;

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const num = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const text = (value: unknown): string => (typeof value === "string" ? value : "");

export const participantsOf = (match: unknown): Json[] => {
  const info = isObject(match) && isObject(match.info) ? match.info : null;
  return Array.isArray(info?.participants) ? (info.participants as unknown[]).filter(isObject) : [];
};

const framesOf = (timeline: unknown): Json[] => {
  const info = isObject(timeline) && isObject(timeline.info) ? timeline.info : null;
  return Array.isArray(info?.frames) ? (info.frames as unknown[]).filter(isObject) : [];
};

function participantId(match: unknown, player: Json): string {
  const id = player.participantId;
  if (typeof id === "number") return String(id);
  return String(participantsOf(match).indexOf(player) + 1);
}

function frameStat(frame: Json, id: string): { cs: number; gold: number } | null {
  const stats = isObject(frame.participantFrames) ? frame.participantFrames[id] : null;
  if (!isObject(stats)) return null;
  return { cs: num(stats.minionsKilled) + num(stats.jungleMinionsKilled), gold: num(stats.totalGold) };
}

/** Per timeline frame the player's minute, creep score and gold. */
export function participantFrames(match: unknown, puuid: string, timeline: unknown): FramePoint[] {
  const player = participantsOf(match).find((entry) => entry.puuid === puuid);
  if (!player) return [];
  const id = participantId(match, player);
  const points: FramePoint[] = [];
  for (const frame of framesOf(timeline)) {
    const stat = frameStat(frame, id);
    if (stat) points.push({ minute: Math.round(num(frame.timestamp) / 60_000), ...stat });
  }
  return points;
}

/** The last point at or before the minute; the first point when none. */
const pointAt = (points: readonly FramePoint[], minute: number): FramePoint =>
  [...points].reverse().find((point) => point.minute <= minute) ?? points[0]!;

export function segmentsOf(frames: readonly FramePoint[]): SegmentStat[] {
  const points = [...frames].sort((a, b) => a.minute - b.minute);
  if (points.length === 0) return [];
  const last = points[points.length - 1]!.minute;
  const segments: SegmentStat[] = [];
  for (const [segment, start, end] of PHASES) {
    if (last <= start) break;
    const stop = segment === "late" ? last : Math.min(end, last);
    const from = pointAt(points, start);
    const to = pointAt(points, stop);
    const length = stop - start;
    if (!(length > 0)) break;
    segments.push({
      segment,
      minutes: length,
      csPerMin: round1((to.cs - from.cs) / length),
      goldPerMin: Math.round((to.gold - from.gold) / length),
    });
  }
  return segments;
}

function csAt(frames: readonly FramePoint[], minute: number): number | null {
  const points = [...frames].sort((a, b) => a.minute - b.minute);
  if (points.length === 0 || points[points.length - 1]!.minute < minute) return null;
  return pointAt(points, minute).cs;
}

function killParticipationOf(
  kills: number,
  assists: number,
  teamKills: number,
  teamSize: number,
): number | null {
  if (teamSize < 3 || !(teamKills > 0)) return null;
  return round2(Math.min(1, (kills + assists) / teamKills));
}

/** A stat at minute m from the timeline: the last frame by m:00.5, only when frames reach m − 30 s. */
function timelineStatAt(
  frames: readonly Json[],
  id: string,
  minute: number,
): { cs: number; gold: number } | null {
  if (frames.length === 0) return null;
  const lastStamp = num(frames[frames.length - 1]!.timestamp);
  if (lastStamp < minute * 60_000 - 30_000) return null;
  const frame = [...frames].reverse().find((entry) => num(entry.timestamp) <= minute * 60_000 + 500);
  return frame ? frameStat(frame, id) : null;
}

export function sliceFromMatch(
  match: unknown,
  puuid: string,
  frames: readonly FramePoint[],
  timeline?: unknown,
): MatchSlice | null {
  const participants = participantsOf(match);
  const player = participants.find((entry) => entry.puuid === puuid);
  if (!player) return null;
  const info = (match as { info: Json }).info;
  const team = participants.filter((entry) => entry.teamId === player.teamId);
  const teamKills = team.reduce((sum, entry) => sum + num(entry.kills), 0);
  const position = text(player.teamPosition) as LaneKey;
  const lane = {
    laneOpponentChampion: null as string | null,
    laneGoldDiffAt10: null as number | null,
    laneGoldDiffAt14: null as number | null,
    laneCsDiffAt10: null as number | null,
    laneCsDiffAt14: null as number | null,
  };
  const timelineFrames = timeline === undefined ? [] : framesOf(timeline);
  const opponent =
    timelineFrames.length > 0 && position !== ""
      ? participants.find((entry) => entry.teamId !== player.teamId && entry.teamPosition === position)
      : undefined;
  if (opponent) {
    lane.laneOpponentChampion = text(opponent.championName) || null;
    const own = participantId(match, player);
    const theirs = participantId(match, opponent);
    for (const minute of [10, 14] as const) {
      const mine = timelineStatAt(timelineFrames, own, minute);
      const other = timelineStatAt(timelineFrames, theirs, minute);
      if (!mine || !other) continue;
      lane[`laneGoldDiffAt${minute}`] = mine.gold - other.gold;
      lane[`laneCsDiffAt${minute}`] = mine.cs - other.cs;
    }
  }
  const kills = num(player.kills);
  const assists = num(player.assists);
  const duration = num(info.gameDuration);
  return {
    matchId: text((match as { metadata?: Json }).metadata?.matchId) || text(info.gameId),
    championName: text(player.championName),
    role: position,
    win: player.win === true,
    durationMin: duration > 0 ? round1(duration / 60) : null,
    kills,
    deaths: num(player.deaths),
    assists,
    segments: segmentsOf(frames),
    csAt7: csAt(frames, 7),
    csAt14: csAt(frames, 14),
    ...lane,
    killParticipation: killParticipationOf(kills, assists, teamKills, team.length),
  };
}

export function sliceFromRecord(record: MatchRecord): MatchSlice {
  const cs = record.tl?.cs ?? [];
  const gold = record.tl?.gold ?? [];
  const frames: FramePoint[] = cs.map((value, minute) => ({ minute, cs: value, gold: gold[minute] ?? 0 }));
  const at = (list: number[] | undefined, minute: number) =>
    list && list.length > minute && Number.isFinite(list[minute]) ? list[minute]! : null;
  return {
    matchId: record.matchId,
    championName: record.champion,
    role: record.role ? (LANE_KEY_OF_ROLE[record.role] ?? "") : "",
    win: record.win,
    durationMin: record.duration > 0 ? round1(record.duration / 60) : null,
    kills: record.kills,
    deaths: record.deaths,
    assists: record.assists,
    segments: segmentsOf(frames),
    csAt7: csAt(frames, 7),
    csAt14: csAt(frames, 14),
    laneOpponentChampion: record.laneOpponent,
    laneGoldDiffAt10: at(record.tl?.goldDiff, 10),
    laneGoldDiffAt14: at(record.tl?.goldDiff, 14),
    laneCsDiffAt10: at(record.tl?.csDiff, 10),
    laneCsDiffAt14: at(record.tl?.csDiff, 14),
    killParticipation:
      typeof record.teamKills === "number" && record.teamKills > 0
        ? round2(Math.min(1, (record.kills + record.assists) / record.teamKills))
        : null,
  };
}
