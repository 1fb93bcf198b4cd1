// Lobby evidence bundles: the first window with all service evidence settled for a champion-select
// session pins it in web storage; every window then computes from that one bundle.
import { compareLocale } from "../stats/localeOrder";
import { revisionDigest } from "../stats/revision";
import { mergeCommunityMatchupSlices } from "./sliceReader";
import type { MatchupTable } from "./matchupTable";
import { mergeCommunitySlices } from "../synergy/communitySynergy";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import {
  browserLocks,
  browserStorage,
  readText,
  writeText,
  type LockManagerLike,
  type StorageLike,
} from "../storage/storageLike";
import { communityRevision, sortedJson, type CommunityMeta } from "./communityMetaDocument";
import { decodeEvidenceValue, encodeEvidenceValue, utf8Bytes } from "./evidenceCodec";
import {
  communityMetaFieldsValid,
  hasExactly,
  isObject,
  matchupFieldsValid,
  synergyFieldsValid,
} from "./lobbyEvidenceChecks";

export const BUNDLES_KEY = "lumenvault-lobby-evidence-bundles-v2";
export const BUNDLE_WRITER_LOCK = "lumenvault-lobby-evidence-bundle-writer-v2";
const MAX_VALUE_BYTES = 4_000_000;
const MAX_STORED_BYTES = 4_200_000;
const HEX32 = /^[0-9a-f]{32}$/;
// eslint-disable-next-line no-control-regex
const CONTROL = /[\u0000-\u001f\u007f]/;

export interface LobbyEvidenceValue {
  communityMeta: CommunityMeta | null;
  globalMatchupMeta: MatchupTable | null;
  globalSynergyMeta: SynergyAggregate | null;
}

export interface LobbyEvidenceInput extends LobbyEvidenceValue {
  sessionId: string;
  contextKey: string;
  cohortRevision: string;
  communityStatus: string;
  communityRevision: string | null;
}

export interface LobbyEvidenceBundle {
  sessionId: string;
  contextKey: string;
  cohortRevision: string;
  communityStatus: "ready" | "missing";
  communityRevision: string | null;
  bundleRevision: string;
  claimedAt: number;
  coverage: string[];
  value: LobbyEvidenceValue;
}

export interface EvidenceDeps {
  storage: StorageLike | null;
  locks: LockManagerLike | null;
  now: () => number;
}

const pageDeps = (): EvidenceDeps => ({
  storage: browserStorage(),
  locks: browserLocks(),
  now: () => Date.now(),
});

const goodId = (text: unknown): text is string =>
  typeof text === "string" && text.length >= 1 && text.length <= 256 && !CONTROL.test(text);

const SYNERGY_KEYS = [
  "pairs",
  "laneDuos",
  "laneDuoScale",
  "laneDuoPatch",
  "rolePairs",
  "rolePairScales",
  "championTotals",
  "poolWinRate",
  "matches",
  "scannedMatches",
  "evidenceCohortId",
  "cohortRevision",
  "scopeIds",
  "sliceRevisions",
];
const MATCHUP_KEYS = [
  "byPair",
  "matches",
  "pairs",
  "byRole",
  "scale",
  "referencePatch",
  "evidenceCohortId",
  "cohortRevision",
  "scopeIds",
  "sliceRevisions",
];

function validSynergy(data: unknown, cohort: string): data is SynergyAggregate {
  if (!isObject(data) || !hasExactly(data, SYNERGY_KEYS, ["rolePairPopulationScales", "poolTally"]))
    return false;
  return data.cohortRevision === cohort && synergyFieldsValid(data);
}

function validMatchups(data: unknown, cohort: string): data is MatchupTable {
  if (!isObject(data) || !hasExactly(data, MATCHUP_KEYS, ["scalesByRole", "rolePopulationScales"]))
    return false;
  return data.cohortRevision === cohort && matchupFieldsValid(data);
}

function validCommunity(meta: unknown, contextKey: string, revision: string): boolean {
  if (!communityMetaFieldsValid(meta)) return false;
  if (`${meta.patch ?? ""}::${meta.mode}` !== contextKey) return false;
  return communityRevision(meta as unknown as CommunityMeta) === revision;
}

const coverageOf = (synergy: SynergyAggregate, matchups: MatchupTable) =>
  [
    ...[...(synergy.scopeIds ?? [])].map((id) => `synergy:${id}`),
    ...[...(matchups.scopeIds ?? [])].map((id) => `matchup:${id}`),
  ].sort();

function bundleRevisionOf(status: string, community: string | null, cohort: string): string {
  return [`community:${status}:${community ?? "-"}`, `matchup:ready:${cohort}`, `synergy:ready:${cohort}`]
    .sort()
    .join("|");
}

