// The coaching row: the coach's samples, profile and ranked tier while the home or history page
// is shown, and the selected match's review inputs.
import { useCallback, useEffect, useMemo, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import {
  archiveSamples,
  DEMO_PUUID,
  fetchedSamples,
  loadRecentMatches,
  playerOf,
  type CoachProvider,
  type CoachSamples,
  type RecentMatches,
} from "../coach/coachFeed";
import {
  coachProfile,
  goalProgress,
  highestTier,
  type CoachGoal,
  type CoachProfile,
} from "../coach/coachProfile";
import { LANE_KEY_OF_ROLE } from "../coach/matchSlice";
import { timelinePointsOf, type TimelinePoint } from "../coach/matchReview";
import { soloEntry as soloOf } from "../personal/summaries";
import { readClientRanked } from "../playerProfile/rankedRows";
import { startAfterMount } from "../util/startAfterMount";
import { dominantMode, familyOf } from "../personal/metrics";
import type { SoloEntry } from "../dashboard/dashboardRows";

export interface CoachingService extends CoachProvider {
  getRankedEntries(puuid: string): Promise<unknown>;
  getMatchCsGoldTimeline(matchId: string, puuid: string): Promise<unknown>;
}

export interface CoachingFeed {
  status: CoachSamples["status"];
  profile: CoachProfile | null;
  samples: CoachSamples;
  recentIds: string[];
  selectedMatchId: string | null;
  goalProgress: CoachGoal[];
  timelinePoints: TimelinePoint[];
  soloEntry: SoloEntry | null;
  retry(): void;
}

export interface CoachingInputs {
  service: CoachingService | null;
  page: string;
  linkedPuuid: string | null;
  region: string;
  role: string;
  records: readonly MatchRecord[];
  /** The match the history page has expanded, or null. */
  expandedMatchId: string | null;
  /** The League client's ranked answer, read when no statistics service is set, as the profile does. */
  clientRanked?: () => Promise<unknown>;
}

const IDLE: CoachSamples = { status: "idle", slices: [], analyzed: 0, total: 0 };
const NO_RECENT: RecentMatches = { status: "empty", matches: [] };

export function useCoachingFeed(inputs: CoachingInputs): CoachingFeed {
  const { service, linkedPuuid, records, role } = inputs;
  const active = inputs.page === "home" || inputs.page === "history";
  const puuid = linkedPuuid ?? DEMO_PUUID;
  const laneKey = LANE_KEY_OF_ROLE[role] ?? "BOTTOM";
  const [retries, setRetries] = useState(0);
  const retry = useCallback(() => setRetries((value) => value + 1), []);
  const recentKey = active
    ? `${puuid}|${inputs.region}|${inputs.page}|${retries}|${service ? "on" : "off"}`
    : null;
  const [recent, setRecent] = useState<{ key: string; value: RecentMatches } | null>(null);
  useEffect(() => {
    if (recentKey === null) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() => {
      void loadRecentMatches(service, linkedPuuid !== null, puuid).then((value) => {
        if (!cancelled) setRecent({ key: recentKey, value });
      });
    });
    return () => {
      cancelStart();
      cancelled = true;
    };
    // The key names every input of the fetch.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [recentKey]);
  const recentValue = recent !== null && recent.key === recentKey ? recent.value : null;

  const fromArchive = useMemo(() => archiveSamples(records, laneKey), [records, laneKey]);
  const [fetched, setFetched] = useState<{ source: RecentMatches; samples: CoachSamples } | null>(null);
  useEffect(() => {
    if (!service || fromArchive.length > 0 || !recentValue) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() => {
      void fetchedSamples(service, recentValue, puuid, laneKey).then((samples) => {
        if (!cancelled) setFetched({ source: recentValue, samples });
      });
    });
    return () => {
      cancelStart();
      cancelled = true;
    };
  }, [service, fromArchive.length, recentValue, puuid, laneKey]);

  let samples: CoachSamples;
  if (!active) samples = IDLE;
  else if (fromArchive.length > 0)
    samples = {
      status: "ready",
      slices: fromArchive,
      analyzed: fromArchive.length,
      total: fromArchive.length,
    };
  else if (!recentValue) samples = { ...IDLE, status: "loading" };
  else if (recentValue.status !== "ready" || !service)
    samples = { ...IDLE, status: recentValue.status === "ready" ? "empty" : recentValue.status };
  else samples = fetched?.source === recentValue ? fetched.samples : { ...IDLE, status: "loading" };

  const [ranked, setRanked] = useState<{ puuid: string; entries: unknown } | null>(null);
  const { clientRanked } = inputs;
  useEffect(() => {
    if (!linkedPuuid || !active) return;
    const read = service
      ? () => service.getRankedEntries(linkedPuuid)
      : clientRanked
        ? async () => readClientRanked(await clientRanked())
        : null;
    if (!read) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() =>
      read().then(
        (entries) => {
          if (!cancelled) setRanked({ puuid: linkedPuuid, entries });
        },
        (error: unknown) => console.warn("[App] ranked entries unavailable:", error),
      ),
    );
    return () => {
      cancelStart();
      cancelled = true;
    };
  }, [service, clientRanked, linkedPuuid, active]);
  const rankedEntries = ranked !== null && ranked.puuid === linkedPuuid ? ranked.entries : null;
  const rankedTier = highestTier(rankedEntries);
  const soloEntry = useMemo(() => {
    const list = (Array.isArray(rankedEntries) ? rankedEntries : []) as Array<Record<string, unknown>>;
    const entry = soloOf(list as never) as Record<string, unknown> | null;
    if (!entry) return null;
    return {
      tier: String(entry.tier ?? ""),
      rank: String(entry.rank ?? ""),
      leaguePoints: Number(entry.leaguePoints) || 0,
      wins: Number(entry.wins) || 0,
      losses: Number(entry.losses) || 0,
    };
  }, [rankedEntries]);

  const gameMode = familyOf(dominantMode(records)) === "sr" ? "sr" : "aram";
  const profile = useMemo(
    () => (samples.slices.length > 0 ? coachProfile(samples.slices, role, { rankedTier, gameMode }) : null),
    [samples.slices, role, rankedTier, gameMode],
  );
  const recentIds = useMemo(() => (recentValue?.matches ?? []).map((match) => match.id), [recentValue]);
  const selectedMatchId = inputs.expandedMatchId ?? recentIds[0] ?? samples.slices[0]?.matchId ?? null;
  const selectedSlice = samples.slices.find((slice) => slice.matchId === selectedMatchId) ?? null;
  const progress = useMemo(
    () => (profile && selectedSlice ? goalProgress(profile.goals, selectedSlice) : []),
    [profile, selectedSlice],
  );

  const selectedDocument = (recentValue ?? NO_RECENT).matches.find(
    (match) => match.id === selectedMatchId,
  )?.document;
  const participant = selectedDocument ? playerOf(selectedDocument, puuid) : null;
  const participantPuuid = typeof participant?.puuid === "string" ? participant.puuid : null;
  const [points, setPoints] = useState<{ key: string; value: TimelinePoint[] } | null>(null);
  const pointsKey =
    selectedMatchId && participantPuuid && service && active
      ? `${selectedMatchId}|${participantPuuid}`
      : null;
  useEffect(() => {
    if (pointsKey === null || !service || !selectedMatchId || !participantPuuid) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() =>
      service.getMatchCsGoldTimeline(selectedMatchId, participantPuuid).then(
        (answer) => {
          if (!cancelled) setPoints({ key: pointsKey, value: timelinePointsOf(answer) });
        },
        (error: unknown) => console.warn("[App] timeline unavailable:", error),
      ),
    );
    return () => {
      cancelStart();
      cancelled = true;
    };
  }, [pointsKey, service, selectedMatchId, participantPuuid]);

  return {
    status: samples.status,
    profile,
    samples,
    recentIds,
    selectedMatchId,
    goalProgress: progress,
    timelinePoints: points !== null && points.key === pointsKey ? points.value : [],
    soloEntry,
    retry,
  };
}
