// What the two-page archive and upload test loads into each page: the page's own lifecycle,
// upload run and lobby evidence claims, over the browser's real storage and web locks.
import {
  advanceArchiveEpoch,
  beginArchiveClear,
  completeArchiveClear,
  readArchiveLifecycle,
  type ClearOwner,
} from "../../src/archive/lifecycle";
import {
  claimLobbyEvidence,
  lobbyEvidenceFor,
  type LobbyEvidenceInput,
} from "../../src/evidence/lobbyEvidence";
import { CLEAR_FLOW_LOCK } from "../../src/archive/files";
import { UPLOAD_LOCK } from "../../src/uploads/uploadKeys";
import { runAnonymousUpload } from "../../src/uploads/uploadRun";
import { archiveRecord } from "./archiveRecords";

let owner: ClearOwner | null = null;
let releaseLock: (() => void) | null = null;

export function lifecycleKey(): string | null {
  const reading = readArchiveLifecycle();
  return reading.readable ? `${reading.lifecycle.epoch}:${reading.lifecycle.clearToken}` : null;
}

let releaseClearFlow: (() => void) | null = null;

/** Begins a clear as the archive front does, holding the clear-flow lock so no page "finishes" it. */
export async function startClear(): Promise<void> {
  await new Promise<void>((held) => {
    void navigator.locks.request(CLEAR_FLOW_LOCK, () => {
      held();
      return new Promise<void>((release) => (releaseClearFlow = release));
    });
  });
  owner = (await beginArchiveClear()).owner;
  await advanceArchiveEpoch();
}

export async function finishClear(): Promise<void> {
  if (owner) await completeArchiveClear(owner);
  releaseClearFlow?.();
}

/** Takes the upload lock and keeps it until `releaseUploadLock`; resolves once it is held. */
export function holdUploadLock(): Promise<void> {
  return new Promise((held) => {
    void navigator.locks.request(UPLOAD_LOCK, () => {
      held();
      return new Promise<void>((release) => (releaseLock = release));
    });
  });
}

export const releaseUploadLock = () => releaseLock?.();

export async function runUpload(): Promise<string | null> {
  const rows = async (list: unknown[]) => ({
    stored: list.length,
    rejected: 0,
    reasons: {},
    replayed: false,
  });
  const result = await runAnonymousUpload([archiveRecord()], true, rows, rows, null);
  return result.skipped;
}

const SCOPE = "1".repeat(32);
function lobbyInput(cohort: string): LobbyEvidenceInput {
  const scopes = { scopeIds: new Set([SCOPE]), sliceRevisions: new Map([[SCOPE, cohort]]) };
  return {
    sessionId: "lobby-1",
    contextKey: "16.16::sr",
    cohortRevision: cohort,
    communityStatus: "missing",
    communityRevision: null,
    communityMeta: null,
    globalSynergyMeta: {
      pairs: {},
      laneDuos: {},
      laneDuoScale: null,
      laneDuoPatch: null,
      rolePairs: {},
      rolePairScales: {},
      championTotals: {},
      poolWinRate: 0.5,
      matches: 10,
      scannedMatches: 10,
      evidenceCohortId: "cohort-1",
      cohortRevision: cohort,
      ...scopes,
    },
    globalMatchupMeta: {
      byPair: new Map(),
      matches: 10,
      pairs: 0,
      byRole: {},
      scale: null,
      scalesByRole: {},
      rolePopulationScales: null,
      referencePatch: null,
      evidenceCohortId: "cohort-1",
      cohortRevision: cohort,
      ...scopes,
    },
  };
}

export async function claim(cohort: string): Promise<string | null> {
  return (await claimLobbyEvidence(lobbyInput(cohort)))?.cohortRevision ?? null;
}

export const storedCohort = () => lobbyEvidenceFor("lobby-1")?.cohortRevision ?? null;
