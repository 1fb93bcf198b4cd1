// The statistics service's figures the pick pool weighs: the frame hands its own feeds to the
// embedded room; the draft window asks the service itself with the same feeds.
import { useMemo } from "react";
import type { PersonalStat } from "../buildSets/pickScoring";
import type { StatRow } from "../evidence/statsMerge";
import {
  tierRoleOf,
  useChampionStatsFeed,
  useMasteryFeed,
  usePatchStrengthFeed,
  usePersonalStatsFeed,
  type MasteryMap,
} from "../feeds/statsFeeds";
import { serviceThreatEntries, type ThreatEntry } from "../insights/threatList";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { loadStaticData } from "../staticData/loader";
import type { Role } from "../data/champions/catalogue";
import type { CommunityMeta } from "../evidence";

/** What the frame already holds from the service, for the embedded room. */
export interface DraftRoomStats {
  statsRows: ReadonlyArray<Record<string, unknown>>;
  /** The frame's merge of the community, live and archive statistics; the room merges its own without it. */
  merged?: StatRow[] | null;
  mastery: MasteryMap | null;
  personalChampions: ReadonlyArray<Record<string, unknown>> | null;
  /** The frame's merged personal threats (service and archive), as its ban suggestions use them. */
  threats?: readonly ThreatEntry[] | null;
}

export interface PoolStatsInputs {
  merged: StatRow[] | null;
  mastery: ReadonlyMap<string, number> | null;
  personal: readonly PersonalStat[] | null;
  /** The service's own rows of the player's champions, before any archive figures are added. */
  personalRows: ReadonlyArray<Record<string, unknown>> | null;
  threats: readonly ThreatEntry[] | null;
}

/** The service's figures before the merge: the live rows and, from the frame, its merge of them. */
export interface ServiceStats extends Omit<PoolStatsInputs, "merged"> {
  liveRows: ReadonlyArray<Record<string, unknown>>;
  merged: StatRow[] | null | undefined;
  /** The service's patch strengths the window asked itself; null in the main window, whose frame asks. */
  strengths: Readonly<Record<string, number>> | null;
}

/** The frame's lobby evidence, for the embedded room: whether it settled and the community meta. */
export interface DraftRoomEvidence {
  settled: boolean;
  communityMeta: CommunityMeta | null;
  /** The frame's statistics-service build aggregate of its chosen champion, once it arrived. */
  serviceBuilds?: unknown;
}

const NO_ROWS: ReadonlyArray<Record<string, unknown>> = [];

export function useDraftRoomStats(
  given: DraftRoomStats | undefined,
  role: Role | null,
  puuid: string | null,
  region: string,
): ServiceStats {
  // Only the window asks, only once a role is known; the embedded room never asks twice.
  const service = !given && role && statsServiceConfigured ? maker_api : null;
  const tierRole = tierRoleOf(role);
  const linked = puuid !== null;
  const ownId = puuid ?? "";
  const loaded = useChampionStatsFeed(service, tierRole, region, loadStaticData);
  const loadedPersonal = usePersonalStatsFeed(service, linked, ownId, tierRole, region);
  const loadedMastery = useMasteryFeed(service, linked, ownId, region);
  // The patch strengths are asked once per window, whatever the role.
  const strength = usePatchStrengthFeed(!given && statsServiceConfigured ? maker_api : null, loadStaticData);
  const strengths = strength?.strength ?? null;
  const rows = given ? given.statsRows : service ? loaded.rows : NO_ROWS;
  const merged = given?.merged;
  const masteryRecord = given ? given.mastery : service ? loadedMastery : null;
  const personalRows = given ? given.personalChampions : service ? loadedPersonal.champions : null;
  const mastery = useMemo(
    () => (masteryRecord ? new Map(Object.entries(masteryRecord)) : null),
    [masteryRecord],
  );
  const personal = useMemo(
    () => (personalRows ? (personalRows as unknown as PersonalStat[]) : null),
    [personalRows],
  );
  const serviceThreats = service ? loadedPersonal.threats : null;
  const givenThreats = given?.threats ?? null;
  const threats = useMemo(
    () => (given ? givenThreats : serviceThreats ? serviceThreatEntries(serviceThreats) : null),
    [given, givenThreats, serviceThreats],
  );
  return useMemo(
    () => ({ liveRows: rows, merged, strengths, mastery, personal, personalRows, threats }),
    [rows, merged, strengths, mastery, personal, personalRows, threats],
  );
}
