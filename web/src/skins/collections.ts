// The collection record: the last skin catalogue and ward skins the client answered. An empty
// answer never wipes what is stored, so a failed ward query keeps the stored wards.
import type { SkinCollectionEntry, WardSkinEntry } from "../api/leagueClient";
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";
import { entriesOf, hasSkinFields, isFiniteNumber, ownerKey } from "./ownerKey";
import { loadWardImages } from "./wardImages";

export const COLLECTIONS_STORAGE_KEY = "lumenvault-collections-v1";

export interface CollectionRecord {
  v: 1;
  owner: string;
  at: number;
  skins?: SkinCollectionEntry[];
  wards?: WardSkinEntry[];
}

function read(
  puuid: string | null | undefined,
  storage: StorageLike | null = browserStorage(),
): CollectionRecord | null {
  const parsed = readJson(storage, COLLECTIONS_STORAGE_KEY);
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return null;
  const record = parsed as Partial<CollectionRecord>;
  if (record.v !== 1 || record.owner !== ownerKey(puuid) || !isFiniteNumber(record.at)) return null;
  const storedSkins = entriesOf<SkinCollectionEntry>(
    record.skins,
    (entry) => hasSkinFields(entry) && typeof entry.owned === "boolean",
  );
  const storedWards = entriesOf<WardSkinEntry>(
    record.wards,
    (entry) => isFiniteNumber(entry.id) && typeof entry.name === "string" && typeof entry.owned === "boolean",
  );
  const skins = storedSkins.length > 0 ? storedSkins : undefined;
  const wards = storedWards.length > 0 ? storedWards : undefined;
  if (!skins && !wards) return null;
  return {
    v: 1,
    owner: record.owner,
    at: record.at,
    ...(skins ? { skins } : {}),
    ...(wards ? { wards } : {}),
  };
}

function write(
  puuid: string | null | undefined,
  skins: readonly SkinCollectionEntry[] | null | undefined,
  wards: readonly WardSkinEntry[] | null | undefined,
  at: number = Date.now(),
  storage: StorageLike | null = browserStorage(),
): void {
  const freshSkins = skins && skins.length > 0 ? [...skins] : undefined;
  const freshWards = wards && wards.length > 0 ? [...wards] : undefined;
  if (!freshSkins && !freshWards) return;
  const stored = read(puuid, storage);
  const keptSkins = freshSkins ?? stored?.skins;
  const keptWards = freshWards ?? stored?.wards;
  const record: CollectionRecord = {
    v: 1,
    owner: ownerKey(puuid),
    at,
    ...(keptSkins ? { skins: keptSkins } : {}),
    ...(keptWards ? { wards: keptWards } : {}),
  };
  writeText(storage, COLLECTIONS_STORAGE_KEY, JSON.stringify(record));
}

function clear(storage: StorageLike | null = browserStorage()): void {
  removeKey(storage, COLLECTIONS_STORAGE_KEY);
}

export const collections = { read, write, clear, loadWardImages };