export function buildLobbyEvidenceBundle(
  input: LobbyEvidenceInput,
  claimedAt: number,
): LobbyEvidenceBundle | null {
  const { sessionId, contextKey, cohortRevision, communityStatus } = input;
  if (
    !goodId(sessionId) ||
    !goodId(contextKey) ||
    typeof cohortRevision !== "string" ||
    !HEX32.test(cohortRevision)
  )
    return null;
  if (!Number.isSafeInteger(claimedAt) || claimedAt < 0) return null;
  const valid = (value: LobbyEvidenceValue) =>
    validSynergy(value.globalSynergyMeta, cohortRevision) &&
    validMatchups(value.globalMatchupMeta, cohortRevision);
  const value: LobbyEvidenceValue = {
    communityMeta: input.communityMeta,
    globalMatchupMeta: input.globalMatchupMeta,
    globalSynergyMeta: input.globalSynergyMeta,
  };
  if (!valid(value)) return null;
  if (communityStatus === "ready") {
    const revision = input.communityRevision;
    if (typeof revision !== "string" || !HEX32.test(revision)) return null;
    if (!validCommunity(value.communityMeta, contextKey, revision)) return null;
  } else if (
    communityStatus !== "missing" ||
    value.communityMeta !== null ||
    input.communityRevision !== null
  ) {
    return null;
  }
  const encoded = encodeEvidenceValue(value);
  if (!encoded.ok || utf8Bytes(JSON.stringify(encoded.value)) > MAX_VALUE_BYTES) return null;
  const decoded = decodeEvidenceValue(encoded.value);
  if (!decoded.ok || !valid(decoded.value as LobbyEvidenceValue)) return null;
  return {
    sessionId,
    contextKey,
    cohortRevision,
    communityStatus,
    communityRevision: communityStatus === "ready" ? input.communityRevision : null,
    bundleRevision: bundleRevisionOf(communityStatus, input.communityRevision, cohortRevision),
    claimedAt,
    coverage: coverageOf(
      value.globalSynergyMeta as SynergyAggregate,
      value.globalMatchupMeta as MatchupTable,
    ),
    value,
  };
}

// ---- stored form ----

const PAYLOAD_KEYS = [
  "bundleRevision",
  "claimedAt",
  "cohortRevision",
  "communityRevision",
  "communityStatus",
  "contextKey",
  "coverage",
  "sessionId",
  "value",
];

function pinOf(bundle: LobbyEvidenceBundle): unknown {
  const encoded = encodeEvidenceValue(bundle.value);
  if (!encoded.ok) return null;
  const payload = { ...bundle, value: encoded.value };
  return { v: 1, checksum: revisionDigest(sortedJson(payload)), payload };
}

function bundleOfPin(pin: unknown): LobbyEvidenceBundle | null {
  if (!isObject(pin) || !hasExactly(pin, ["v", "checksum", "payload"]) || pin.v !== 1) return null;
  const payload = pin.payload;
  if (!isObject(payload) || !hasExactly(payload, PAYLOAD_KEYS)) return null;
  if (pin.checksum !== revisionDigest(sortedJson(payload))) return null;
  const decoded = decodeEvidenceValue(payload.value);
  if (!decoded.ok || !isObject(decoded.value)) return null;
  const value = decoded.value as unknown as LobbyEvidenceValue;
  const rebuilt = buildLobbyEvidenceBundle(
    {
      sessionId: payload.sessionId as string,
      contextKey: payload.contextKey as string,
      cohortRevision: payload.cohortRevision as string,
      communityStatus: payload.communityStatus as string,
      communityRevision: payload.communityRevision as string | null,
      communityMeta: value.communityMeta ?? null,
      globalMatchupMeta: value.globalMatchupMeta ?? null,
      globalSynergyMeta: value.globalSynergyMeta ?? null,
    },
    payload.claimedAt as number,
  );
  if (!rebuilt || rebuilt.bundleRevision !== payload.bundleRevision) return null;
  return JSON.stringify(rebuilt.coverage) === JSON.stringify(payload.coverage) ? rebuilt : null;
}

/** The stored bundles; null when the stored list is unreadable (then no session has one). */
export function readStoredBundles(storage: StorageLike | null): LobbyEvidenceBundle[] | null {
  const text = readText(storage, BUNDLES_KEY);
  if (text === null) return [];
  if (utf8Bytes(text) > MAX_STORED_BYTES) return null;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isObject(stored) || !hasExactly(stored, ["v", "pins"]) || stored.v !== 2) return null;
  if (!Array.isArray(stored.pins) || stored.pins.length > 1) return null;
  const bundles = stored.pins.map(bundleOfPin);
  if (bundles.some((bundle) => bundle === null)) return null;
  const ids = bundles.map((bundle) => (bundle as LobbyEvidenceBundle).sessionId);
  return new Set(ids).size === ids.length ? (bundles as LobbyEvidenceBundle[]) : null;
}

