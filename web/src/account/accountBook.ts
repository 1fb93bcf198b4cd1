// The player's Riot accounts kept in web storage, with one active account that the other
// windows read through the small linked-account record.
import { REGIONS, isValidRegion, loadUserPrefs, type RegionId } from "../prefs/userPrefs";
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";

export const ACCOUNT_BOOK_KEY = "lumenvault-accounts-v1";
export const LINKED_ACCOUNT_KEY = "lumenvault-linked-account";

export interface AccountEntry {
  puuid: string;
  gameName: string;
  tagLine: string;
  region: RegionId;
  lastActiveAt: number;
  source: "lcu" | "manual";
  hidden?: true;
  lcuPuuid?: string;
  regionVerified?: true;
}

export interface AccountBook {
  v: 1;
  activePuuid: string | null;
  accounts: AccountEntry[];
}

export interface LinkedAccountRecord {
  puuid: string;
  gameName: string;
  tagLine: string;
  region: RegionId;
}

export interface AccountUpsert {
  puuid: string;
  gameName?: string;
  tagLine?: string;
  region?: RegionId | null;
  source?: "lcu" | "manual";
  lcuPuuid?: string | null;
  regionVerified?: boolean;
}

export interface BookContext {
  storage?: StorageLike | null;
  now?: () => number;
}

const RAW_CLIENT_ID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const REAL_PUUID_MIN_LENGTH = 60;

const text = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

export const isRawClientId = (id: unknown): boolean => RAW_CLIENT_ID.test(text(id));
export const isSyntheticId = (id: unknown): boolean => /^(linked_|lcu_)/.test(text(id));
export const isStorableId = (id: unknown): boolean =>
  text(id) !== "" && !isSyntheticId(id) && !isRawClientId(id);
export const isRiotPuuid = (id: unknown): boolean =>
  isStorableId(id) && text(id).length >= REAL_PUUID_MIN_LENGTH;

const REGION_ALIASES: Readonly<Record<string, RegionId>> = {
  TR: "tr1",
  TR1: "tr1",
  EUW: "euw1",
  EUW1: "euw1",
  EUNE: "eun1",
  EUN: "eun1",
  EUN1: "eun1",
  NA: "na1",
  NA1: "na1",
  BR: "br1",
  BR1: "br1",
  LAN: "la1",
  LA1: "la1",
  LAS: "la2",
  LA2: "la2",
  OCE: "oc1",
  OC1: "oc1",
  KR: "kr",
  JP: "jp1",
  JP1: "jp1",
};

export function regionFromAlias(alias: unknown): RegionId | null {
  const key = text(alias)
    .toUpperCase()
    .replace(/[^A-Z0-9]/g, "");
  return key !== "" && Object.hasOwn(REGION_ALIASES, key) ? REGION_ALIASES[key]! : null;
}

export function parseRiotId(input: string): { gameName: string; tagLine: string } | null {
  const trimmed = input.trim();
  const at = trimmed.lastIndexOf("#");
  if (at <= 0 || at === trimmed.length - 1) return null;
  const gameName = trimmed.slice(0, at).trim();
  const tagLine = trimmed.slice(at + 1).trim();
  return gameName !== "" && tagLine !== "" ? { gameName, tagLine } : null;
}

export const emptyBook = (): AccountBook => ({ v: 1, activePuuid: null, accounts: [] });

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export function normaliseAccount(value: unknown, now: number): AccountEntry | null {
  if (!isObject(value)) return null;
  const puuid = text(value.puuid);
  const gameName = typeof value.gameName === "string" ? value.gameName : "";
  if (puuid === "" || gameName === "" || !isStorableId(puuid)) return null;
  const entry: AccountEntry = {
    puuid,
    gameName,
    tagLine: typeof value.tagLine === "string" ? value.tagLine : "",
    region: isValidRegion(value.region) ? value.region : "tr1",
    lastActiveAt: typeof value.lastActiveAt === "number" ? value.lastActiveAt : now,
    source: value.source === "lcu" || value.source === "manual" ? value.source : "manual",
  };
  if (value.hidden === true) entry.hidden = true;
  if (isRawClientId(value.lcuPuuid)) entry.lcuPuuid = text(value.lcuPuuid);
  if (value.regionVerified) entry.regionVerified = true;
  return entry;
}

