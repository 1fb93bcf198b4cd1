// The chosen champion's loadout for the in-game companion and the HUD: its build paths, the one
// locked or chosen, the automatic push, the fingerprint, the advice record and the build guidance.
import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import type { RecommendedPlan } from "../builds/adaptiveBuildPath";
import { chooseFinalBuildPath } from "../builds/finalBuildPaths";
import { canShowFinalBuild } from "../draft";
import { loadoutFingerprint } from "../loadout/itemSetPayload";
import type { AutoPushRequest } from "../loadout/pushLoadoutOnce";
import { companionPaths } from "../companion/companionPaths";
import {
  readActiveLoadout,
  readFinalBuildPath,
  watchActiveLoadout,
  watchFinalBuildPath,
  type ActiveLoadoutRecord,
} from "../sharedRecords/buildChoiceRecords";
import { learnedBuildsOf, type BuildMemory } from "./buildMemory";
import { useAutoPushFeed, useBuildGuidanceFeed } from "./loadoutFeeds";
import { useGatedImport } from "./gatedImport";
import { useGatedValue } from "./recommendationGate";
import { adviceToRecord, useAdviceRecordFeed } from "./adviceFeed";
import { adviceEntryOf, personalGamesOf } from "./draftAdvice";
import type { DraftPageFeeds } from "./draftPageFeeds";
import type { FeedInputs } from "./feedInputs";

// The engine loads once a draft is live or the gate opens; a window at rest never holds it.
const loadCompanionEngine = () => import("./companionEngine");

function useActiveLoadout(sessionId: string | null, champion: string | null): ActiveLoadoutRecord | null {
  const [revision, setRevision] = useState(0);
  useEffect(() => watchActiveLoadout(() => setRevision((value) => value + 1)), []);
  return useMemo(() => {
    void revision;
    return readActiveLoadout(sessionId, champion);
  }, [sessionId, champion, revision]);
}

