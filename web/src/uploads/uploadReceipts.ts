// The last ten upload runs, for the settings page's summary.
import { browserStorage, readText, removeKey, writeText, type StorageLike } from "../storage/storageLike";
import { RECEIPTS_KEY } from "./uploadKeys";
import type { SkipReason, UploadRunResult } from "./uploadResults";

const KEEP = 10;

export interface UploadReceipt {
  at: number;
  metaMatches: number;
  synergyMatches: number;
  remaining: number;
  rejectedBatches: number;
  status: SkipReason | null;
  reasons?: Record<string, number>;
}

export interface UploadReceiptSummary {
  last: UploadReceipt | null;
  totalMeta: number;
  totalSynergy: number;
  remaining: number;
  warn: boolean;
}

const isCount = (value: unknown) => typeof value === "number" && Number.isFinite(value) && value >= 0;

function isReceipt(value: unknown): value is UploadReceipt {
  const r = value as Partial<UploadReceipt> | null;
  return (
    typeof r === "object" &&
    r !== null &&
    isCount(r.at) &&
    isCount(r.metaMatches) &&
    isCount(r.synergyMatches) &&
    isCount(r.remaining) &&
    isCount(r.rejectedBatches) &&
    (r.status === null || typeof r.status === "string")
  );
}

export function readUploadReceipts(storage: StorageLike | null = browserStorage()): UploadReceipt[] {
  try {
    const list: unknown = JSON.parse(readText(storage, RECEIPTS_KEY) ?? "[]");
    return Array.isArray(list) ? list.filter(isReceipt) : [];
  } catch {
    return [];
  }
}

export function recordUploadReceipt(
  result: UploadRunResult,
  now: number = Date.now(),
  storage: StorageLike | null = browserStorage(),
): void {
  // A run that could not send at all (sharing off, no service set up) is no round: its receipt
  // would read as a delivered upload.
  if (result.skipped === "opt-out" || result.skipped === "already-sent" || result.skipped === "no-transport")
    return;
  const reasons = { ...result.meta.reasons, ...result.synergy.reasons };
  const receipt: UploadReceipt = {
    at: now,
    metaMatches: result.meta.matches,
    synergyMatches: result.synergy.matches,
    remaining: Math.max(result.meta.remaining, result.synergy.remaining),
    rejectedBatches: result.meta.rejectedBatches + result.synergy.rejectedBatches,
    status: result.skipped,
    ...(Object.keys(reasons).length > 0 ? { reasons } : {}),
  };
  writeText(storage, RECEIPTS_KEY, JSON.stringify([...readUploadReceipts(storage), receipt].slice(-KEEP)));
}

export function uploadReceiptSummary(storage: StorageLike | null = browserStorage()): UploadReceiptSummary {
  const receipts = readUploadReceipts(storage);
  const last = receipts.at(-1) ?? null;
  return {
    last,
    totalMeta: receipts.reduce((sum, receipt) => sum + receipt.metaMatches, 0),
    totalSynergy: receipts.reduce((sum, receipt) => sum + receipt.synergyMatches, 0),
    remaining: last?.remaining ?? 0,
    warn: last?.status === "transport-failed" || last?.status === "rows-rejected",
  };
}

export function clearUploadReceipts(storage: StorageLike | null = browserStorage()): void {
  removeKey(storage, RECEIPTS_KEY);
}