const contextOf = (context: BookContext = {}) => ({
  storage: context.storage === undefined ? browserStorage() : context.storage,
  now: context.now ?? Date.now,
});

export function writeAccountBook(book: AccountBook, context?: BookContext): void {
  const { storage } = contextOf(context);
  writeText(storage, ACCOUNT_BOOK_KEY, JSON.stringify(book));
  const active = activeAccount(book);
  if (!active) {
    removeKey(storage, LINKED_ACCOUNT_KEY);
    return;
  }
  const linked: LinkedAccountRecord = {
    puuid: active.puuid,
    gameName: active.gameName,
    tagLine: active.tagLine,
    region: active.region,
  };
  writeText(storage, LINKED_ACCOUNT_KEY, JSON.stringify(linked));
}

function migrate(context: BookContext): AccountBook {
  const { storage, now } = contextOf(context);
  const linked = readJson(storage, LINKED_ACCOUNT_KEY);
  if (!isObject(linked) || typeof linked.puuid !== "string" || typeof linked.gameName !== "string") {
    return emptyBook();
  }
  if (!isStorableId(linked.puuid)) {
    removeKey(storage, LINKED_ACCOUNT_KEY);
    return emptyBook();
  }
  const puuid = linked.puuid.trim();
  const book: AccountBook = {
    v: 1,
    activePuuid: puuid,
    accounts: [
      {
        puuid,
        gameName: linked.gameName,
        tagLine: typeof linked.tagLine === "string" ? linked.tagLine : "",
        region: isValidRegion(linked.region) ? linked.region : "tr1",
        lastActiveAt: now(),
        source: "manual",
      },
    ],
  };
  writeAccountBook(book, context);
  return book;
}

export function readAccountBook(context: BookContext = {}): AccountBook {
  const { storage, now } = contextOf(context);
  try {
    const stored = readJson(storage, ACCOUNT_BOOK_KEY);
    if (stored === undefined) return migrate(context);
    if (!isObject(stored) || !Array.isArray(stored.accounts)) return emptyBook();
    const time = now();
    const accounts: AccountEntry[] = [];
    const position = new Map<string, number>();
    for (const raw of stored.accounts) {
      const entry = normaliseAccount(raw, time);
      if (!entry) continue;
      const at = position.get(entry.puuid);
      if (at === undefined) {
        position.set(entry.puuid, accounts.length);
        accounts.push(entry);
      } else if (entry.lastActiveAt >= accounts[at]!.lastActiveAt) {
        accounts[at] = entry;
      }
    }
    let activePuuid = typeof stored.activePuuid === "string" ? stored.activePuuid : null;
    if (activePuuid === null || !position.has(activePuuid)) activePuuid = accounts[0]?.puuid ?? null;
    return { v: 1, activePuuid, accounts };
  } catch {
    return emptyBook();
  }
}

export function activeAccount(book: AccountBook): AccountEntry | null {
  return book.accounts.find((entry) => entry.puuid === book.activePuuid) ?? null;
}

export function readLinkedAccount(context: BookContext = {}): LinkedAccountRecord | null {
  const { storage } = contextOf(context);
  const stored = readJson(storage, LINKED_ACCOUNT_KEY);
  if (!isObject(stored) || typeof stored.puuid !== "string" || typeof stored.gameName !== "string")
    return null;
  if (stored.tagLine !== undefined && typeof stored.tagLine !== "string") return null;
  if (isSyntheticId(stored.puuid)) {
    removeKey(storage, LINKED_ACCOUNT_KEY);
    return null;
  }
  return {
    puuid: stored.puuid,
    gameName: stored.gameName,
    tagLine: typeof stored.tagLine === "string" ? stored.tagLine : "",
    region: isValidRegion(stored.region) ? stored.region : loadUserPrefs().region,
  };
}

function changed(book: AccountBook, context?: BookContext): AccountBook {
  writeAccountBook(book, context);
  return book;
}

