// The chosen final build path and the draft room's active loadout, shared with the main window.
import { isFinalBuildPathId, type FinalBuildPathId } from "../builds/finalBuildPaths";
import {
  browserStorage,
  readJson,
  readText,
  removeKey,
  writeText,
  type StorageLike,
} from "../storage/storageLike";
import { dispatchChange, isRecord, watchKey } from "./windowSignals";

export const FINAL_BUILD_PATH_KEY = "lumenvault-final-build-path-v1";
export const FINAL_BUILD_PATH_EVENT = "lumenvault-final-build-path-change";
export const ACTIVE_LOADOUT_KEY = "lumenvault-active-loadout-bridge-v1";
export const ACTIVE_LOADOUT_EVENT = "lumenvault-active-loadout-change";

export function readFinalBuildPath(
  champion: string | null | undefined,
  storage: StorageLike | null = browserStorage(),
): FinalBuildPathId | null {
  const record = readJson(storage, FINAL_BUILD_PATH_KEY);
  if (!champion || !isRecord(record) || record.champion !== champion) return null;
  return isFinalBuildPathId(record.pathId) ? record.pathId : null;
}

export function writeFinalBuildPath(
  champion: string | null | undefined,
  pathId: FinalBuildPathId,
  storage: StorageLike | null = browserStorage(),
): void {
  if (!champion) return;
  const text = JSON.stringify({ champion, pathId });
  // Unchanged records are not written again, so other windows see no storage event.
  if (readText(storage, FINAL_BUILD_PATH_KEY) === text) return;
  if (writeText(storage, FINAL_BUILD_PATH_KEY, text)) dispatchChange(FINAL_BUILD_PATH_EVENT);
}

export const watchFinalBuildPath = (callback: () => void): (() => void) =>
  watchKey(FINAL_BUILD_PATH_KEY, FINAL_BUILD_PATH_EVENT, callback);

export interface ActiveLoadoutRecord {
  v: 1;
  sessionId: string;
  champion: string;
  setId: string | null;
  pathId: string | null;
  fingerprint: string | null;
  option: { build: unknown; rune: unknown; [key: string]: unknown };
}

export function writeActiveLoadout(
  record: Omit<ActiveLoadoutRecord, "v"> | null | undefined,
  storage: StorageLike | null = browserStorage(),
): void {
  if (!record || !record.sessionId || !record.champion) return;
  // `v` leads the record so equal records serialise to equal text.
  const rest: Record<string, unknown> = { ...record };
  delete rest.v;
  const ordered = JSON.stringify({ v: 1, ...rest });
  if (readText(storage, ACTIVE_LOADOUT_KEY) === ordered) return;
  if (writeText(storage, ACTIVE_LOADOUT_KEY, ordered)) dispatchChange(ACTIVE_LOADOUT_EVENT);
}

export function clearActiveLoadout(storage: StorageLike | null = browserStorage()): void {
  removeKey(storage, ACTIVE_LOADOUT_KEY);
  dispatchChange(ACTIVE_LOADOUT_EVENT);
}

export function readActiveLoadout(
  sessionId: string | null | undefined,
  champion: string | null | undefined,
  storage: StorageLike | null = browserStorage(),
): ActiveLoadoutRecord | null {
  const record = readJson(storage, ACTIVE_LOADOUT_KEY);
  if (!isRecord(record) || record.v !== 1) return null;
  if (!sessionId || !champion || record.sessionId !== sessionId || record.champion !== champion) return null;
  const option = record.option;
  if (
    !isRecord(option) ||
    !("build" in option) ||
    !("rune" in option) ||
    option.build == null ||
    option.rune == null
  ) {
    return null;
  }
  return record as unknown as ActiveLoadoutRecord;
}

export const watchActiveLoadout = (callback: () => void): (() => void) =>
  watchKey(ACTIVE_LOADOUT_KEY, ACTIVE_LOADOUT_EVENT, callback);
