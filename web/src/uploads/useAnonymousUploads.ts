// Starts upload runs from the main window while sharing is on and the archive holds matches:
// whenever the match list or the data patch changes, and every 5 minutes.
import { useEffect } from "react";
import { runUploads, type UploadClient } from "./uploadService";

export const UPLOAD_INTERVAL_MS = 300_000;

export function useAnonymousUploads(
  records: readonly unknown[],
  shareAnonMeta: boolean,
  client: UploadClient | null,
  patch: string | null,
): void {
  useEffect(() => {
    if (!shareAnonMeta || !client || records.length === 0) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const round = async () => {
      try {
        await runUploads({ records, patch, shareAnonMeta, client });
      } catch (error) {
        console.warn("[App] upload run failed", error);
      }
      if (!stopped) timer = setTimeout(() => void round(), UPLOAD_INTERVAL_MS);
    };
    void round();
    return () => {
      stopped = true;
      if (timer) clearTimeout(timer);
    };
  }, [records, patch, shareAnonMeta, client]);
}
