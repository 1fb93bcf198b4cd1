// The final build paths the loadout panel offers for a champion: the engine's packages personalised
// by the learned archive, beside the evidence sets (archive, community, played, discovery).
import { buildSetsFor } from "../buildSets/buildSetsFor";
import { loadoutPackages } from "../buildSets/packages";
import { personaliseLoadouts } from "../buildSets/adaptation";
import { patchMajorMinor } from "../data/gamePatch";
import { finalBuildPaths, type EvidenceKind } from "../builds/finalBuildPaths";
import type { RecommendedBuild, RuneChoice, SkillOrderInput } from "../loadout/itemSetPayload";
import type { SlotEvidence } from "../loadout/pathLabels";
import type { RoomBuildEvidence } from "./roomBuildEvidence";
import { type DraftState } from "../draft";
import { applyLaneContext, learnedName } from "./laneContext";

export interface PanelOption {
  id: string;
  rune?: (RuneChoice & { primaryTree?: string }) | null;
  build?: RecommendedBuild | null;
  skillOrder?: SkillOrderInput | null;
  summoners?: readonly [string, string] | null;
  slotEvidence?: readonly (SlotEvidence & { index: number })[] | null;
  personalNotes?: readonly { text: string; source: string }[] | null;
  tags?: readonly string[] | null;
}

export interface PanelPath {
  pathId: string;
  labelKey: string;
  descriptionKey: string;
  evidence: { kind: EvidenceKind; games?: number; wins?: number };
  option: PanelOption | null;
}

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

export interface PanelPathScope {
  laneEnemy: string | null;
  role: string | null;
  aram: boolean;
  poolMode: string;
}

export function panelPaths(
  draft: DraftState,
  selected: string,
  buildEvidence: RoomBuildEvidence,
  { laneEnemy, role, aram, poolMode }: PanelPathScope,
): { paths: PanelPath[]; filledSets: string } {
  const { learned, archive, community, communityEvidence, context, playedBuild, discovery } = buildEvidence;
  applyLaneContext(draft);
  const packages = personaliseLoadouts(
    loadoutPackages(selected, draft),
    learned,
    // The learned table names champions as the archive records did.
    archive?.champion ?? selected,
    context,
    learnedName(laneEnemy),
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
}
