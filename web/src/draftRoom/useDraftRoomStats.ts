// The statistics service's figures the pick pool weighs: the frame hands its own feeds to the
// embedded room; the draft window asks the service itself with the same feeds.
import { useMemo } from "react";
import type { PersonalStat } from "../buildSets/pickScoring";
import type { StatRow } from "../evidence/statsMerge";
import { useMergedStats } from "../feeds/draftAdvice";
import {
  tierRoleOf,
  useChampionStatsFeed,
  useMasteryFeed,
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

/** The frame's lobby evidence, for the embedded room: whether it settled and the community meta. */
export interface DraftRoomEvidence {
  settled: boolean;
  communityMeta: CommunityMeta | null;
}

const NO_ROWS: ReadonlyArray<Record<string, unknown>> = [];

export function useDraftRoomStats(
  given: DraftRoomStats | undefined,
  role: Role | null,
  puuid: string | null,
  region: string,
): PoolStatsInputs {
  // Only the window asks, only once a role is known; the embedded room never asks twice.
  const service = !given && role && statsServiceConfigured ? maker_api : null;
  const tierRole = tierRoleOf(role);
  const linked = puuid !== null;
  const ownId = puuid ?? "";
  const loaded = useChampionStatsFeed(service, tierRole, region, loadStaticData);
  const loadedPersonal = usePersonalStatsFeed(service, linked, ownId, tierRole, region);
  const loadedMastery = useMasteryFeed(service, linked, ownId, region);
  const rows = given ? given.statsRows : service ? loaded.rows : NO_ROWS;
  const merged = useMergedStats(rows);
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
    () => ({ merged, mastery, personal, personalRows, threats }),
    [merged, mastery, personal, personalRows, threats],
  );
}
