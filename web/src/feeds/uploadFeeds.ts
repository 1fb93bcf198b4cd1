// The anonymous upload rows: a tick every 5 minutes while sharing is on, and a run whenever sharing
// is on and the archive holds matches, again on every tick, new record list and data patch.
import { useEffect, useState } from "react";
import { runUploads, type UploadClient } from "./uploadService";
import type { UploadRunResult } from "../uploads/uploadResults";

export const UPLOAD_INTERVAL_MS = 300_000;

export function useUploadTickFeed(shareAnonMeta: boolean): number {
  const [tick, setTick] = useState(0);
  useEffect(() => {
    if (!shareAnonMeta) return;
    const timer = setInterval(() => setTick((value) => value + 1), UPLOAD_INTERVAL_MS);
    return () => clearInterval(timer);
  }, [shareAnonMeta]);
  return tick;
}

/** Starts a run on every change of its inputs; the last result, for whoever shows it. */
export function useUploadRunFeed(
  records: readonly unknown[],
  shareAnonMeta: boolean,
  client: UploadClient | null,
  patchKey: string,
  tick: number,
): UploadRunResult | null {
  const [last, setLast] = useState<UploadRunResult | null>(null);
  useEffect(() => {
    if (!shareAnonMeta || records.length === 0) return;
    let cancelled = false;
    runUploads({ records, patch: patchKey === "" ? null : patchKey, shareAnonMeta, client }).then(
      (result) => {
        if (!cancelled) setLast(result);
      },
      (error: unknown) => console.warn("[App] upload run failed", error),
    );
    return () => {
      cancelled = true;
    };
  }, [records, patchKey, shareAnonMeta, client, tick]);
  return last;
}
