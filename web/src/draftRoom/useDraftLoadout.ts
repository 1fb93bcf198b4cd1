// The loadout of the selected champion: its build paths, the one the player chose (else the
// draft's best), the custom path's item pool, the community trend and the item priorities.
import { useCallback, useMemo } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedBuilds } from "../builds/buildLearning";
import { useDeferredDerivation } from "../feeds/useDeferredDerivation";
import { useRoomBuildEvidence } from "./useRoomBuildEvidence";
import { customItemPool, type CustomPoolEntry } from "../loadout/customPool";
import { communityBuildOf } from "../loadout/communityTrend";
import {
  FINAL_BUILD_PATH_EVENT,
  FINAL_BUILD_PATH_KEY,
  readFinalBuildPath,
} from "../sharedRecords/buildChoiceRecords";
import { itemPrioritiesFor } from "../buildSets/itemPriorities";
import { panelPaths, type PanelPath } from "../draftReadouts/panelPaths";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftSelection } from "./useDraftSelection";
import { useStorageRevision } from "./useStorageRevision";

const ARCHIVE_DELAY_MS = 24;
const NO_CUSTOM_POOL: CustomPoolEntry[] = [];

export type DraftLoadout = ReturnType<typeof useDraftLoadout>;

export function useDraftLoadout(
  inputs: DraftInputs,
  selection: DraftSelection,
  frameLearned?: LearnedBuilds | null,
) {
  const { draft, records, owner, role, aram, poolMode, evidence } = inputs;
  const { selected, laneEnemy } = selection;
  const buildEvidence = useRoomBuildEvidence({
    frameLearned,
    records,
    owner,
    draft,
    selected,
    role,
    gameMode: poolMode,
    communityMeta: evidence.communityMeta,
    serviceBuilds: evidence.serviceBuilds ?? null,
  });
  const { paths, filledSets } = useMemo(
    (): { paths: PanelPath[]; filledSets: string } =>
      draft && selected
        ? panelPaths(draft, selected, buildEvidence, { laneEnemy, role, aram, poolMode })
        : { paths: [], filledSets: "" },
    [draft, selected, buildEvidence, laneEnemy, role, aram, poolMode],
  );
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
  // The item set follows the engine's priorities against this enemy team.
  const itemPriorities = useMemo(
    () => (draft && selected ? itemPrioritiesFor(selected, draft) : null),
    [draft, selected],
  );
  return {
    paths,
    filledSets,
    chosenPath,
    option: chosenPath?.option ?? null,
    customPool,
    communityBuild,
    itemPriorities,
    discovery: buildEvidence.discovery,
  };
}
