// The cross-window records of the loadout auto-push: the shared lobby key, the done marks and
// the claims that keep two windows from pushing the same loadout.
import { browserStorage, readJson, removeKey, writeText, type StorageLike } from "../storage/storageLike";

export const AUTO_PUSH_DONE_KEY = "lumenvault-auto-push-done";
export const AUTO_PUSH_CLAIMS_KEY = "lumenvault-auto-push-claims";
export const AUTO_PUSH_LOBBY_KEY = "lumenvault-auto-push-current-lobby";
export const CLAIM_LIFETIME_MS = 120_000;
export const LOBBY_KEY_LIFETIME_MS = 7_200_000;

export interface Claim {
  owner: string;
  expiresAt: number;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export function doneMark(
  sessionKey: string | null | undefined,
  champion: string | null | undefined,
): string | null {
  const session = typeof sessionKey === "string" ? sessionKey.trim() : "";
  if (session === "" || !champion) return null;
  return `${session}::${champion}`;
}

export function readDoneMarks(storage: StorageLike | null = browserStorage()): string[] {
  const stored = readJson(storage, AUTO_PUSH_DONE_KEY);
  return Array.isArray(stored) ? stored.filter((mark): mark is string => typeof mark === "string") : [];
}

export function addDoneMark(mark: string, storage: StorageLike | null = browserStorage()): void {
  const marks = readDoneMarks(storage);
  if (!marks.includes(mark)) writeText(storage, AUTO_PUSH_DONE_KEY, JSON.stringify([...marks, mark]));
}

export function readClaims(storage: StorageLike | null = browserStorage()): Record<string, Claim> {
  const stored = readJson(storage, AUTO_PUSH_CLAIMS_KEY);
  if (!isObject(stored)) return {};
  const claims: Record<string, Claim> = {};
  for (const [mark, claim] of Object.entries(stored)) {
    if (isObject(claim) && typeof claim.owner === "string") {
      claims[mark] = { owner: claim.owner, expiresAt: claim.expiresAt as number };
    }
  }
  return claims;
}

export function writeClaims(
  claims: Record<string, Claim>,
  storage: StorageLike | null = browserStorage(),
): boolean {
  if (Object.keys(claims).length === 0) {
    removeKey(storage, AUTO_PUSH_CLAIMS_KEY);
    return true;
  }
  return writeText(storage, AUTO_PUSH_CLAIMS_KEY, JSON.stringify(claims));
}

export function liveClaims(claims: Record<string, Claim>, now: number): Record<string, Claim> {
  return Object.fromEntries(
    Object.entries(claims).filter(
      ([, claim]) =>
        typeof claim.expiresAt === "number" && Number.isFinite(claim.expiresAt) && claim.expiresAt > now,
    ),
  );
}

/** The lobby key all windows share: a stored one younger than two hours wins. */
export function currentLobbyKey(
  sessionKey: string | null,
  storage: StorageLike | null = browserStorage(),
  now: number = Date.now(),
): string | null {
  try {
    if (!storage) return sessionKey;
    const stored = readJson(storage, AUTO_PUSH_LOBBY_KEY);
    const young =
      isObject(stored) &&
      typeof stored.key === "string" &&
      typeof stored.createdAt === "number" &&
      now - stored.createdAt < LOBBY_KEY_LIFETIME_MS;
    if (young && (sessionKey === null || stored.key === sessionKey)) return stored.key as string;
    if (sessionKey === null) return null;
    writeText(storage, AUTO_PUSH_LOBBY_KEY, JSON.stringify({ key: sessionKey, createdAt: now }));
    const readBack = readJson(storage, AUTO_PUSH_LOBBY_KEY);
    return isObject(readBack) && typeof readBack.key === "string" ? readBack.key : sessionKey;
  } catch {
    return sessionKey;
  }
}

export function clearAutoPush(
  sessionKey?: string | null,
  storage: StorageLike | null = browserStorage(),
): void {
  if (!sessionKey) {
    removeKey(storage, AUTO_PUSH_DONE_KEY);
    removeKey(storage, AUTO_PUSH_CLAIMS_KEY);
    removeKey(storage, AUTO_PUSH_LOBBY_KEY);
    return;
  }
  const prefix = `${sessionKey.trim()}::`;
  const marks = readDoneMarks(storage).filter((mark) => !mark.startsWith(prefix));
  if (marks.length === 0) removeKey(storage, AUTO_PUSH_DONE_KEY);
  else writeText(storage, AUTO_PUSH_DONE_KEY, JSON.stringify(marks));
  const claims = Object.fromEntries(
    Object.entries(readClaims(storage)).filter(([mark]) => !mark.startsWith(prefix)),
  );
  writeClaims(claims, storage);
}
