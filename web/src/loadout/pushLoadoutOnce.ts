// Writes the recommended rune page and item set into the League client once per lobby and
// champion, whichever window gets there first.
import type { ActionResult } from "../api/fallbacks";
import {
  importItemSet as importItemSetCommand,
  importRunePage as importRunePageCommand,
  type ItemSetPayload,
  type RunePagePayload,
} from "../api/imports";
import { isDesktopShell } from "../api/invoke";
import { championInfo } from "../data/champions/catalogue";
import { importBlockedMessage, loadoutAllows } from "../data/gameModes";
import { browserLocks, browserStorage, type LockManagerLike, type StorageLike } from "../storage/storageLike";
import {
  CLAIM_LIFETIME_MS,
  addDoneMark,
  doneMark,
  liveClaims,
  readClaims,
  readDoneMarks,
  writeClaims,
} from "./autoPushStore";
import { markImportChecklist } from "./importChecklist";
import {
  championKeyNumber,
  itemSetPayload,
  loadoutFingerprint,
  runePageFor,
  runeSignature,
  type LoadoutLike,
} from "./itemSetPayload";

export interface AutoPushRequest extends LoadoutLike {
  sessionId: string | null;
  mode: string | null | undefined;
  populationKey?: string | null;
}

export interface AutoPushResult {
  ok: boolean;
  noteKey: string;
  noteVars: { detail?: string };
}

export type { LockManagerLike };

export interface AutoPushDeps {
  storage?: StorageLike | null;
  now?: () => number;
  sleep?: (ms: number) => Promise<void>;
  inShell?: () => boolean;
  locks?: LockManagerLike | null;
  owner?: string;
  /** The population gate: whether the evidence of a population key has loaded. */
  populationReady?: (key: string) => boolean;
  importRunePage?: (page: RunePagePayload, mode: string | null | undefined) => Promise<ActionResult>;
  importItemSet?: (set: ItemSetPayload, mode: string | null | undefined) => Promise<ActionResult>;
}

const CLAIM_RECHECK_MS = 20;
const LOCK_PREFIX = "lumenvault-auto-push:";

const result = (ok: boolean, noteKey = "", detail?: string): AutoPushResult => ({
  ok,
  noteKey,
  noteVars: detail === undefined ? {} : { detail },
});

function newOwner(): string {
  try {
    if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") {
      return `writer-${crypto.randomUUID()}`;
    }
  } catch {
    // Falls through to the time-based owner.
  }
  return `writer-${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

const WINDOW_OWNER = newOwner();
const inFlight = new Set<string>();

export async function pushLoadoutOnce(
  request: AutoPushRequest,
  deps: AutoPushDeps = {},
): Promise<AutoPushResult> {
  const storage = deps.storage === undefined ? browserStorage() : deps.storage;
  const now = deps.now ?? Date.now;
  const sleep = deps.sleep ?? ((ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms)));
  const owner = deps.owner ?? WINDOW_OWNER;
  const locks = deps.locks === undefined ? browserLocks() : deps.locks;

  if (!loadoutAllows(request.mode, "autoPush")) {
    return result(false, "autopush.importFailed", importBlockedMessage(request.mode, "autoPush"));
  }
  if (request.populationKey && deps.populationReady && !deps.populationReady(request.populationKey)) {
    return result(false);
  }
  const mark = doneMark(request.sessionId, request.champion);
  if (!mark) return result(false, "autopush.nothing");
  if (!(deps.inShell ?? isDesktopShell)()) return result(false);
  if (readDoneMarks(storage).includes(mark) || inFlight.has(mark)) return result(true);

  inFlight.add(mark);
  try {
    const claimed = async (): Promise<AutoPushResult> => {
      // Inside the lock the done mark is read again: a window that held it before may have finished.
      if (readDoneMarks(storage).includes(mark)) return result(true);
      const claims = liveClaims(readClaims(storage), now());
      const other = claims[mark];
      if (other && other.owner !== owner) {
        writeClaims(claims, storage);
        return result(true);
      }
      claims[mark] = { owner, expiresAt: now() + CLAIM_LIFETIME_MS };
      if (!writeClaims(claims, storage)) return result(true);
      await sleep(CLAIM_RECHECK_MS);
      if (readClaims(storage)[mark]?.owner !== owner || readDoneMarks(storage).includes(mark))
        return result(true);
      try {
        return await push(request, mark, storage, deps);
      } finally {
        const current = readClaims(storage);
        if (current[mark]?.owner === owner) {
          delete current[mark];
          writeClaims(current, storage);
        }
      }
    };
    // The storage claim alone lets two windows that write within the same 20 ms both push; the
    // exclusive lock decides first, and the stored claim stays for the readers that look at it.
    if (!locks) return await claimed();
    return await locks.request(
      `${LOCK_PREFIX}${mark}`,
      { mode: "exclusive", ifAvailable: true },
      async (lock) => (lock ? claimed() : result(true)),
    );
  } finally {
    inFlight.delete(mark);
  }
}

async function push(
  request: AutoPushRequest,
  mark: string,
  storage: StorageLike | null,
  deps: AutoPushDeps,
): Promise<AutoPushResult> {
  const key = championKeyNumber(request.champion);
  const page = key === null ? null : runePageFor(request.champion, request.rune);
  if (key === null || !page) return result(false, "autopush.nothing");
  const set = request.build
    ? itemSetPayload(
        request.champion,
        key,
        request.build,
        request.skillOrder,
        request.itemPriorities,
        request.opDiscovery,
        request.build.name ?? championInfo(request.champion).name,
      )
    : null;
  if (!set) return result(false, "autopush.nothing");
  if (set.missing.length > 0) {
    return result(false, "autopush.importFailed", `Item mapping incomplete: ${set.missing.join(", ")}.`);
  }
  const session = request.sessionId!.trim();
  const fingerprint = loadoutFingerprint(request);
  const signature = runeSignature(page);
  const runes = await (deps.importRunePage ?? importRunePageCommand)(page, request.mode);
  if (!runes?.ok) return result(false, "autopush.runesFailed", runes?.message ?? "");
  markImportChecklist(session, request.champion, { runes: true }, fingerprint, signature, storage);
  const items = await (deps.importItemSet ?? importItemSetCommand)(set.payload, request.mode);
  if (!items?.ok) return result(false, "autopush.itemsFailed", items?.message ?? "");
  addDoneMark(mark, storage);
  markImportChecklist(
    session,
    request.champion,
    { runes: true, items: true },
    fingerprint,
    signature,
    storage,
  );
  return result(true, "autopush.okBoth");
}
