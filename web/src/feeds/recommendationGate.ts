// The expensive draft computations run only while somebody sees their results: in self-test
// mode, or inside the shell while a live draft runs and the draft page is not showing champion
// select (the draft room computes its own values then).
import { useEffect, useState } from "react";
import { askReleaseSmokeEnabled } from "../releaseSmoke/reporter";

export interface GateInput {
  desktop: boolean;
  liveActive: boolean;
  page: string;
  clientState: string;
}

export function useRecommendationGate({ desktop, liveActive, page, clientState }: GateInput): boolean {
  const [selfTest, setSelfTest] = useState(false);
  useEffect(() => {
    if (!desktop) return;
    let live = true;
    void askReleaseSmokeEnabled().then((on) => {
      if (live) setSelfTest(on);
    });
    return () => {
      live = false;
    };
  }, [desktop]);
  return selfTest || (desktop && liveActive && !(page === "draft" && clientState === "champ-select"));
}

/** The last value computed while the gate was open; the first value until then. */
export function useGatedValue<T>(open: boolean, compute: () => T, initial: T): T {
  const [held, setHeld] = useState<{ compute: () => T; value: T } | null>(null);
  if (open && held?.compute !== compute) {
    const value = compute();
    setHeld({ compute, value });
    return value;
  }
  return held ? held.value : initial;
}
