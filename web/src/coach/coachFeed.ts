// The coach's samples: the archive's newest matches first; without any, the last five matches
// fetched from the statistics service with their timelines. Errors degrade the status, never throw.
import type { MatchRecord } from "../archive/recordTypes";
import { countsForMode } from "../builds/learningFeatures";
import { modeOfQueue } from "../data/queueCatalog";
import type { CoachStatus } from "./coachProfile";
import {
  participantFrames,
  participantsOf,
  sliceFromMatch,
  sliceFromRecord,
  type LaneKey,
  type MatchSlice,
} from "./matchSlice";

export const DEMO_PUUID = "DEMO_PUUID";
const RECENT_COUNT = 5;
const ARCHIVE_SAMPLE = 40;
const MIN_LANE_SAMPLES = 3;
const MIN_MATCH_SECONDS = 300;
const COACHED_MODES = new Set(["sr", "aram", "mayhem", "mayhemClassic", "classic"]);

export interface CoachProvider {
  getRecentMatchIds(puuid: string, count: number): Promise<unknown>;
  getMatch(matchId: string): Promise<unknown>;
  getMatchTimeline(matchId: string): Promise<unknown>;
}

export interface RecentMatches {
  status: "ready" | "empty" | "error" | "unlinked";
  matches: Array<{ id: string; document: unknown }>;
}

export interface CoachSamples {
  status: CoachStatus;
  slices: MatchSlice[];
  analyzed: number;
  total: number;
}

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Step one: the recent matches of the own account. Without a configured service nothing is asked. */
export async function loadRecentMatches(
  provider: CoachProvider | null,
  linked: boolean,
  puuid: string,
): Promise<RecentMatches> {
  if (!provider) return { status: "empty", matches: [] };
  if (!linked) return { status: "unlinked", matches: [] };
  let ids: string[];
  try {
    const answer = await provider.getRecentMatchIds(puuid, RECENT_COUNT);
    ids = (Array.isArray(answer) ? answer : []).filter((id): id is string => typeof id === "string");
  } catch (error) {
    console.warn("[App] recent matches unavailable:", error);
    return { status: "error", matches: [] };
  }
  const matches: RecentMatches["matches"] = [];
  for (const id of ids) {
    try {
      matches.push({ id, document: await provider.getMatch(id) });
    } catch (error) {
      console.warn("[App] match load skipped:", error);
    }
  }
  return { status: matches.length > 0 ? "ready" : ids.length > 0 ? "error" : "empty", matches };
}

const isMockDocument = (match: unknown) =>
  isObject(match) &&
  (match.mock === true || (isObject(match.metadata) && match.metadata.dataSource === "mock"));

/** The participant the coach analyses: the own one; a stand-in only for the demo id and mock documents. */
export function playerOf(match: unknown, puuid: string): Json | null {
  const participants = participantsOf(match);
  const own = participants.find((entry) => entry.puuid === puuid);
  if (own) return own;
  if (puuid !== DEMO_PUUID && !isMockDocument(match)) return null;
  return (
    participants.find((entry) => entry.teamId === 100 && entry.teamPosition === "BOTTOM") ??
    participants[0] ??
    null
  );
}

/** Step two: slices of the newest archive records, the player's lane first. */
export function archiveSamples(records: readonly MatchRecord[], laneKey: LaneKey): MatchSlice[] {
  const newest = records
    .filter((record) => countsForMode(record, "all"))
    .slice(0, ARCHIVE_SAMPLE)
    .map(sliceFromRecord);
  const inLane = newest.filter((slice) => slice.role === laneKey || slice.role === "");
  return inLane.length >= MIN_LANE_SAMPLES ? inLane : newest;
}

/** Step three: slices of the fetched matches with their timelines. */
export async function fetchedSamples(
  provider: CoachProvider,
  recent: RecentMatches,
  puuid: string,
  laneKey: LaneKey,
): Promise<CoachSamples> {
  if (recent.status !== "ready") {
    const status = recent.status === "error" || recent.status === "unlinked" ? recent.status : "empty";
    return { status, slices: [], analyzed: 0, total: 0 };
  }
  const eligible = recent.matches.flatMap(({ document }) => {
    const player = playerOf(document, puuid);
    const info = isObject(document) && isObject(document.info) ? document.info : null;
    if (!player || !info) return [];
    const mode = modeOfQueue(info.queueId);
    const duration = typeof info.gameDuration === "number" ? info.gameDuration : 0;
    if (!mode || !COACHED_MODES.has(mode) || duration < MIN_MATCH_SECONDS) return [];
    return [
      { document, player, position: typeof player.teamPosition === "string" ? player.teamPosition : "" },
    ];
  });
  const inLane = eligible.filter((entry) => entry.position === laneKey || entry.position === "");
  const candidates = inLane.length >= MIN_LANE_SAMPLES ? inLane : eligible;
  if (candidates.length === 0) return { status: "empty", slices: [], analyzed: 0, total: 0 };
  const slices: MatchSlice[] = [];
  let failed = 0;
  for (const { document, player } of candidates) {
    const id =
      isObject(document) && isObject(document.metadata) ? String(document.metadata.matchId ?? "") : "";
    const playerPuuid = String(player.puuid ?? puuid);
    let result: MatchSlice | null;
    try {
      const timeline = await provider.getMatchTimeline(id);
      result = sliceFromMatch(
        document,
        playerPuuid,
        participantFrames(document, playerPuuid, timeline),
        timeline,
      );
    } catch (error) {
      console.warn("[App] coach timeline skipped:", error);
      failed += 1;
      result = sliceFromMatch(document, playerPuuid, []);
    }
    if (result) slices.push(result);
    else failed += 1;
  }
  const status: CoachStatus =
    slices.length === 0
      ? failed > 0
        ? "error"
        : "empty"
      : failed > 0 || slices.length < candidates.length
        ? "partial"
        : "ready";
  return { status, slices, analyzed: slices.length, total: candidates.length };
}
