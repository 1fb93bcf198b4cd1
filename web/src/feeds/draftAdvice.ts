// The draft engine's pool recommendation and ban list for the main window, computed only while
// the recommendation gate is open, and the advice entry the frame records from them.
import { useCallback, useMemo } from "react";
import type { AdviceRecord } from "../archive/recordTypes";
import type { BanRecommendation } from "../buildSets/banRecommendations";
import type { MatchupTable } from "../evidence/matchupTable";
import type { DraftEngineData } from "./draftEngineData";
import type { ThreatEntry } from "../insights/threatList";
import { keystoneIdByName } from "../data/runeIds";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import {
  mergeChampionStats,
  statsFromArchiveMeta,
  statsFromCommunityMeta,
  type StatRow,
} from "../evidence/statsMerge";
import { championInfo } from "../data/champions/catalogue";
import { patchMajorMinor } from "../data/gamePatch";
import type { DraftState } from "../draft";
import type { ChampionPool } from "../sharedRecords/sessionRecords";
import { itemIdNumberByName } from "../staticData/lookups";
import type { BuildMemory } from "./buildMemory";
import { useGatedImport } from "./gatedImport";
import { useGatedValue } from "./recommendationGate";
import { tierRoleOf, type MasteryMap } from "./statsFeeds";

const BAN_SUGGESTIONS = 9;
const ADVICE_PICKS = 5;
const NO_PICKS: ScoredCandidate[] = [];
const NO_BANS: BanRecommendation[] = [];

// The scorers load the first time the gate opens; at rest the window holds neither.
const loadPickScoring = () => import("../buildSets/pickScoring");
const loadBanRecommendations = () => import("../buildSets/banRecommendations");

export interface DraftAdviceInputs {
  gateOpen: boolean;
  draft: DraftState;
  championPool: ChampionPool;
  mastery: MasteryMap | null;
  metaBias: number;
  /** The installed engine tables; a new set ranks again. */
  tables: DraftEngineData;
}

/** The statistics lists the scorers weigh, with the patch and seat that decide which ban rates count. */
export interface StatsSources {
  live: ReadonlyArray<Record<string, unknown>>;
  archiveMeta: unknown;
  communityMeta: unknown;
  /** The player's role as the draft names it; it picks the role evidence of the converted lists. */
  role: string | null;
  /** The data patch key (major and minor). */
  patch: string;
}

/** Community first, then live, then archive: an earlier list with enough games wins a champion. */
export function mergedStatsOf(sources: StatsSources): StatRow[] | null {
  const { role, patch } = sources;
  const scope = { role, patch: patch || null };
  const community = sources.communityMeta ? statsFromCommunityMeta(sources.communityMeta, scope).stats : null;
  const archive = sources.archiveMeta ? statsFromArchiveMeta(sources.archiveMeta, scope).stats : null;
  return mergeChampionStats([community, sources.live as unknown as StatRow[], archive], undefined, {
    activePatch: patch || null,
    seatPosition: role ? tierRoleOf(role) : null,
  });
}

export function useMergedStats(sources: StatsSources): StatRow[] | null {
  const { live, archiveMeta, communityMeta, role, patch } = sources;
  return useMemo(
    () => mergedStatsOf({ live, archiveMeta, communityMeta, role, patch }),
    [live, archiveMeta, communityMeta, role, patch],
  );
}

export function usePoolRecommendation(
  inputs: DraftAdviceInputs,
  merged: StatRow[] | null,
): ScoredCandidate[] {
  const { gateOpen, draft, championPool, mastery, metaBias, tables } = inputs;
  const engine = useGatedImport(gateOpen, loadPickScoring);
  const compute = useCallback(() => {
    if (!engine) return NO_PICKS;
    const { rankPickCandidates, weightsForSlider } = engine;
    const pool = new Set(championPool[draft.playerRole] ?? []);
    const masteryMap = mastery ? new Map(Object.entries(mastery)) : null;
    return rankPickCandidates(
      draft,
      merged,
      undefined,
      weightsForSlider(metaBias),
      pool,
      masteryMap,
      undefined,
      undefined,
      tables.matchups,
    );
  }, [engine, draft, merged, championPool, mastery, metaBias, tables]);
  return useGatedValue(gateOpen && engine !== null, compute, NO_PICKS);
}

export function useBanSuggestions(
  gateOpen: boolean,
  draft: DraftState,
  chosenChampion: string,
  merged: StatRow[] | null,
  threats: readonly ThreatEntry[] | null = null,
  matchupMeta: MatchupTable | null = null,
): BanRecommendation[] {
  const engine = useGatedImport(gateOpen, loadBanRecommendations);
  const compute = useCallback(
    () =>
      engine
        ? engine.recommendBans(
            draft,
            chosenChampion,
            BAN_SUGGESTIONS,
            merged,
            threats,
            draft.bans ?? null,
            matchupMeta,
          )
        : NO_BANS,
    [engine, draft, chosenChampion, merged, threats, matchupMeta],
  );
  return useGatedValue(gateOpen && engine !== null, compute, NO_BANS);
}

/** The chosen option of the frame as far as the advice entry reads it. */
export interface AdviceOption {
  build?: { coreItems?: readonly string[] } | null;
  rune?: { keystone?: string } | null;
}

export interface AdviceEntryInputs {
  lobbySessionId: string | null;
  owner: string | null;
  draft: DraftState;
  dataPatch: string;
  champion: string;
  loadoutId: string | null;
  option: AdviceOption | null;
  pool: readonly ScoredCandidate[];
  bans: readonly BanRecommendation[];
  merged: readonly StatRow[] | null;
  personalGames: number | null;
}

/** Games of the champion in the learned builds, or null when none were learned. */
export function personalGamesOf(memory: BuildMemory, champion: string): number | null {
  const learned = memory.byChampion[championInfo(champion).riotId] ?? memory.byChampion[champion];
  return learned ? learned.games : null;
}

/** The ledger line for this lobby's advice, stamped when written; null without a lobby, an owner or an option. */
export function adviceEntryOf(inputs: AdviceEntryInputs): AdviceRecord | null {
  const { lobbySessionId, owner, option, draft, champion } = inputs;
  if (!lobbySessionId || !owner || !option) return null;
  const info = championInfo(champion);
  const firstCore = option.build?.coreItems?.[0];
  return {
    v: 1,
    decisionContract: "scoped-evidence-residual-v1",
    lobbySessionId,
    owner,
    recordedAt: 0,
    role: draft.playerRole ?? null,
    roleSource: draft.playerRoleSource ?? "default",
    gameMode: draft.modeKey ?? null,
    patch: patchMajorMinor(inputs.dataPatch) || null,
    recommendedPicks: inputs.pool
      .slice(0, ADVICE_PICKS)
      .map((pick) => ({ champion: pick.adc, score: pick.score })),
    recommendedBans: inputs.bans.slice(0, ADVICE_PICKS).map((ban) => ban.champion),
    chosenChampion: champion,
    chosenChampionName: info.riotId,
    loadoutId: inputs.loadoutId,
    keystone: option.rune?.keystone ? keystoneIdByName(option.rune.keystone) : null,
    firstItem: firstCore ? itemIdNumberByName(firstCore) : null,
    evidence: {
      cloudRows: null,
      localCommunityRows: null,
      personalGames: inputs.personalGames,
      metaTrustedRows: inputs.merged ? inputs.merged.length : null,
      personalFit: null,
      cohortRevision: null,
    },
    outcome: "pending",
  };
}