export function lobbyEvidenceFor(
  sessionId: string,
  deps: EvidenceDeps = pageDeps(),
): LobbyEvidenceBundle | null {
  return readStoredBundles(deps.storage)?.find((bundle) => bundle.sessionId === sessionId) ?? null;
}

const subscribers = new Set<() => void>();
export function onLobbyEvidenceClaim(listener: () => void): () => void {
  subscribers.add(listener);
  return () => subscribers.delete(listener);
}
function notifyClaim(): void {
  for (const listener of [...subscribers]) {
    try {
      listener();
    } catch {
      // One subscriber's failure must not keep the others stale.
    }
  }
}

const containsAll = (larger: string[], smaller: string[]) =>
  larger.length > smaller.length && smaller.every((entry) => larger.includes(entry));

function extend(stored: LobbyEvidenceBundle, input: LobbyEvidenceInput): LobbyEvidenceBundle {
  const synergy = mergeCommunitySlices(stored.value.globalSynergyMeta, input.globalSynergyMeta);
  const matchups = mergeCommunityMatchupSlices(stored.value.globalMatchupMeta, input.globalMatchupMeta);
  if (!synergy || !matchups) return stored;
  const merged = buildLobbyEvidenceBundle(
    {
      ...stored,
      communityMeta: stored.value.communityMeta,
      globalMatchupMeta: matchups,
      globalSynergyMeta: synergy,
    },
    stored.claimedAt,
  );
  return merged && containsAll(merged.coverage, stored.coverage) ? merged : stored;
}

/** Claims (or extends) the session's bundle; answers the bundle every window now uses, or null. */
export async function claimLobbyEvidence(
  input: LobbyEvidenceInput,
  deps: EvidenceDeps = pageDeps(),
): Promise<LobbyEvidenceBundle | null> {
  const candidate = buildLobbyEvidenceBundle(input, deps.now());
  if (!candidate) return null;
  if (!deps.locks) return lobbyEvidenceFor(input.sessionId, deps);
  try {
    const answer = await deps.locks.request(BUNDLE_WRITER_LOCK, { mode: "exclusive" }, () => {
      const bundles = readStoredBundles(deps.storage);
      if (!bundles) return null;
      const stored = bundles.find((bundle) => bundle.sessionId === input.sessionId);
      if (
        stored &&
        (stored.contextKey !== input.contextKey || stored.cohortRevision !== input.cohortRevision)
      )
        return stored;
      const chosen = stored ? extend(stored, input) : candidate;
      if (chosen === stored) return stored;
      const list = [...bundles.filter((bundle) => bundle.sessionId !== input.sessionId), chosen]
        .sort((a, b) => a.claimedAt - b.claimedAt || compareLocale(a.sessionId, b.sessionId))
        .slice(-1);
      const pins = list.map(pinOf);
      if (pins.some((pin) => pin === null)) return null;
      if (!writeText(deps.storage, BUNDLES_KEY, JSON.stringify({ v: 2, pins }))) return null;
      const back = lobbyEvidenceFor(input.sessionId, deps);
      return back &&
        back.bundleRevision === chosen.bundleRevision &&
        back.coverage.length === chosen.coverage.length
        ? back
        : null;
    });
    if (answer) notifyClaim();
    return answer;
  } catch {
    return null;
  }
}

// ---- per-window pin ----

export interface LobbyPin {
  sessionId: string;
  revision: string;
  value: unknown;
  coverage: string[];
}

export interface PinInput {
  sessionId: string | null;
  terminal: boolean;
  revision: string;
  value: unknown;
  fallbackValue: unknown;
  coverage: readonly string[];
}

/** The next pin and the value the window computes with. */
export function nextLobbyPin(
  pin: LobbyPin | null,
  input: PinInput,
): { pin: LobbyPin | null; value: unknown; pinned: boolean; revision: string } {
  const coverage = [...new Set(input.coverage)].sort();
  let next = pin && pin.sessionId === input.sessionId ? pin : null;
  if (input.sessionId === null) next = null;
  else if (!next && input.terminal)
    next = { sessionId: input.sessionId, revision: input.revision, value: input.value, coverage };
  else if (next && input.terminal && input.revision === next.revision && containsAll(coverage, next.coverage))
    next = { ...next, value: input.value, coverage };
  const value = next ? next.value : input.terminal ? input.value : input.fallbackValue;
  return { pin: next, value, pinned: next !== null, revision: next?.revision ?? input.revision };
}

export const allSettled = (statuses: readonly string[]) => !statuses.includes("loading");

export function statusRevision(
  states: ReadonlyArray<{ key: string; status: string; revision: string | null }>,
): string {
  return states
    .map((state) => `${state.key}:${state.status}:${state.revision ?? "-"}`)
    .sort()
    .join("|");
}
