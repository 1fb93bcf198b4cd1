// Records of the current game session: the role the HUD shows, the loading-screen snapshot of
// the finished draft and the player's champion pool.
import type { ChampSelectPhaseState, DraftState } from "../draft/types";
import {
  browserStorage,
  readJson,
  readText,
  removeKey,
  writeText,
  type StorageLike,
} from "../storage/storageLike";
import { LANES, isLane, isRecord, type LaneName } from "./windowSignals";

export const HUD_ROLE_KEY = "lumenvault-hud-role";
export const LOADING_SNAPSHOT_KEY = "lumenvault-loading-screen-snapshot";
export const CHAMPION_POOL_KEY = "lumenvault-champion-pool";
export const SNAPSHOT_LIFETIME_MS = 1_800_000;
export const POOL_LANE_SIZE = 6;

export function writeHudRole(
  role: string | null | undefined,
  storage: StorageLike | null = browserStorage(),
): void {
  if (!role) {
    removeKey(storage, HUD_ROLE_KEY);
    return;
  }
  if (readText(storage, HUD_ROLE_KEY) !== role) writeText(storage, HUD_ROLE_KEY, role);
}

export function readHudRole(storage: StorageLike | null = browserStorage()): LaneName | null {
  const role = readText(storage, HUD_ROLE_KEY);
  return isLane(role) ? role : null;
}

export interface LoadingScreenSnapshot {
  schemaVersion: 2;
  finalized: true;
  draft: DraftState;
  sessionId: string;
  createdAt: number;
}

const textList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((entry) => typeof entry === "string");

function validTeam(value: unknown): boolean {
  return (
    Array.isArray(value) &&
    value.length > 0 &&
    value.every(
      (slot) =>
        isRecord(slot) && isLane(slot.lane) && (slot.champion === null || typeof slot.champion === "string"),
    )
  );
}

export function isLiveDraft(value: unknown): value is DraftState {
  return (
    isRecord(value) &&
    value.mode === "Live Champ Select" &&
    value.dataSource === "computed" &&
    typeof value.patchVersion === "string" &&
    value.patchVersion !== "" &&
    isLane(value.playerRole) &&
    textList(value.championPool) &&
    validTeam(value.allyTeam) &&
    validTeam(value.enemyTeam) &&
    textList(value.allyTags) &&
    textList(value.enemyTags)
  );
}

export function saveLoadingScreenSnapshot(
  draft: DraftState | null | undefined,
  sessionId: string | null | undefined,
  phase: ChampSelectPhaseState | null | undefined,
  storage: StorageLike | null = browserStorage(),
  now: () => number = Date.now,
): void {
  const session = typeof sessionId === "string" ? sessionId.trim() : "";
  if (phase?.phase !== "finalization" || !phase.localLocked || session === "" || !isLiveDraft(draft)) return;
  const snapshot: LoadingScreenSnapshot = {
    schemaVersion: 2,
    finalized: true,
    draft,
    sessionId: session,
    createdAt: now(),
  };
  writeText(storage, LOADING_SNAPSHOT_KEY, JSON.stringify(snapshot));
}

export function loadLoadingScreenSnapshot(
  storage: StorageLike | null = browserStorage(),
  now: () => number = Date.now,
): LoadingScreenSnapshot | null {
  if (readText(storage, LOADING_SNAPSHOT_KEY) === null) return null;
  const record = readJson(storage, LOADING_SNAPSHOT_KEY);
  const time = now();
  const valid =
    isRecord(record) &&
    record.schemaVersion === 2 &&
    record.finalized === true &&
    typeof record.sessionId === "string" &&
    record.sessionId.trim() !== "" &&
    typeof record.createdAt === "number" &&
    Number.isFinite(record.createdAt) &&
    record.createdAt > 0 &&
    record.createdAt <= time &&
    time - record.createdAt <= SNAPSHOT_LIFETIME_MS &&
    isLiveDraft(record.draft);
  if (!valid) {
    removeKey(storage, LOADING_SNAPSHOT_KEY);
    return null;
  }
  return record as unknown as LoadingScreenSnapshot;
}

export const clearLoadingScreenSnapshot = (storage: StorageLike | null = browserStorage()): void =>
  removeKey(storage, LOADING_SNAPSHOT_KEY);

export type ChampionPool = Record<LaneName, string[]>;

const emptyPool = (): ChampionPool => ({ Top: [], Jungle: [], Mid: [], ADC: [], Support: [] });

export function loadChampionPool(storage: StorageLike | null = browserStorage()): ChampionPool {
  const stored = readJson(storage, CHAMPION_POOL_KEY);
  const pool = emptyPool();
  if (!isRecord(stored)) return pool;
  for (const lane of LANES) {
    const list = stored[lane];
    if (Array.isArray(list))
      pool[lane] = list
        .filter((entry): entry is string => typeof entry === "string")
        .slice(0, POOL_LANE_SIZE);
  }
  return pool;
}

export function saveChampionPool(pool: ChampionPool, storage: StorageLike | null = browserStorage()): void {
  const text = JSON.stringify(pool);
  if (readText(storage, CHAMPION_POOL_KEY) !== text) writeText(storage, CHAMPION_POOL_KEY, text);
}

const copyPool = (pool: ChampionPool): ChampionPool =>
  Object.fromEntries(LANES.map((lane) => [lane, [...(pool[lane] ?? [])]])) as ChampionPool;

export function toggleChampionPoolEntry(pool: ChampionPool, lane: LaneName, champion: string): ChampionPool {
  const next = copyPool(pool);
  const list = next[lane];
  const index = list.indexOf(champion);
  if (index >= 0) list.splice(index, 1);
  else if (list.length < POOL_LANE_SIZE) list.push(champion);
  return next;
}

export function moveChampionPoolEntry(
  pool: ChampionPool,
  lane: LaneName,
  champion: string,
  step: number,
): ChampionPool {
  const next = copyPool(pool);
  const list = next[lane];
  const from = list.indexOf(champion);
  const to = from + Math.trunc(step);
  if (from < 0 || to < 0 || to >= list.length || to === from) return next;
  [list[from], list[to]] = [list[to]!, list[from]!];
  return next;
}
