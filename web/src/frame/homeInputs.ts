// The home dashboard's inputs, gathered from the frame's state and feeds.
import type { BackfillStop } from "../archive/backfill";
import type { MatchRecord } from "../archive/recordTypes";
import type { AccountBookState } from "../account/useAccountBook";
import type { PatchNotesSummary } from "../home/PatchNotesCard";
import { gamePatchLabel, patchMajorMinor } from "../data/gamePatch";
import { buildStatusChips } from "../dashboard/dashboardRows";
import type { HomeDashboardProps } from "../home/HomeDashboard";
import type { HomeService } from "../feeds/useHomeFeeds";
import { regionLabel } from "../stats/regions";
import type { HostedFeeds } from "./FrameFeedHost";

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
  /** The window's feeds, null until they run. */
  feeds: HostedFeeds | null;
  account: AccountBookState;
  service: HomeService | null;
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
  const linked = sources.account.linked;
  const changelog = feeds?.patchChangelog ?? null;
  const statusChips = buildStatusChips(
    {
      linkedAccount: linked,
      serviceConfigured: sources.service !== null,
      region: sources.region,
      clientState: sources.clientState,
      // Until the feeds run, the figures count as loading wherever a service would answer them.
      dataLoading: feeds ? feeds.championStats.status === "loading" : sources.service !== null,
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
    patchNotes: summaryOf(feeds?.patchNotes ?? null),
    patchInSync: changelog?.pulse.inSync ?? false,
    patchChangelog: changelog,
    linkedAccount: linked
      ? { puuid: linked.puuid, gameName: linked.gameName, tagLine: linked.tagLine }
      : null,
    coachFocusLine: feeds?.coaching.profile?.focusLine ?? null,
    playerRole: sources.playerRole,
    soloEntry: feeds?.coaching.soloEntry ?? null,
    learnRecords: records,
    // The memory as it learns: its cards show it learning until it is ready.
    learnedBuilds: (feeds?.buildMemoryAllRoles ?? null) as HomeDashboardProps["learnedBuilds"],
    communityMeta: null,
    activePatch: patchMajorMinor(dataPatch),
    statusChips,
    regionLabel: regionLabel(sources.region),
    ledgerOwner: linked?.puuid ?? "local",
    service: sources.service,
    loadDataVersion: sources.loadDataVersion,
  };
}
