// The app's entry points for anonymous uploads: one run with its receipt and cache refresh, and
// the clean-up every archive clear runs. Importing this module registers that clean-up.
import { registerArchiveReset } from "../archive/front";
import { invalidateGlobalMatchups, invalidateGlobalSynergy, resetCommunityMeta } from "../evidence";
import type { RiotDataProvider } from "../stats/RiotDataProvider";
import { onArchiveCleared } from "../uploads/archiveCleanup";
import { clearUploadReceipts, recordUploadReceipt } from "../uploads/uploadReceipts";
import type { UploadRunResult } from "../uploads/uploadResults";
import { runAnonymousUpload, type UploadRunOptions } from "../uploads/uploadRun";

registerArchiveReset(() => onArchiveCleared());
registerArchiveReset(() => clearUploadReceipts());

export type UploadClient = Pick<
  RiotDataProvider,
  "postAnonMeta" | "postAnonSynergy" | "postAnonMatchDecisions"
>;

export interface UploadRunRequest {
  /** The archive's match records of all owners. */
  records: readonly unknown[];
  /** The user's `shareAnonMeta` preference. */
  shareAnonMeta: boolean;
  /** The statistics client (`maker_api`), or null when the service is not configured. */
  client: UploadClient | null;
  /** The current data patch, for the global stores to refetch after new synergy data. */
  patch: string | null;
  options?: UploadRunOptions;
}

// Only the service's answers matter, so every cache refresh is best effort.
function refreshCaches(result: UploadRunResult, client: unknown, patch: string | null): void {
  try {
    if (result.meta.matches > 0) resetCommunityMeta();
    if (result.synergy.matches > 0 && patch) {
      invalidateGlobalSynergy(client, { currentPatch: patch, mode: "sr", minGames: 20 });
      invalidateGlobalMatchups(client, { currentPatch: patch, mode: "sr" });
    }
  } catch (error) {
    console.warn("[App] upload caches not refreshed", error);
  }
}

/** One upload run: sends, records its receipt and refreshes the evidence caches it changed. */
export async function runUploads(request: UploadRunRequest): Promise<UploadRunResult> {
  const { client } = request;
  const result = await runAnonymousUpload(
    request.records,
    request.shareAnonMeta,
    client ? (rows, token) => client.postAnonMeta(rows, token) : null,
    client ? (rows, token) => client.postAnonSynergy(rows, token) : null,
    client ? (bundles) => client.postAnonMatchDecisions(bundles) : null,
    request.options,
  );
  recordUploadReceipt(result);
  refreshCaches(result, client, request.patch);
  return result;
}
