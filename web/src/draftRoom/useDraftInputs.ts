// What the room knows around the draft: the champion-select state, the player's preferences and
// account, the service's figures, the archive's own figures, the lobby's evidence and the synergy.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { readLinkedAccount, LINKED_ACCOUNT_KEY } from "../account/accountBook";
import type { MatchRecord } from "../archive/recordTypes";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { StatRow } from "../evidence/statsMerge";
import { dataPatchKey } from "../data/gamePatch";
import { useArchiveEvidence, useDraftEngineData } from "../feeds/draftEngineData";
import { useMergedStats } from "../feeds/draftAdvice";
import { resolvePoolMode } from "../data/gameModes";
import { buildDuoRecords, type DuoRecords } from "../buildSets/duo";
import { useDeferredDerivation } from "../feeds/useDeferredDerivation";
import type { ChampionTotals } from "../personal/summaries";
import { archiveChampionStats, personalModeRecords, withServiceRows } from "../draftReadouts/personalFigures";
import type { PersonalAramRecord } from "../draftReadouts/aram";
import { useDraftArchive } from "./useDraftArchive";
import { useI18n } from "../i18n/I18nContext";
import { loadUserPrefs, USER_PREFS_KEY } from "../prefs/userPrefs";
import { useChampionDataVersion } from "./useChampionDataVersion";
import type { ChampSelectSnapshot } from "../draftReadouts/champSelectSnapshot";
import { useChampSelectState } from "./useChampSelectState";
import {
  useDraftRoomStats,
  type DraftRoomEvidence,
  type DraftRoomStats,
  type PoolStatsInputs,
} from "./useDraftRoomStats";
import { useDraftEvidence } from "./useDraftEvidence";
import { useDraftSynergy } from "./useDraftSynergy";
import { bannedChampions, isAramDraft, modePanelOf } from "../draftReadouts/roomState";
import { useStorageRevision } from "./useStorageRevision";

const ARCHIVE_DELAY_MS = 24;
const NO_ARCHIVE_FIGURES: {
  champions: ChampionTotals[];
  duos: DuoRecords | null;
  inMode: Record<string, PersonalAramRecord>;
} = {
  champions: [],
  duos: null,
  inMode: {},
};

export interface DraftInputSources {
  liveSnapshot?: ChampSelectSnapshot;
  frameRecords?: readonly MatchRecord[];
  stats?: DraftRoomStats;
  synergyMeta?: SynergyAggregate | null;
  frameEvidence?: DraftRoomEvidence;
}

export type DraftInputs = ReturnType<typeof useDraftInputs>;

export function useDraftInputs({
  liveSnapshot,
  frameRecords,
  stats,
  synergyMeta,
  frameEvidence,
}: DraftInputSources) {
  const { t: plain } = useI18n();
  const youLabel = useRef(plain("bar.you"));
  useEffect(() => {
    youLabel.current = plain("bar.you");
  });
  const patchVersion = useChampionDataVersion();
  const patchRef = useRef(patchVersion);
  useEffect(() => {
    patchRef.current = patchVersion;
  });
  const state = useChampSelectState(liveSnapshot, {
    patchVersion: () => patchRef.current,
    youLabel: () => youLabel.current,
  });
  const { draft, meta, lockedId: locked, lobbySessionId } = state;
  const prefsRevision = useStorageRevision([USER_PREFS_KEY, LINKED_ACCOUNT_KEY]);
  const prefs = useMemo(() => (void prefsRevision, loadUserPrefs()), [prefsRevision]);
  const linked = useMemo(() => (void prefsRevision, readLinkedAccount()), [prefsRevision]);
  const region = linked?.region ?? prefs.region;
  const serviceStats = useDraftRoomStats(stats, draft?.playerRole ?? null, linked?.puuid ?? null, region);

  const [aramToggle, setAramToggle] = useState<boolean | null>(null);
  const aram = useMemo(() => isAramDraft(draft, aramToggle), [draft, aramToggle]);
  const modeKey = draft?.modeKey;
  const modePanel = modePanelOf(modeKey, aram);
  const banned = useMemo(() => bannedChampions(draft, meta), [draft, meta]);
  // The archive's own figures: the owner's champions in the role and how the player fares beside allies.
  const owner = linked?.puuid ?? null;
  const ownArchive = useDraftArchive(frameRecords === undefined && draft !== null, owner);
  // The same records the main window's frame hands its page: the linked account's, so both windows
  // score the same lobby from the same games.
  const records = frameRecords ?? ownArchive.owned;
  const role = draft?.playerRole ?? null;
  const poolMode = resolvePoolMode(modeKey ?? null, aram, null);
  const computeArchive = useCallback(
    (list: readonly MatchRecord[]) => {
      const owned = list.filter((record) => record.owner === owner);
      return {
        champions: role ? archiveChampionStats(owned, owner, role) : [],
        duos: owned.length > 0 ? buildDuoRecords(owned, poolMode) : null,
        inMode: personalModeRecords(owned, owner, poolMode),
      };
    },
    [owner, role, poolMode],
  );
  const archiveFigures = useDeferredDerivation(
    records,
    `${owner ?? ""}|${role ?? ""}|${poolMode}`,
    computeArchive,
    NO_ARCHIVE_FIGURES,
    ARCHIVE_DELAY_MS,
  );
  const playerStats = useMemo(
    () => withServiceRows(archiveFigures.champions, serviceStats.personalRows),
    [archiveFigures, serviceStats.personalRows],
  );
  const liveRows = serviceStats.liveRows as unknown as readonly StatRow[];
  const evidence = useDraftEvidence(frameEvidence, draft, poolMode, lobbySessionId, liveRows);
  // Alone in its window the room owns the engine's tables and its statistics merge; in the main
  // window the frame does both and the room reads them.
  const framed = stats !== undefined;
  const patchKey = dataPatchKey(draft?.patchVersion ?? "");
  const archiveEvidence = useArchiveEvidence(framed ? null : records, poolMode, patchKey);
  const tables = useDraftEngineData(
    framed
      ? null
      : {
          archive: archiveEvidence,
          communityMatchups: evidence.matchupMeta,
          strengths: serviceStats.strengths,
        },
  );
  const ownMerged = useMergedStats({
    live: serviceStats.liveRows,
    archiveMeta: archiveEvidence?.meta ?? null,
    communityMeta: framed ? null : evidence.communityMeta,
    role,
    patch: patchKey,
  });
  const merged = serviceStats.merged !== undefined ? serviceStats.merged : ownMerged;
  const { mastery, personal, personalRows, threats } = serviceStats;
  const poolStats: PoolStatsInputs = useMemo(
    () => ({ merged, mastery, personal, personalRows, threats }),
    [merged, mastery, personal, personalRows, threats],
  );
  const matchups = tables.matchups;
  const synergy = useDraftSynergy(
    synergyMeta,
    records,
    draft?.patchVersion ?? "",
    poolMode,
    evidence.globalSynergy,
  );
  return {
    draft,
    meta,
    locked,
    lobbySessionId,
    prefs,
    linked,
    region,
    poolStats,
    aram,
    setAramToggle,
    modeKey,
    modePanel,
    banned,
    owner,
    records,
    role,
    poolMode,
    archiveFigures,
    playerStats,
    matchups,
    tables,
    evidence,
    synergy,
  };
}
