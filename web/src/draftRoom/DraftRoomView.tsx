// The champion-select room: follows the client's draft in three stages, ranks picks and bans,
// hovers and bans in the client and imports the final loadout. In the main window it shows the
// frame's snapshot; alone in the draft window it polls champion select itself.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { banChampion, hoverBan, hoverChampion, type RunePagePayload } from "../api/imports";
import { isDesktopShell } from "../api/invoke";
import { readLinkedAccount, LINKED_ACCOUNT_KEY } from "../account/accountBook";
import type { MatchRecord } from "../archive/recordTypes";
import { laneDuoScore } from "../synergy/synergyLists";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { recommendBans, type BanRecommendation } from "../buildSets/banRecommendations";
import { buildSetsFor } from "../buildSets/buildSetsFor";
import { currentMatchupTable } from "../evidence/matchupTable";
import { loadoutPackages } from "../buildSets/packages";
import { personaliseLoadouts } from "../buildSets/adaptation";
import type { LearnedBuilds } from "../builds/buildLearning";
import { patchMajorMinor } from "../data/gamePatch";
import { rankPickCandidates, weightsForSlider } from "../buildSets/pickScoring";
import { finalBuildPaths } from "../builds/finalBuildPaths";
import { BanPanel } from "./BanPanel";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { usePhaseSeconds } from "../champSelect/phaseTimer";
import { gamePatchLabel } from "../data/gamePatch";
import { gameModeProfile, loadoutAllows, resolvePoolMode } from "../data/gameModes";
import { buildDuoRecords, type DuoRecords } from "../buildSets/duo";
import type { PersonalStat } from "../buildSets/pickScoring";
import { useDeferredDerivation } from "../feeds/useDeferredDerivation";
import type { ChampionTotals } from "../personal/summaries";
import { archiveChampionStats, personalModeRecords, withServiceRows } from "./readouts/personalFigures";
import type { PersonalAramRecord } from "./readouts/aram";
import { useDraftTierList } from "./useDraftTierList";
import { useDraftArchive } from "./useDraftArchive";
import { useRoomBuildEvidence } from "./useRoomBuildEvidence";
import { customItemPool, type CustomPoolEntry } from "./loadout/customPool";
import { communityBuildOf } from "./loadout/communityTrend";
import { canShowFinalBuild, type Lane } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { getImportChecklist, defaultChecklist } from "../loadout/importChecklist";
import { loadoutFingerprint } from "../loadout/itemSetPayload";
import { loadUserPrefs, USER_PREFS_KEY } from "../prefs/userPrefs";
import { useReleaseSmokeReport } from "../releaseSmoke";
import { loadChampionPool } from "../sharedRecords/sessionRecords";
import {
  FINAL_BUILD_PATH_EVENT,
  FINAL_BUILD_PATH_KEY,
  readFinalBuildPath,
  writeFinalBuildPath,
} from "../sharedRecords/buildChoiceRecords";
import { isFinalBuildPathId } from "../builds/finalBuildPaths";
import { useChampionDataVersion } from "./useChampionDataVersion";
import { useDraftAdviceFeed } from "../feeds/draftFeeds";
import { useAutoPushFeed } from "../feeds/loadoutFeeds";
import { useChampionAggregateFeed } from "../feeds/championAggregateFeed";
import { tierRoleOf } from "../feeds/statsFeeds";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { itemPrioritiesFor } from "../buildSets/itemPriorities";
import { adviceEntryOf } from "../feeds/draftAdvice";
import { DiscoveriesPanel } from "./DiscoveriesPanel";
import { FinalLayout } from "./FinalLayout";
import { LoadoutPanel, type PanelOption, type PanelPath } from "./loadout/LoadoutPanel";
import { runLoadoutImport } from "./loadoutImport";
import { ModePanel } from "./ModePanel";
import { PickDeck, SeatSynergyList } from "./PickDeck";
import { compositionAlerts } from "./readouts/compositionAlerts";
import { seatSynergy, type DuoLookup } from "./readouts/counterRail";
import { estimateDraftWin, type SynergyScore } from "./readouts/draftWin";
import { focusCounters } from "./readouts/focusCounters";
import { laneBoardRows } from "./readouts/laneBoard";
import { railFocus } from "./readouts/railFocus";
import { anchorRows, learnedBans, metaRows, synergyAnchor } from "./readouts/pickDeckRows";
import { primaryThreat } from "./readouts/personalFigures";
import { describePick, describePoolPick } from "../buildSets/pickExplanations";
import { slotAt } from "./readouts/teams";
import { useChampSelectState, type ChampSelectSnapshot } from "./useChampSelectState";
import { useDraftRoomStats, type DraftRoomEvidence, type DraftRoomStats } from "./useDraftRoomStats";
import { useDraftEvidence } from "./useDraftEvidence";
import { useDraftSynergy } from "./useDraftSynergy";
import { numberLocaleOf } from "./numberFormats";
import { useTranslate } from "./useTranslate";
import { championInfo } from "../data/champions/catalogue";
import type { AnvilPlan } from "../powers/anvilStrip";
import { removeRelicContext, StatAnvilStrip, writeRelicContext } from "../components/StatAnvilStrip";
import {
  bannedChampions,
  draftStage,
  hoverNote as hoverNoteOf,
  isAramDraft,
  modePanelOf,
  selectedChampion as selectedOf,
  type DraftStage,
} from "./viewState";
import { WinMeter } from "./WinMeter";
import "./draftRoom.css";
import { dataAttributes } from "../components/dataAttributes";

