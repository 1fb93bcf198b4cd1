// Result records of an upload run and the reading of the statistics service's answers.
export type SkipReason =
  "opt-out" | "no-transport" | "already-sent" | "no-rows" | "rows-rejected" | "transport-failed";

export interface UploadChannelResult {
  sent: number;
  stored: number | null;
  matches: number;
  remaining: number;
  rejectedBatches: number;
  quarantinedBatches?: number;
  replayedBatches?: number;
  replayedMatches?: number;
  reasons?: Record<string, number>;
  skipped: SkipReason | null;
}

export interface UploadRunResult {
  sent: number;
  stored: number | null;
  matches: number;
  remaining: number;
  compositions: number;
  meta: UploadChannelResult;
  synergy: UploadChannelResult;
  skipped: SkipReason | null;
}

export type PostFn = (rows: unknown[], token?: string) => Promise<unknown>;

export type Answer =
  | { kind: "none" }
  | { kind: "refused"; status: 400 | 409 }
  | { kind: "answer"; value: Record<string, unknown> };

const refusalStatus = (value: unknown): 400 | 409 | null => {
  const status = (value as { status?: unknown } | null)?.status;
  return status === 400 || status === 409 ? status : null;
};

/** A post's answer; a thrown 400 or 409 counts as a refusal, anything else thrown as no answer. */
export async function readAnswer(send: () => Promise<unknown>): Promise<Answer> {
  let value: unknown;
  try {
    value = await send();
  } catch (error) {
    const status = refusalStatus(error);
    return status ? { kind: "refused", status } : { kind: "none" };
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) return { kind: "none" };
  const record = value as Record<string, unknown>;
  const status = record.ok === false ? refusalStatus(record) : null;
  return status ? { kind: "refused", status } : { kind: "answer", value: record };
}

export const emptyChannel = (skipped: SkipReason | null, remaining = 0): UploadChannelResult => ({
  sent: 0,
  stored: null,
  matches: 0,
  remaining,
  rejectedBatches: 0,
  skipped,
});

export function zeroRun(skipped: SkipReason): UploadRunResult {
  return {
    sent: 0,
    stored: null,
    matches: 0,
    remaining: 0,
    compositions: 0,
    meta: emptyChannel(skipped),
    synergy: emptyChannel(skipped),
    skipped,
  };
}

export function addReason(reasons: Record<string, number>, reason: string, count: number): void {
  reasons[reason] = (reasons[reason] ?? 0) + count;
}

/** Drops the optional counts that are zero, as the result form asks. */
export function tidyChannel(result: UploadChannelResult): UploadChannelResult {
  const tidy: UploadChannelResult = { ...result };
  for (const key of ["quarantinedBatches", "replayedBatches", "replayedMatches"] as const) {
    if (!tidy[key]) delete tidy[key];
  }
  if (!tidy.reasons || Object.keys(tidy.reasons).length === 0) delete tidy.reasons;
  return tidy;
}

/** The decision channel's counts laid together with a channel's own. */
export function mergeChannels(a: UploadChannelResult, b: UploadChannelResult): UploadChannelResult {
  const reasons: Record<string, number> = { ...a.reasons };
  for (const [reason, count] of Object.entries(b.reasons ?? {})) addReason(reasons, reason, count);
  const matches = a.matches + b.matches;
  const either = (reason: SkipReason) => a.skipped === reason || b.skipped === reason;
  let skipped: SkipReason | null;
  if (either("transport-failed")) skipped = "transport-failed";
  else if (matches > 0) skipped = null;
  else if (either("rows-rejected")) skipped = "rows-rejected";
  else if (either("already-sent")) skipped = "already-sent";
  else if (a.skipped === "no-transport" && b.skipped === "no-transport") skipped = "no-transport";
  else skipped = "no-rows";
  return tidyChannel({
    sent: a.sent + b.sent,
    stored: a.stored === null && b.stored === null ? null : (a.stored ?? 0) + (b.stored ?? 0),
    matches,
    remaining: a.remaining + b.remaining,
    rejectedBatches: a.rejectedBatches + b.rejectedBatches,
    quarantinedBatches: (a.quarantinedBatches ?? 0) + (b.quarantinedBatches ?? 0),
    replayedBatches: (a.replayedBatches ?? 0) + (b.replayedBatches ?? 0),
    replayedMatches: (a.replayedMatches ?? 0) + (b.replayedMatches ?? 0),
    reasons,
    skipped,
  });
}
