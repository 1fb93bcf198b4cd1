// Builds learned from the archive, once per records, patch, mode and role; a newer key aborts
// the run of the old one.
import { useEffect, useState } from "react";
import { learnBuildsInBatches, type LearnedBuilds } from "../builds/buildLearning";
import { itemDirectionsById } from "../builds/itemPatchDiff";
import { patchMajorMinor } from "../data/gamePatch";

export interface BuildMemory extends Omit<LearnedBuilds, "ready"> {
  ready: boolean;
}

/** The memory as learned builds once learning finished, else null. */
export function learnedBuildsOf(memory: BuildMemory): LearnedBuilds | null {
  return memory.ready ? { ...memory, ready: true } : null;
}

export function emptyBuildMemory(patch: string, role: string | null, gameMode: string): BuildMemory {
  return {
    byChampion: {},
    flashKey: null,
    learnedGames: 0,
    skippedGames: 0,
    patch: patchMajorMinor(patch),
    role,
    gameMode,
    ready: false,
  };
}

export function useBuildMemory(
  records: readonly unknown[],
  dataPatch: string,
  gameMode: string,
  role: string | null,
  enabled: boolean,
): BuildMemory {
  const [held, setHeld] = useState<{ records: readonly unknown[]; key: string; memory: BuildMemory } | null>(
    null,
  );
  const key = [patchMajorMinor(dataPatch), gameMode, role ?? "*", enabled ? "on" : "off"].join("|");
  useEffect(() => {
    if (!enabled) return;
    const controller = new AbortController();
    learnBuildsInBatches(records, {
      currentPatch: patchMajorMinor(dataPatch),
      role,
      gameMode,
      itemChanges: itemDirectionsById(),
      signal: controller.signal,
    }).then(
      (memory) => {
        if (!controller.signal.aborted) setHeld({ records, key, memory });
      },
      (error: unknown) => {
        if (!controller.signal.aborted) console.warn("[learning] build hafızası üretilemedi:", error);
      },
    );
    return () => controller.abort();
  }, [records, key, dataPatch, gameMode, role, enabled]);
  return held !== null && held.records === records && held.key === key
    ? held.memory
    : emptyBuildMemory(dataPatch, role, gameMode);
}