export interface DraftRoomViewProps {
  embedded?: boolean;
  liveSnapshot?: ChampSelectSnapshot;
  /** The archive's match records the frame holds; without them the view reads the archive itself. */
  records?: readonly MatchRecord[];
  /** Attributes that tell tests what the frame handed the page. */
  data?: Readonly<Record<string, string>>;
  /** The frame's statistics service figures; without them the room asks the service itself. */
  stats?: DraftRoomStats;
  /** The frame's synergy meta; alone the view builds its own from the archive and the shared snapshot. */
  synergyMeta?: SynergyAggregate | null;
  /** The frame's lobby evidence; alone the view follows the lobby's evidence itself. */
  evidence?: DraftRoomEvidence;
  /** Builds the frame learned from the archive for the draft's role; alone the view learns its own. */
  learnedBuilds?: LearnedBuilds | null;
}

const BAN_SUGGESTIONS = 18;
const ARCHIVE_DELAY_MS = 24;
const NO_CUSTOM_POOL: CustomPoolEntry[] = [];
const NO_ARCHIVE_FIGURES: {
  champions: ChampionTotals[];
  duos: DuoRecords | null;
  inMode: Record<string, PersonalAramRecord>;
} = {
  champions: [],
  duos: null,
  inMode: {},
};
// The final stage writes the seat synergy games in Turkish digits whatever the language.
const TURKISH_NUMBERS = new Intl.NumberFormat("tr-TR");
const STAGES: readonly DraftStage[] = ["ban", "pick", "final"];

/** The engine keeps a package's notes and their sources apart; the panel shows them as pairs. */
function withPanelNotes<T extends object>(option: T): T {
  const { personalNotes, personalNoteSources } = option as {
    personalNotes?: unknown;
    personalNoteSources?: unknown;
  };
  if (!Array.isArray(personalNotes)) return option;
  const sources: unknown[] = Array.isArray(personalNoteSources) ? personalNoteSources : [];
  return {
    ...option,
    personalNotes: personalNotes.flatMap((text: unknown, index) =>
      typeof text === "string" ? [{ text, source: String(sources[index] ?? "") }] : [text],
    ),
  };
}

function useStorageRevision(keys: readonly string[], extraEvent?: string): number {
  const [revision, setRevision] = useState(0);
  const wanted = keys.join("|");
  useEffect(() => {
    const list = wanted.split("|");
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || list.includes(event.key)) setRevision((value) => value + 1);
    };
    const onLocal = () => setRevision((value) => value + 1);
    window.addEventListener("storage", onStorage);
    if (extraEvent) window.addEventListener(extraEvent, onLocal);
    return () => {
      window.removeEventListener("storage", onStorage);
      if (extraEvent) window.removeEventListener(extraEvent, onLocal);
    };
  }, [wanted, extraEvent]);
  return revision;
}