export function useCompanionFeeds(
  inputs: FeedInputs,
  draftFeeds: DraftPageFeeds,
  buildMemory: BuildMemory,
  owner: string | null,
) {
  const { desktop, page, clientState, draft, prefs, dataPatch, t } = inputs;
  const {
    gateOpen,
    chosenChampion,
    championAggregate,
    evidence,
    poolRecommendation,
    banSuggestions,
    mergedStats,
  } = draftFeeds;
  // The draft room's locked loadout for this lobby wins over the first package of the engine.
  const lockedLoadout = useActiveLoadout(inputs.lobbySessionId, inputs.selectedChampion);
  const engine = useGatedImport(gateOpen || inputs.liveActive, loadCompanionEngine);
  const computePackages = useCallback(
    () => (engine ? engine.loadoutPackages(chosenChampion, draft) : []),
    [engine, chosenChampion, draft],
  );
  const packages = useGatedValue(gateOpen && engine !== null, computePackages, []);
  const buildPaths = useMemo(() => companionPaths(packages), [packages]);
  const storedPathId = useSyncExternalStore(watchFinalBuildPath, () => readFinalBuildPath(chosenChampion));
  const chosenPath = chooseFinalBuildPath(buildPaths, storedPathId);
  const option = (lockedLoadout?.option ?? chosenPath?.option ?? packages[0] ?? null) as {
    build?: RecommendedPlan & { name?: string };
    rune?: AutoPushRequest["rune"];
    skillOrder?: AutoPushRequest["skillOrder"];
    summoners?: [string, string];
    labelKey?: string;
  } | null;

  const draftPageHandles = page === "draft" && clientState === "champ-select";
  const pickLockedWithFinalBuild = canShowFinalBuild(inputs.liveActive ? draft : null, inputs.phaseState);
  const pushAllowed =
    engine !== null &&
    desktop &&
    prefs.autoPushLoadout &&
    !draftPageHandles &&
    inputs.liveActive &&
    pickLockedWithFinalBuild &&
    lockedLoadout !== null &&
    inputs.lobbySessionId !== null &&
    !!option?.build &&
    !!option.rune &&
    // The push waits until the population aggregate has settled in some window.
    championAggregate !== null &&
    !championAggregate.blocking;
  // The same priorities and discovery the draft room's own import would send.
  const pushPriorities = useMemo(
    () => (pushAllowed ? engine.itemPrioritiesFor(chosenChampion, draft) : null),
    [pushAllowed, engine, chosenChampion, draft],
  );
  const pushDiscovery = useMemo(
    () =>
      pushAllowed
        ? engine.bestDiscovery(
            learnedBuildsOf(buildMemory),
            engine.communityAggregateOf(evidence.communityMeta),
            chosenChampion,
            draft.playerRole ?? null,
          )
        : null,
    [pushAllowed, engine, buildMemory, evidence.communityMeta, chosenChampion, draft.playerRole],
  );
  const autoPushNote = useAutoPushFeed(
    pushAllowed
      ? {
          sessionId: inputs.lobbySessionId,
          champion: chosenChampion,
          mode: draft.modeKey ?? "sr",
          build: option!.build!,
          rune: option!.rune!,
          skillOrder: option!.skillOrder ?? null,
          itemPriorities: pushPriorities,
          opDiscovery: pushDiscovery,
          summoners: option!.summoners ?? null,
          flashKey: prefs.flashKey,
          populationKey: championAggregate?.key ?? null,
        }
      : null,
  );

  const fingerprint = useMemo(
    () =>
      lockedLoadout?.fingerprint ??
      (option
        ? loadoutFingerprint({
            champion: chosenChampion,
            build: option.build,
            rune: option.rune,
            skillOrder: option.skillOrder,
            summoners: option.summoners,
            flashKey: prefs.flashKey,
          })
        : null),
    [lockedLoadout, option, chosenChampion, prefs.flashKey],
  );

  const loadoutId = lockedLoadout?.pathId ?? chosenPath?.pathId ?? null;
  const personalGames = personalGamesOf(buildMemory, chosenChampion);
  const adviceEntry = useMemo(
    () =>
      adviceEntryOf({
        lobbySessionId: inputs.lobbySessionId,
        owner,
        draft,
        dataPatch,
        champion: chosenChampion,
        loadoutId,
        option,
        pool: poolRecommendation,
        bans: banSuggestions,
        merged: mergedStats,
        personalGames,
      }),
    [
      inputs.lobbySessionId,
      owner,
      draft,
      dataPatch,
      chosenChampion,
      loadoutId,
      option,
      poolRecommendation,
      banSuggestions,
      mergedStats,
      personalGames,
    ],
  );
  useAdviceRecordFeed(
    adviceToRecord(
      {
        desktop,
        liveLobby: inputs.liveActive,
        draftPageHandles,
        pickLockedWithFinalBuild,
        activeLoadoutExists: lockedLoadout !== null,
      },
      adviceEntry,
    ),
  );

  const enemyContext = useMemo(
    () => ({
      modeKey: draft.modeKey ?? null,
      enemyChampions: draft.enemyTeam.map((slot) => slot.champion).filter((id): id is string => !!id),
      enemyTags: draft.enemyTags,
    }),
    [draft.modeKey, draft.enemyTeam, draft.enemyTags],
  );
  const guidedPathId = lockedLoadout ? lockedLoadout.pathId : (chosenPath?.pathId ?? null);
  // The room's loadout carries its build set's key, not the path's: the player chose a path.
  const pathLabelKey = guidedPathId ? `finalBuild.path.${guidedPathId}.label` : null;
  const pathLabel =
    pathLabelKey && t(pathLabelKey) !== pathLabelKey
      ? t(pathLabelKey)
      : option?.labelKey
        ? t(option.labelKey)
        : "";
  const buildGuidance = useBuildGuidanceFeed({
    desktop,
    champion: chosenChampion,
    build: option?.build ?? null,
    pathId: guidedPathId,
    pathLabel,
    clientSetLabel: t("finalBuild.clientSet"),
    gameflowPhase: inputs.gameflowPhase,
    modeKey: draft.modeKey ?? "sr",
    enemyContext,
  });

  return {
    autoPushNote,
    buildGuidance,
    buildPaths,
    selectedPathId: chosenPath?.pathId ?? null,
    loadoutFingerprint: fingerprint,
  };
}
