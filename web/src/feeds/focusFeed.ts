// Scores the loading screen's stored match focus goal whenever the archive brings new records;
// a result stays shown until the next one replaces it.
import { useEffect, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { scoreFocusGoal, type MatchFocusResult } from "../personal/focus";

export function useFocusResultFeed(records: readonly MatchRecord[]): MatchFocusResult | null {
  const [result, setResult] = useState<MatchFocusResult | null>(null);
  useEffect(() => {
    // Outside the render pass: scoring clears the stored goal.
    const timer = setTimeout(() => {
      const scored = scoreFocusGoal(records);
      if (scored !== null) setResult(scored);
    }, 0);
    return () => clearTimeout(timer);
  }, [records]);
  return result;
}