export function upsertAccount(update: AccountUpsert, book?: AccountBook, context?: BookContext): AccountBook {
  const current = book ?? readAccountBook(context);
  const puuid = text(update.puuid);
  if (puuid === "" || !isStorableId(puuid)) return current;
  const { now } = contextOf(context);
  const existing = current.accounts.find((entry) => entry.puuid === puuid);
  const keepVerified = existing?.regionVerified === true && update.regionVerified !== true;
  const region = keepVerified ? existing.region : (update.region ?? existing?.region ?? "tr1");
  const entry: AccountEntry = {
    puuid,
    gameName: update.gameName || existing?.gameName || "Unknown",
    tagLine: update.tagLine || existing?.tagLine || "",
    region,
    lastActiveAt: now(),
    source: update.source ?? existing?.source ?? "manual",
  };
  const lcuPuuid = update.lcuPuuid || existing?.lcuPuuid;
  if (lcuPuuid) entry.lcuPuuid = lcuPuuid;
  if (update.regionVerified === true || existing?.regionVerified === true) entry.regionVerified = true;
  const accounts = existing
    ? current.accounts.map((other) => (other.puuid === puuid ? entry : other))
    : [...current.accounts, entry];
  return changed({ v: 1, activePuuid: puuid, accounts }, context);
}

export function selectAccount(puuid: string, book?: AccountBook, context?: BookContext): AccountBook {
  const current = book ?? readAccountBook(context);
  if (!current.accounts.some((entry) => entry.puuid === puuid)) return current;
  const time = contextOf(context).now();
  const accounts = current.accounts.map((entry) =>
    entry.puuid === puuid ? { ...entry, lastActiveAt: time } : entry,
  );
  return changed({ v: 1, activePuuid: puuid, accounts }, context);
}

export function setAccountRegion(
  puuid: string,
  region: RegionId,
  book?: AccountBook,
  context?: BookContext,
): AccountBook {
  const current = book ?? readAccountBook(context);
  const entry = current.accounts.find((other) => other.puuid === puuid);
  if (!entry || entry.region === region || !REGIONS.includes(region)) return current;
  const accounts = current.accounts.map((other) => {
    if (other.puuid !== puuid) return other;
    const next: AccountEntry = { ...other, region };
    delete next.regionVerified;
    return next;
  });
  return changed({ ...current, accounts }, context);
}

export function setAccountHidden(
  puuid: string,
  hidden: boolean,
  book?: AccountBook,
  context?: BookContext,
): AccountBook {
  const current = book ?? readAccountBook(context);
  if (!current.accounts.some((entry) => entry.puuid === puuid)) return current;
  const accounts = current.accounts.map((entry) => {
    if (entry.puuid !== puuid) return entry;
    const next: AccountEntry = { ...entry };
    if (hidden) next.hidden = true;
    else delete next.hidden;
    return next;
  });
  let activePuuid = current.activePuuid;
  if (hidden && activePuuid === puuid) {
    const visible = accounts.filter((entry) => !entry.hidden);
    const newest = visible.reduce<AccountEntry | null>(
      (best, entry) => (best === null || entry.lastActiveAt > best.lastActiveAt ? entry : best),
      null,
    );
    if (newest) activePuuid = newest.puuid;
  }
  return changed({ v: 1, activePuuid, accounts }, context);
}

export function removeAccount(puuid: string, book?: AccountBook, context?: BookContext): AccountBook {
  const current = book ?? readAccountBook(context);
  if (!current.accounts.some((entry) => entry.puuid === puuid)) return current;
  const rest = current.accounts.filter((entry) => entry.puuid !== puuid);
  if (current.activePuuid !== puuid) return changed({ ...current, accounts: rest }, context);
  const byRecency = [...rest].sort((a, b) => b.lastActiveAt - a.lastActiveAt);
  return changed({ v: 1, activePuuid: byRecency[0]?.puuid ?? null, accounts: byRecency }, context);
}

export function clearAccounts(context?: BookContext): AccountBook {
  return changed(emptyBook(), context);
}
