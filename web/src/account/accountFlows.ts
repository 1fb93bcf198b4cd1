// The two ways an account enters the book: the League client reporting its summoner, and the
// player typing a Riot ID. Both answer what the main window should do with the new book.
import type { RegionId } from "../prefs/userPrefs";
import {
  isRawClientId,
  isRiotPuuid,
  readAccountBook,
  upsertAccount,
  type AccountBook,
  type BookContext,
} from "./accountBook";

export interface RiotAccount {
  puuid: string;
  gameName: string;
  tagLine: string;
}

/** The statistics service as the account book uses it; null when none is configured. */
export interface AccountService {
  getAccountByRiotId(gameName: string, tagLine: string): Promise<unknown>;
  getAccountByPuuid(puuid: string): Promise<unknown>;
}

export interface AccountFlowDeps extends BookContext {
  service: AccountService | null;
  /** Moves archived records from a raw client id to the real puuid; answers how many moved. */
  moveArchiveOwner(from: string, to: string): Promise<number>;
  preferenceRegion(): RegionId;
}

export interface ClientAccount {
  puuid: string;
  gameName: string;
  tagLine: string;
  regionHint: RegionId | null;
}

export type ClientAccountOutcome =
  | { kind: "unchanged" }
  | { kind: "switch"; book: AccountBook }
  | { kind: "store"; book: AccountBook; region: RegionId | null };

function accountOf(answer: unknown): RiotAccount | null {
  if (typeof answer !== "object" || answer === null) return null;
  const record = answer as Record<string, unknown>;
  if (typeof record.puuid !== "string" || record.puuid === "") return null;
  if (typeof record.gameName !== "string" || record.gameName === "") return null;
  return {
    puuid: record.puuid,
    gameName: record.gameName,
    tagLine: typeof record.tagLine === "string" ? record.tagLine : "",
  };
}

export async function lookupRiotIdByPuuid(
  puuid: string,
  service: AccountService | null,
): Promise<RiotAccount | null> {
  if (!isRiotPuuid(puuid) || !service) return null;
  try {
    return accountOf(await service.getAccountByPuuid(puuid));
  } catch (error) {
    console.warn("[linkedAccount] puuid → Riot ID lookup failed:", error);
    return null;
  }
}

export async function handleClientAccount(
  detected: ClientAccount,
  ownId: string,
  deps: AccountFlowDeps,
): Promise<ClientAccountOutcome> {
  let book = readAccountBook(deps);
  const rawId = isRawClientId(detected.puuid) ? detected.puuid.trim() : null;
  let target: string | null = rawId
    ? (book.accounts.find((entry) => entry.lcuPuuid === rawId)?.puuid ?? null)
    : detected.puuid;
  if (!target && rawId && deps.service && detected.tagLine !== "") {
    try {
      const answer = accountOf(await deps.service.getAccountByRiotId(detected.gameName, detected.tagLine));
      if (answer && isRiotPuuid(answer.puuid)) target = answer.puuid;
    } catch {
      // Not found or no answer: the account waits for the next detection.
    }
  }
  if (!target || !isRiotPuuid(target)) return { kind: "unchanged" };
  if (rawId && !book.accounts.some((entry) => entry.lcuPuuid === rawId)) {
    try {
      const moved = await deps.moveArchiveOwner(rawId, target);
      if (moved > 0) console.info(`[account] ${moved} maç ham UUID'den gerçek hesaba taşındı`);
    } catch (error) {
      console.warn("[account] arşiv taşıma atlandı:", error);
    }
    book = readAccountBook(deps);
  }
  const existing = book.accounts.find((entry) => entry.puuid === target);
  const preference = deps.preferenceRegion();
  const region = detected.regionHint ?? existing?.region ?? preference;
  const verified = detected.regionHint !== null;
  const unchanged =
    existing !== undefined &&
    book.activePuuid === target &&
    ownId === target &&
    existing.gameName === detected.gameName &&
    existing.tagLine === detected.tagLine &&
    existing.region === region &&
    (existing.lcuPuuid ?? null) === rawId &&
    (existing.regionVerified === true) === verified &&
    region === preference;
  if (unchanged) return { kind: "unchanged" };
  const next = upsertAccount(
    {
      puuid: target,
      gameName: detected.gameName,
      tagLine: detected.tagLine,
      region,
      source: "lcu",
      lcuPuuid: rawId,
      regionVerified: verified,
    },
    book,
    deps,
  );
  if (ownId !== target || ownId === "DEMO_PUUID") return { kind: "switch", book: next };
  const regionChange =
    detected.regionHint !== null && detected.regionHint !== preference ? detected.regionHint : null;
  return { kind: "store", book: next, region: regionChange };
}

/** The linked book, or null when the link failed (logged; the book is left as it was). */
export async function linkAccountManually(
  gameName: string,
  tagLine: string,
  region: RegionId,
  deps: AccountFlowDeps,
): Promise<AccountBook | null> {
  try {
    // Without a statistics service there is nobody to ask: the link fails without a request.
    if (!deps.service) throw new Error("statistics service not configured");
    const answer = await deps.service.getAccountByRiotId(gameName, tagLine);
    const record = typeof answer === "object" && answer !== null ? (answer as Record<string, unknown>) : {};
    if (typeof record.puuid !== "string" || record.puuid === "") throw new Error("missing puuid");
    const names = accountOf(answer);
    return upsertAccount(
      {
        puuid: record.puuid,
        gameName: names?.gameName ?? gameName,
        tagLine: names ? names.tagLine : tagLine,
        region,
        source: "manual",
      },
      undefined,
      deps,
    );
  } catch (error) {
    console.warn("[App] Riot ID lookup failed:", error);
    return null;
  }
}
