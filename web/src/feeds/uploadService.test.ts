// The archive front's clear runs the upload clean-up and drops the receipts: the page's real
// lifecycle, storage and lock stand-in, as the running app has them.
import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { clearArchive } from "../archive/front";
import { readArchiveLifecycle } from "../archive/lifecycle";
import { pageUploadEnv } from "../uploads/uploadEnv";
import { withUploadExclusion } from "../uploads/uploadExclusion";
import { BINDING_KEY, META_PENDING_KEY, RECEIPTS_KEY } from "../uploads/uploadKeys";
import { uploadReceiptSummary } from "../uploads/uploadReceipts";
import { runUploads } from "./uploadService";

let window_: ArchiveWindow | null = null;
afterEach(() => {
  window_?.close();
  window_ = null;
});

describe("archive clear and uploads", () => {
  it("moves the binding to the new generation, discards pending work and receipts", async () => {
    window_ = openArchiveWindow("memory");
    expect(await withUploadExclusion(false, async () => true, pageUploadEnv())).toBe(true);
    expect(localStorage.getItem(BINDING_KEY)).toBe("0.0");
    localStorage.setItem(
      META_PENDING_KEY,
      JSON.stringify([
        { version: 1, token: "lv1_pending-token-1", matchIds: ["TR1_9"], rowCount: 1, rowsJson: "[]" },
      ]),
    );
    localStorage.setItem(
      RECEIPTS_KEY,
      JSON.stringify([
        { at: 1, metaMatches: 2, synergyMatches: 1, remaining: 0, rejectedBatches: 0, status: null },
      ]),
    );

    await clearArchive();
    const reading = readArchiveLifecycle();
    if (!reading.readable) throw new Error("lifecycle unreadable after the clear");
    expect(localStorage.getItem(BINDING_KEY)).toBe(
      `${reading.lifecycle.epoch}.${reading.lifecycle.clearToken}`,
    );
    expect(localStorage.getItem(META_PENDING_KEY)).toBeNull();
    expect(uploadReceiptSummary().last).toBeNull();
    expect(await withUploadExclusion(false, async () => true, pageUploadEnv())).toBe(true);
  });

  it.each([
    ["sharing off", false, "opt-out"],
    ["no statistics service set up", true, "no-transport"],
  ])("records no receipt for a run with %s", async (_case, shareAnonMeta, skipped) => {
    window_ = openArchiveWindow("memory");
    const result = await runUploads({ records: [], shareAnonMeta, client: null, patch: null });
    expect(result.skipped).toBe(skipped);
    expect(localStorage.getItem(RECEIPTS_KEY)).toBeNull();
    expect(uploadReceiptSummary().last).toBeNull();
  });
});
