// The home dashboard's inputs, gathered from the frame's state and feeds.
import { useMemo } from "react";
import type { BackfillStop } from "../archive/backfill";
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { PatchNotesSummary } from "../home/PatchNotesCard";
import { patchChangelog } from "../builds/patchPulse";
import { championStrengthTable } from "../buildSets/patchStrength";
import { gamePatchLabel, patchMajorMinor } from "../data/gamePatch";
import { buildStatusChips, type SoloEntry } from "../dashboard/dashboardRows";
import type { HomeDashboardProps } from "../home/HomeDashboard";
import type { HomeService } from "../feeds/useHomeFeeds";
import { regionLabel } from "../stats/regions";
import type { FrameFeeds } from "../feeds/useMainWindowFeeds";

export interface HomeInputSources {
  desktop: boolean;
  liveActive: boolean;
  clientState: string;
  region: string;
  dataPatch: string;
  playerRole: string;
  records: readonly MatchRecord[];
  syncing: boolean;
  lastSyncStop: BackfillStop | null;
  feeds: FrameFeeds;
  service: HomeService | null;
  soloEntry: SoloEntry | null;
  coachFocusLine: string | null;
  loadDataVersion: () => Promise<string>;
  t: (key: string) => string;
}

const NOTE_LISTS = ["nerfed", "buffed", "adjusted", "newChampions", "items"] as const;

// A summary without any list has nothing to show; the changelog card stands in for it.
function summaryOf(value: unknown): PatchNotesSummary | null {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const summary = value as Record<string, unknown>;
  const filled = NOTE_LISTS.some(
    (field) => Array.isArray(summary[field]) && (summary[field] as unknown[]).length > 0,
  );
  return filled ? (value as PatchNotesSummary) : null;
}

export function useHomeInputs(
  sources: HomeInputSources,
): Omit<
  HomeDashboardProps,
  "accountPanel" | "onOpenDraft" | "onOpenMeta" | "onReviewLastMatch" | "onOpenMatch"
> {
  const { feeds, records, dataPatch, t } = sources;
  const linked = feeds.account.linked;
  const changelog = useMemo(
    () => patchChangelog(dataPatch, feeds.championStats.rows as never, championStrengthTable()),
    [dataPatch, feeds.championStats.rows],
  );
  const statusChips = buildStatusChips(
    {
      linkedAccount: linked,
      serviceConfigured: sources.service !== null,
      region: sources.region,
      clientState: sources.clientState,
      dataLoading: feeds.championStats.status === "loading",
      lastSyncStop: sources.lastSyncStop,
      syncing: sources.syncing,
      archiveMatches: records.length,
      patchLabel: gamePatchLabel(dataPatch),
    },
    t,
  );
  return {
    desktop: sources.desktop,
    liveActive: sources.liveActive,
    patchNotes: summaryOf(feeds.patchNotes),
    patchInSync: changelog.pulse.inSync,
    patchChangelog: changelog,
    linkedAccount: linked
      ? { puuid: linked.puuid, gameName: linked.gameName, tagLine: linked.tagLine }
      : null,
    coachFocusLine: sources.coachFocusLine,
    playerRole: sources.playerRole,
    soloEntry: sources.soloEntry,
    learnRecords: records,
    learnedBuilds: feeds.buildMemoryAllRoles as LearnedBuilds,
    communityMeta: null,
    activePatch: patchMajorMinor(dataPatch),
    statusChips,
    regionLabel: regionLabel(sources.region),
    ledgerOwner: linked?.puuid ?? "local",
    service: sources.service,
    loadDataVersion: sources.loadDataVersion,
  };
}
