// The tables the draft engine's scorers read: the lane matchups measured in the archive merged with
// the community's validated slice, the early/late timing table and the patch strengths of the
// service. One owner per window builds and installs them (the frame in the main window, the room
// alone in the draft window); every reader follows the installed set through one subscription.
// The builders load with the engine: until a window wants it, nothing is built or installed.
import { useEffect, useMemo, useSyncExternalStore } from "react";
import type { ArchiveEvidence, DraftEngineData, DraftEngineSources } from "./draftEngineTables";
import { useGatedImport } from "./gatedImport";
import { useDeferredDerivation } from "./useDeferredDerivation";

const ARCHIVE_DELAY_MS = 32;

const loadEngineTables = () => import("./draftEngineTables");

export type { ArchiveEvidence, DraftEngineData, DraftEngineSources };

/**
 * The archive's evidence for the patch and mode, computed on a short timer once the engine is
 * wanted (and from then on); null until then.
 */
export function useArchiveEvidence(
  records: readonly unknown[] | null,
  gameMode: string,
  patchKey: string,
  wanted = true,
): ArchiveEvidence | null {
  const engine = useGatedImport(wanted && records !== null, loadEngineTables);
  const compute = useMemo(
    () => (list: readonly unknown[] | null) =>
      list && engine ? engine.archiveEvidenceOf(list, gameMode, patchKey) : null,
    [engine, gameMode, patchKey],
  );
  return useDeferredDerivation(
    engine ? records : null,
    `${gameMode}|${patchKey}`,
    compute,
    null,
    ARCHIVE_DELAY_MS,
  );
}

const NOTHING: DraftEngineData = Object.freeze({ matchups: null, timing: null, strengths: null });
let installed: DraftEngineData = NOTHING;
const listeners = new Set<() => void>();

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** The set in force; a reader re-renders when the owner installs another. */
export function useInstalledDraftEngineData(): DraftEngineData {
  return useSyncExternalStore(subscribe, () => installed);
}

/**
 * Builds the set from its sources and installs it whenever one of them changes; null sources mean
 * another owner installs (the frame, for the room it embeds). Answers the set in force.
 */
export function useDraftEngineData(sources: DraftEngineSources | null): DraftEngineData {
  const archive = sources?.archive ?? null;
  const community = sources?.communityMatchups ?? null;
  const strengths = sources?.strengths ?? null;
  // The archive's evidence comes from the engine's builders: with it, they have loaded.
  const engine = useGatedImport(archive !== null, loadEngineTables);
  // While the archive recomputes (null) the set in force stays.
  const data = useMemo(
    () =>
      archive && engine ? engine.engineDataOf({ archive, communityMatchups: community, strengths }) : null,
    [engine, archive, community, strengths],
  );
  useEffect(() => {
    if (!data || !engine || data === installed) return;
    engine.installEngineTables(data);
    installed = data;
    for (const listener of [...listeners]) listener();
  }, [engine, data]);
  return useInstalledDraftEngineData();
}