export function DraftRoomView({
  embedded = false,
  liveSnapshot,
  records: frameRecords,
  data,
  stats,
  synergyMeta,
  evidence: frameEvidence,
  learnedBuilds: frameLearned,
}: DraftRoomViewProps) {
  const t = useTranslate();
  const { locale, t: plain } = useI18n();
  const desktop = isDesktopShell();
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
  const poolStats = useDraftRoomStats(stats, draft?.playerRole ?? null, linked?.puuid ?? null, region);
  const numberFormat = useMemo(() => new Intl.NumberFormat(numberLocaleOf(locale)), [locale]);

  const [pinned, setPinned] = useState<string | null>(null);
  const [favourites] = useState(loadChampionPool);
  const [aramToggle, setAramToggle] = useState<boolean | null>(null);
  const [discoveriesOpen, setDiscoveriesOpen] = useState(false);
  const aram = useMemo(() => isAramDraft(draft, aramToggle), [draft, aramToggle]);
  const modeKey = draft?.modeKey;
  const modePanel = modePanelOf(modeKey, aram);
  const banned = useMemo(() => bannedChampions(draft, meta), [draft, meta]);
  // The archive's own figures: the owner's champions in the role and how the player fares beside allies.
  const owner = linked?.puuid ?? null;
  const ownArchive = useDraftArchive(frameRecords === undefined && draft !== null, owner);
  const records = frameRecords ?? ownArchive.all;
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
    () => withServiceRows(archiveFigures.champions, poolStats.personalRows),
    [archiveFigures, poolStats.personalRows],
  );
  const favouriteSet = useMemo(() => new Set(role ? (favourites[role] ?? []) : []), [favourites, role]);
  const matchups = currentMatchupTable();
  const evidence = useDraftEvidence(frameEvidence, draft, poolMode, lobbySessionId, poolStats.merged);
  const synergy = useDraftSynergy(
    synergyMeta,
    records,
    draft?.patchVersion ?? "",
    poolMode,
    evidence.globalSynergy,
  );
  const synergyLookup = useMemo((): { score: SynergyScore; duo: DuoLookup } => {
    const read = (a: Lane, x: string, b: Lane, y: string) => laneDuoScore(synergy, a, x, b, y);
    return { score: (a, x, b, y) => read(a, x, b, y)?.score ?? null, duo: read };
  }, [synergy]);

  const pool = useMemo(() => {
    // The engine scores duos with the installed synergy table: a new one ranks again.
    void synergy;
    if (!draft) return [];
    return rankPickCandidates(
      draft,
      poolStats.merged,
      playerStats.length > 0 ? (playerStats as PersonalStat[]) : null,
      weightsForSlider(prefs.metaBias),
      favouriteSet,
      poolStats.mastery,
      archiveFigures.duos,
      undefined,
      matchups,
    ).filter((candidate) => !banned.has(candidate.adc));
  }, [
    draft,
    banned,
    prefs.metaBias,
    matchups,
    poolStats,
    playerStats,
    favouriteSet,
    archiveFigures,
    synergy,
  ]);
  const selected = useMemo(
    () =>
      selectedOf({
        aram,
        pinned,
        locked,
        banned,
        pool: pool.map((candidate) => ({ champion: candidate.adc })),
      }),
    [aram, pinned, locked, banned, pool],
  );
  const stage = draftStage(draft, meta, selected);
  const banTurn = meta?.turnKind === "ban" && meta.isMyTurn;
  const pickTurn = meta?.turnKind === "pick" && meta.isMyTurn;
  const decisionMode = pickTurn && !locked;
  const laneEnemy = draft ? (slotAt(draft.enemyTeam, draft.playerRole)?.champion ?? null) : null;

  const banSuggestions = useMemo((): BanRecommendation[] => {
    if (!draft) return [];
    const intent = locked ?? pinned ?? draft.localIntentChampion;
    return recommendBans(
      draft,
      intent,
      BAN_SUGGESTIONS,
      poolStats.merged,
      poolStats.threats,
      [...banned],
      matchups,
    );
  }, [draft, locked, pinned, banned, matchups, poolStats]);

  const estimate = useMemo(
    () => estimateDraftWin(draft, selected, matchups, synergyLookup.score),
    [draft, selected, matchups, synergyLookup],
  );
  const alerts = useMemo(() => compositionAlerts(draft, selected), [draft, selected]);
  const seatRows = useMemo(
    () => seatSynergy(draft, selected, synergyLookup.duo),
    [draft, selected, synergyLookup],
  );
  const laneRows = useMemo(() => laneBoardRows(draft, matchups), [draft, matchups]);
  const rail = useMemo(() => railFocus(draft, locked), [draft, locked]);
  const focus = useMemo(
    () => (draft ? focusCounters(draft, rail, laneEnemy, banned, matchups) : { target: null, counters: [] }),
    [draft, rail, laneEnemy, banned, matchups],
  );
  const tierRows = useDraftTierList(role, draft?.patchVersion ?? "", region);
  const deckMetaRows = useMemo(() => metaRows(tierRows, pool, banned), [tierRows, pool, banned]);
  const learned = useMemo(() => learnedBans(banSuggestions), [banSuggestions]);
  const synergyRail = useMemo(() => {
    if (!draft) return { anchor: null, rows: [], globalGames: 0, localGames: 0 };
    const anchor = synergyAnchor(draft, rail, locked);
    const inPool = new Set(pool.map((candidate) => candidate.adc));
    return {
      anchor: anchor?.champion ?? null,
      ...anchorRows(synergy, draft.playerRole, anchor, inPool),
    };
  }, [draft, rail, locked, pool, synergy]);
  const threat = useMemo(
    () => (draft ? primaryThreat(poolStats.threats, draft) : null),
    [draft, poolStats.threats],
  );
  // The engine's explanation of the selected pick: a pool pick keeps its own score, any other is scored afresh.
  const recommendation = useMemo(() => {
    if (!draft || !selected) return null;
    const index = pool.findIndex((candidate) => candidate.adc === selected);
    if (index < 0)
      return describePick(
        selected,
        draft,
        poolStats.merged,
        null,
        weightsForSlider(prefs.metaBias),
        undefined,
        matchups,
      );
    const label = index > 0 ? "Pool Pick" : laneEnemy ? "Best Pick" : "Blind Pick";
    return describePoolPick(pool[index]!, draft, label);
  }, [draft, selected, pool, laneEnemy, poolStats.merged, prefs.metaBias, matchups]);

  // Hover.
  const [hoverNote, setHoverNote] = useState("");
  const canHover = desktop && pickTurn && !locked && championNumericKey(selected) !== null;
  const hover = useCallback(async () => {
    const key = championNumericKey(selected);
    if (!canHover || key === null) return;
    setHoverNote(hoverNoteOf(await hoverChampion(key), plain));
  }, [canHover, selected, plain]);
  const onCard = (champion: string) => {
    if (champion === selected && pinned === champion) void hover();
    else setPinned(champion);
  };

  // Ban preview and lock.
  const [banBusy, setBanBusy] = useState(false);
  const [banMessage, setBanMessage] = useState<string | null>(null);
  const [banLocked, setBanLocked] = useState(false);
  const banInFlight = useRef(false);
  // The locked mark lasts for the player's ban turn, the message for the ban stage.
  if (!banTurn && banLocked) setBanLocked(false);
  if (stage !== "ban" && banMessage !== null) setBanMessage(null);
  const previewBan = useCallback(
    async (champion: string) => {
      if (!banTurn || banBusy) return false;
      const key = championNumericKey(champion);
      if (key === null) {
        setBanMessage(plain("pick.hoverNoId"));
        return false;
      }
      const result = await hoverBan(key);
      setBanMessage(result.message);
      return result;
    },
    [banTurn, banBusy, plain],
  );
  const lockBan = useCallback(
    async (champion: string) => {
      if (!desktop || !banTurn || banBusy || banLocked || banInFlight.current) return false;
      const key = championNumericKey(champion);
      if (key === null) {
        setBanMessage(plain("pick.hoverNoId"));
        return false;
      }
      banInFlight.current = true;
      setBanBusy(true);
      setBanMessage(null);
      try {
        const result = await banChampion(key);
        if (result.ok) setBanLocked(true);
        setBanMessage(result.message || (result.ok ? plain("ban.lockedOk") : ""));
        return result;
      } catch (error) {
        setBanLocked(false);
        setBanMessage(String(error));
        return false;
      } finally {
        banInFlight.current = false;
        setBanBusy(false);
      }
    },
    [desktop, banTurn, banBusy, banLocked, plain],
  );
  const banActions = desktop && !banLocked;

  // Build paths of the selected champion and the chosen one, personalised by the learned archive.
  const buildEvidence = useRoomBuildEvidence({
    frameLearned,
    records,
    owner,
    draft,
    selected,
    role,
    gameMode: poolMode,
    communityMeta: evidence.communityMeta,
  });
  const { paths, filledSets } = useMemo((): { paths: PanelPath[]; filledSets: string } => {
    if (!draft || !selected) return { paths: [], filledSets: "" };
    const { learned, archive, community, communityEvidence, context, playedBuild, discovery } = buildEvidence;

    const packages = personaliseLoadouts(
      loadoutPackages(selected, draft),
      learned,
      // The learned table names the champion as the archive records did.
      archive?.champion ?? selected,
      context,
      laneEnemy,
      community,
      null,
      { role, isAram: aram, mode: poolMode, patch: patchMajorMinor(draft.patchVersion) },
    );
    const options = packages.map((pkg, rank) => ({ ...pkg, id: pkg.id, rank, sampleSize: 0 }));

    const sets = buildSetsFor(selected, draft, {
      blendedPackages: packages,
      archive,
      community: communityEvidence,
      context,
      playedBuild,
      discovery,
    }).map((set) => ({
      setId: set.setId,
      option: set.option ? { ...set.option, id: set.setId } : null,
    }));
    return {
      paths: finalBuildPaths(options, sets).map((path) => ({
        ...path,
        option: path.option ? withPanelNotes(path.option) : null,
      })) as unknown as PanelPath[],
      // Tells tests and the self-test which evidence sets the paths could draw on.
      filledSets: sets
        .filter((set) => set.option)
        .map((set) => set.setId)
        .join(" "),
    };
  }, [draft, selected, buildEvidence, laneEnemy, role, aram, poolMode]);
  const discovery = buildEvidence.discovery;
  const pathRevision = useStorageRevision([FINAL_BUILD_PATH_KEY], FINAL_BUILD_PATH_EVENT);
  const storedPath = useMemo(
    () => (void pathRevision, readFinalBuildPath(selected)),
    [pathRevision, selected],
  );
  const chosenPath =
    paths.find((path) => path.pathId === storedPath && path.option) ??
    paths.find((path) => path.pathId === "draft_best" && path.option) ??
    paths.find((path) => path.option) ??
    null;
  // The items the player's own games with this champion favour, for the custom path.
  const computeCustomPool = useCallback(
    (list: readonly MatchRecord[]) =>
      customItemPool(list, selected, role, draft?.patchVersion ?? "", poolMode),
    [selected, role, draft?.patchVersion, poolMode],
  );
  const customPool = useDeferredDerivation(
    records,
    `${selected ?? ""}|${role ?? ""}|${draft?.patchVersion ?? ""}|${poolMode}`,
    computeCustomPool,
    NO_CUSTOM_POOL,
    ARCHIVE_DELAY_MS,
  );
  const communityBuild = useMemo(
    () => communityBuildOf(evidence.communityMeta, selected, role),
    [evidence.communityMeta, selected, role],
  );
  const [importStatus, setImportStatus] = useState("");
  // A champion change clears the hover note and the import status.
  const [notesFor, setNotesFor] = useState(selected);
  if (notesFor !== selected) {
    setNotesFor(selected);
    setHoverNote("");
    setImportStatus("");
  }

  // Import checklist of this lobby and champion, re-read on every storage change and after an import.
  const storageRevision = useStorageRevision([]);
  const [importRevision, setImportRevision] = useState(0);
  const checklist = useMemo(
    () => (
      void storageRevision,
      void importRevision,
      lobbySessionId && selected ? getImportChecklist(lobbySessionId, selected) : defaultChecklist()
    ),
    [lobbySessionId, selected, storageRevision, importRevision],
  );
  const readChecklist = useCallback(() => setImportRevision((value) => value + 1), []);

  const finalReady = canShowFinalBuild(draft, meta);
  const championKey = championNumericKey(selected);
  const evidenceSettled = evidence.settled;
  // The item set follows the engine's priorities against this enemy team.
  const itemPriorities = useMemo(
    () => (draft && selected ? itemPrioritiesFor(selected, draft) : null),
    [draft, selected],
  );
  const importAllowed =
    desktop &&
    evidenceSettled &&
    (aram || modeKey === "arena" || modeKey === "brawl" || finalReady) &&
    championKey !== null &&
    loadoutAllows(modeKey, "runes") &&
    loadoutAllows(modeKey, "items") &&
    loadoutAllows(modeKey, "spells");
  const [importBusy, setImportBusy] = useState(false);
  const importInFlight = useRef(false);
  const onImport = useCallback(
    async (option: PanelOption, editedPage: RunePagePayload | null) => {
      if (!importAllowed || !selected || championKey === null || importInFlight.current) return;
      importInFlight.current = true;
      setImportBusy(true);
      setImportStatus("");
      try {
        const status = await runLoadoutImport(
          {
            champion: selected,
            championKey,
            modeKey: modeKey ?? null,
            option: { ...option, itemPriorities },
            editedPage,
            optionLabel: chosenPath ? plain(chosenPath.labelKey) : "",
            lobbySessionId,
            flashKey: prefs.flashKey,
            discovery,
          },
          t,
        );
        setImportStatus(status);
      } catch (error) {
        setImportStatus(String(error));
      } finally {
        importInFlight.current = false;
        setImportBusy(false);
        readChecklist();
      }
    },
    [
      importAllowed,
      selected,
      championKey,
      modeKey,
      chosenPath,
      plain,
      lobbySessionId,
      prefs.flashKey,
      t,
      readChecklist,
      itemPriorities,
      discovery,
    ],
  );

  // With the preference on, the final loadout goes to the client by itself once per lobby and champion.
  const option = chosenPath?.option ?? null;
  const anvilPlan = useMemo((): AnvilPlan | null => {
    const build = option?.build;
    if (!build || !selected) return null;
    const items = [
      ...(build.coreItems ?? []),
      ...(build.buildOrder ?? []),
      ...(build.situationalItems ?? []),
    ];
    const isAp = "isApPlan" in build ? build.isApPlan === true : championInfo(selected).damageType === "AP";
    return { items: [...new Set(items)], isAp };
  }, [option, selected]);
  // The last draft's champion and plan stay with the stat anvil strip after champion select ends;
  // a draft in a mode without anvils or augments drops them.
  const powers = gameModeProfile(modeKey)?.powers;
  const anvilMode =
    !!modeKey && (powers?.statAnvil === true || powers?.augment === true || modeKey === "arena");
  const [keptAnvil, setKeptAnvil] = useState<{
    champion: string;
    mode: string;
    plan: AnvilPlan | null;
  } | null>(null);
  if (draft) {
    const entry = anvilMode && selected ? { champion: selected, mode: modeKey!, plan: anvilPlan } : null;
    if (
      entry?.champion !== keptAnvil?.champion ||
      entry?.plan !== keptAnvil?.plan ||
      entry?.mode !== keptAnvil?.mode
    )
      setKeptAnvil(entry);
  }
  const anvilHeld = draft !== null;
  useEffect(() => {
    if (!anvilHeld) return;
    if (keptAnvil)
      writeRelicContext({
        champion: keptAnvil.champion,
        mode: keptAnvil.mode,
        planItems: [...(keptAnvil.plan?.items ?? [])],
        planIsAp: keptAnvil.plan?.isAp ?? false,
      });
    else removeRelicContext();
  }, [anvilHeld, keptAnvil]);
  // The push also waits until the champion's population aggregate has settled in some window.
  const aggregate = useChampionAggregateFeed({
    champion: selected ?? "",
    role,
    tierRole: tierRoleOf(role),
    dataPatch: draft?.patchVersion ?? "",
    mode: modeKey ?? "sr",
    region,
    service: desktop && prefs.autoPushLoadout && statsServiceConfigured ? maker_api : null,
  });
  const autoPush = useAutoPushFeed(
    desktop &&
      prefs.autoPushLoadout &&
      evidenceSettled &&
      aggregate !== null &&
      !aggregate.blocking &&
      lobbySessionId &&
      stage === "final" &&
      finalReady &&
      selected &&
      locked === selected &&
      option?.build &&
      option.rune
      ? {
          sessionId: lobbySessionId,
          champion: selected,
          mode: modeKey ?? null,
          build: option.build,
          rune: option.rune,
          skillOrder: option.skillOrder ?? null,
          itemPriorities: itemPriorities ?? null,
          opDiscovery: discovery,
          summoners: option.summoners ?? null,
          flashKey: prefs.flashKey,
          populationKey: aggregate?.key ?? null,
        }
      : null,
  );
  const [seenPush, setSeenPush] = useState(autoPush);
  if (seenPush !== autoPush) {
    setSeenPush(autoPush);
    if (autoPush) {
      setImportStatus(
        t(autoPush.noteKey, autoPush.noteVars.detail ? { detail: autoPush.noteVars.detail } : undefined),
      );
      setImportRevision((value) => value + 1);
    }
  }

  // One advice record per lobby once the pick is locked with its final loadout.
  useDraftAdviceFeed(
    {
      desktop,
      liveLobby: !!draft && !!lobbySessionId,
      draftPageHandles: false,
      pickLockedWithFinalBuild: stage === "final" && finalReady && !!selected && locked === selected,
      activeLoadoutExists: !!chosenPath?.option,
    },
    lobbySessionId && selected ? `${lobbySessionId}::${selected}` : null,
    () =>
      draft && selected
        ? adviceEntryOf({
            lobbySessionId,
            owner: linked?.puuid ?? null,
            draft,
            dataPatch: draft.patchVersion,
            champion: selected,
            loadoutId: chosenPath?.pathId ?? null,
            option: chosenPath?.option ?? null,
            pool,
            bans: banSuggestions,
            merged: null,
            personalGames: records.filter((record) => record.champion === selected).length,
          })
        : null,
  );

  // The self-test reporter's "draft" surface.
  const fingerprint = useMemo(
    () =>
      selected && option
        ? loadoutFingerprint({
            champion: selected,
            build: option.build,
            rune: option.rune,
            skillOrder: option.skillOrder,
            itemPriorities,
            opDiscovery: discovery,
            summoners: option.summoners,
            flashKey: prefs.flashKey,
          })
        : null,
    [selected, option, prefs.flashKey, itemPriorities, discovery],
  );
  useReleaseSmokeReport("draft", {
    draft,
    synergyMeta: synergy,
    pool,
    selectedChampion: selected,
    loadoutFingerprint: fingerprint,
    checklist,
    sessionId: lobbySessionId,
  });

  const seconds = usePhaseSeconds();
  const Root = embedded ? "section" : "main";
  const rootProps = {
    ...dataAttributes(data),
    "data-page": "draft",
    className: `draft-room${embedded ? " is-embedded" : ""}`,
    "data-testid": "draft-room",
    "data-stage": draft ? stage : "waiting",
    "data-mode-panel": modePanel ?? "",
    "data-selected": selected ?? "",
    "data-recommended": pool[0]?.adc ?? "",
    "data-build-sets": filledSets,
  };

  if (!draft) {
    const status = t(desktop ? "bar.waitingChampSelect" : "overlay.hudDesktopOnly");
    return (
      <Root {...rootProps}>
        {embedded ? (
          <div className="draft-hero">
            <h1>{t("draftRoom.title")}</h1>
            <p className="muted-text" role="status">
              {status}
            </p>
            <ol className="draft-stage-cards">
              {STAGES.map((name, index) => (
                <li key={name}>
                  <span>{`0${index + 1}`}</span> {t(`draftRoom.stage.${name}`)}
                </li>
              ))}
            </ol>
          </div>
        ) : (
          <div className="draft-wait-card">
            <p role="status">{status}</p>
          </div>
        )}
        {keptAnvil ? <StatAnvilStrip champion={keptAnvil.champion} plan={keptAnvil.plan} inGame /> : null}
      </Root>
    );
  }

  const loadout = (
    <LoadoutPanel
      paths={paths}
      champion={selected}
      isDraftComplete={finalReady || aram || modeKey === "arena" || modeKey === "brawl"}
      selectedPathId={chosenPath?.pathId ?? null}
      onSelectPath={(pathId) => {
        if (selected && isFinalBuildPathId(pathId)) writeFinalBuildPath(selected, pathId);
        setImportStatus("");
      }}
      onImport={importAllowed ? (option, page) => void onImport(option, page) : null}
      importDisabled={!importAllowed}
      importBusy={importBusy}
      importStatus={importStatus}
      importChecklist={checklist.checklist}
      runeWrittenSig={checklist.runeWrittenSig ?? null}
      importStale={checklist.stale}
      seatRole={draft.playerRole}
      customPool={customPool}
      communityBuild={communityBuild}
      railExtra={stage === "final" ? <SeatSynergyList rows={seatRows} format={TURKISH_NUMBERS} /> : null}
    />
  );

  const stageIndex = STAGES.indexOf(stage);
  return (
    <Root {...rootProps}>
      <header className="draft-header">
        <span className="draft-live-badge">{t("draftRoom.live")}</span>
        {modePanel ? null : <span className="draft-role">{draft.playerRole}</span>}
        {draft.patchVersion ? <span className="muted-text">{gamePatchLabel(draft.patchVersion)}</span> : null}
        {modePanel ? null : (
          <ol className="draft-flow">
            {STAGES.map((name, index) => (
              <li
                key={name}
                className={index === stageIndex ? "is-current" : index < stageIndex ? "is-done" : undefined}
              >
                {t(`draftRoom.stage.${name}`)}
              </li>
            ))}
          </ol>
        )}
        {stage !== "final" && !modePanel ? <WinMeter estimate={estimate} /> : null}
        {seconds !== null ? (
          <span className={`draft-timer${meta?.isMyTurn ? " is-my-turn" : ""}`} data-testid="phase-timer">
            {seconds}
          </span>
        ) : null}
        {modePanel ? null : (
          <>
            {banTurn ? <span className="draft-badge">{t("draftRoom.badge.ban")}</span> : null}
            {pickTurn && !locked ? <span className="draft-badge">{t("draftRoom.badge.pick")}</span> : null}
            {stage === "final" ? <span className="draft-badge">{t("draftRoom.badge.final")}</span> : null}
          </>
        )}
        <button
          type="button"
          className="draft-discoveries-toggle"
          aria-pressed={discoveriesOpen}
          onClick={() => setDiscoveriesOpen((open) => !open)}
        >
          {t("creative.tag")}
        </button>
        {draft.modeKey ? null : (
          <label className="draft-aram-toggle">
            <input type="checkbox" checked={aram} onChange={(event) => setAramToggle(event.target.checked)} />
            {t("aram.mode")}
          </label>
        )}
      </header>
      {discoveriesOpen ? (
        <DiscoveriesPanel
          records={records}
          patchVersion={draft.patchVersion}
          gameMode={poolMode}
          communityMeta={evidence.communityMeta}
        />
      ) : null}
      <div className="draft-body" key={`${stage}:${modePanel ?? ""}`}>
        {modePanel ? (
          <ModePanel
            panel={modePanel}
            modeKey={modeKey}
            draft={draft}
            selected={selected}
            locked={locked}
            personal={archiveFigures.inMode}
            onPin={setPinned}
            loadout={loadout}
            anvilPlan={anvilPlan}
          />
        ) : stage === "final" && selected ? (
          <FinalLayout
            draft={draft}
            meta={meta}
            locked={locked}
            selected={selected}
            estimate={estimate}
            laneEnemy={laneEnemy}
            firstRecall={chosenPath?.option?.build?.firstRecallTarget ?? null}
            language={locale === "tr" ? "tr" : "en"}
            loadout={loadout}
          />
        ) : stage === "ban" ? (
          <BanPanel
            suggestions={banSuggestions}
            playerRole={draft.playerRole}
            intendedChampion={locked ?? pinned ?? draft.localIntentChampion}
            allyBans={meta?.allyBans ?? []}
            enemyBans={meta?.enemyBans ?? []}
            yourTurn={banTurn}
            personalThreats={poolStats.threats ?? []}
            onHover={banActions ? previewBan : null}
            onBan={banActions ? lockBan : null}
            banBusy={banBusy}
            banMessage={banMessage}
            resetKey={lobbySessionId}
            currentPatch={draft.patchVersion}
            matchupTable={matchups}
          />
        ) : (
          <PickDeck
            draft={draft}
            pool={pool}
            selected={selected}
            locked={locked}
            decisionMode={decisionMode}
            laneEnemy={laneEnemy}
            matchups={matchups}
            alerts={alerts}
            seatRows={seatRows}
            laneRows={laneRows}
            focus={focus}
            favourites={favourites[draft.playerRole] ?? []}
            hoverNote={hoverNote}
            canHover={canHover}
            onCard={onCard}
            onHover={() => void hover()}
            numberFormat={numberFormat}
            learnedBans={learned}
            railFocus={rail}
            metaRows={deckMetaRows}
            synergy={synergyRail}
            threat={threat}
            recommendation={recommendation}
            loadoutTags={chosenPath?.option?.tags ?? []}
          />
        )}
      </div>
    </Root>
  );
}

export default DraftRoomView;
