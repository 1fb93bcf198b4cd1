// The advice record written once per lobby, stamped with the moment it is written.
import { useEffect, useRef } from "react";
import { recordAdvice } from "../archive/adviceLedger";
import type { AdviceRecord } from "../archive/recordTypes";
import { adviceToRecord, type AdviceRecordConditions, type AdviceWriter } from "./adviceFeed";

function stamped(make: (now: number) => AdviceRecord | null, now: number): AdviceRecord | null {
  const entry = make(now);
  return entry ? { ...entry, recordedAt: now } : null;
}

/**
 * Records the lobby's advice once every condition holds. The entry is made when it is written, so
 * it carries that moment; `key` names the lobby and champion it belongs to.
 */
export function useDraftAdviceFeed(
  conditions: AdviceRecordConditions,
  key: string | null,
  makeEntry: (now: number) => AdviceRecord | null,
  write: AdviceWriter = recordAdvice,
): void {
  const make = useRef(makeEntry);
  useEffect(() => {
    make.current = makeEntry;
  });
  const { desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists } = conditions;
  useEffect(() => {
    if (key === null) return;
    const entry = adviceToRecord(
      { desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists },
      stamped(make.current, Date.now()),
    );
    if (entry === null) return;
    const abort = new AbortController();
    write(entry, { signal: abort.signal }).catch((error: unknown) =>
      console.warn("[advice] öneri kaydedilemedi:", error),
    );
    return () => abort.abort();
  }, [key, desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists, write]);
}
