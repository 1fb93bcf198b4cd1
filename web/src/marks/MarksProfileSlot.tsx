// The profile page's marks: adopted from the native marks file when the page opens, then
// evaluated against the archive's match records. The profile view itself is not built yet, so the
// frame's page slot carries the figures.
import { useEffect, useRef, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import PageSlot, { type PageSlotProps } from "../frame/PageSlot";
import { evaluateMarks, setProgress } from "./marksProgress";
import { syncMarksWithNative } from "./nativeMarks";

const NO_RECORDS: readonly MatchRecord[] = [];

interface MarksSummary {
  unlocked: number;
  total: number;
  setsComplete: number;
  showcased: number;
  unlockTimes: number;
}

export default function MarksProfileSlot({ page, data, records = NO_RECORDS }: PageSlotProps) {
  const sync = useRef<Promise<unknown> | null>(null);
  const [summary, setSummary] = useState<MarksSummary | null>(null);

  // The native file is adopted once when the page opens; every new set of records is evaluated.
  useEffect(() => {
    let mounted = true;
    sync.current ??= syncMarksWithNative().catch(() => undefined);
    void sync.current.then(() => {
      if (!mounted) return;
      const { progress, store } = evaluateMarks(records);
      setSummary({
        unlocked: progress.filter((row) => row.unlocked).length,
        total: progress.length,
        setsComplete: setProgress(progress).filter((set) => set.complete).length,
        showcased: store.showcaseIds.filter((slot) => slot !== null).length,
        unlockTimes: Object.keys(store.unlockedAt).length,
      });
    });
    return () => {
      mounted = false;
    };
  }, [records]);

  const marks: Record<string, string> = summary
    ? {
        "marks-unlocked": String(summary.unlocked),
        "marks-total": String(summary.total),
        "marks-sets-complete": String(summary.setsComplete),
        "marks-showcased": String(summary.showcased),
        "marks-unlock-times": String(summary.unlockTimes),
      }
    : {};
  return <PageSlot page={page} data={{ ...data, ...marks }} records={records} />;
}
