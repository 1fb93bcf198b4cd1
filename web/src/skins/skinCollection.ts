// The owned-skin record: the last skins the client reported, so the profile and the skins window
// can show them while the client is closed. Storage errors read as missing and write nothing.
import type { OwnedSkinDetail } from "../api/leagueClient";
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";
import { entriesOf, hasSkinFields, isFiniteNumber, nonEmptyArray, ownerKey } from "./ownerKey";

export const SKINS_STORAGE_KEY = "lumenvault-skins-v1";

export interface OwnedSkinRecord {
  v: 1 | 2;
  owner: string;
  ids: number[];
  at: number;
  records?: OwnedSkinDetail[];
}

function read(
  puuid: string | null | undefined,
  storage: StorageLike | null = browserStorage(),
): OwnedSkinRecord | null {
  const parsed = readJson(storage, SKINS_STORAGE_KEY);
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return null;
  const record = parsed as Partial<OwnedSkinRecord>;
  if (!nonEmptyArray(record.ids) || record.owner !== ownerKey(puuid) || !isFiniteNumber(record.at))
    return null;
  const ids = record.ids.filter(isFiniteNumber);
  if (ids.length === 0) return null;
  const details = entriesOf<OwnedSkinDetail>(
    record.records,
    (entry) => hasSkinFields(entry) && typeof entry.isBase === "boolean",
  );
  return details.length > 0
    ? { v: 2, owner: record.owner, ids, at: record.at, records: details }
    : { v: 1, owner: record.owner, ids, at: record.at };
}

function write(
  puuid: string | null | undefined,
  ids: readonly number[] | null | undefined,
  at: number = Date.now(),
  records?: readonly OwnedSkinDetail[] | null,
  storage: StorageLike | null = browserStorage(),
): void {
  if (!ids || ids.length === 0) return;
  const detailed = records && records.length > 0;
  const record: OwnedSkinRecord = detailed
    ? { v: 2, owner: ownerKey(puuid), ids: [...ids], at, records: [...records] }
    : { v: 1, owner: ownerKey(puuid), ids: [...ids], at };
  writeText(storage, SKINS_STORAGE_KEY, JSON.stringify(record));
}

function clear(storage: StorageLike | null = browserStorage()): void {
  removeKey(storage, SKINS_STORAGE_KEY);
}

export const skinCollection = { read, write, clear };
