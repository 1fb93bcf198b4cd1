// The main window's loadout feeds: the in-game build guidance loop, the once-per-lobby auto-push
// and the autostart switch.
import { useEffect, useState } from "react";
import { setAutostart } from "../api/shellCommands";
import type { RecommendedPlan } from "../builds/adaptiveBuildPath";
import { sameHudBuildSummary, type HudBuildSummary } from "../builds/finalBuildPaths";
import type { ThreatContext } from "../builds/enemyThreats";
import { pushLoadoutOnce, type AutoPushRequest, type AutoPushResult } from "../loadout/pushLoadoutOnce";
import { GUIDANCE_PAUSE_MS, guidanceRound } from "./buildGuidance";

export function useAutostartFeed(desktop: boolean, enabled: boolean): void {
  useEffect(() => {
    if (desktop) void setAutostart(enabled);
  }, [desktop, enabled]);
}

export interface GuidanceFeedInput {
  desktop: boolean;
  champion: string;
  build: RecommendedPlan | null;
  pathId: string | null;
  pathLabel: string;
  clientSetLabel: string;
  gameflowPhase: string | null;
  modeKey: string | null;
  enemyContext: ThreatContext;
}

export function useBuildGuidanceFeed(input: GuidanceFeedInput, sleep = defaultSleep): HudBuildSummary | null {
  const [summary, setSummary] = useState<HudBuildSummary | null>(null);
  const {
    desktop,
    champion,
    build,
    pathId,
    pathLabel,
    clientSetLabel,
    gameflowPhase,
    modeKey,
    enemyContext,
  } = input;
  useEffect(() => {
    if (!desktop) return;
    let stopped = false;
    void (async () => {
      // Each round starts after the previous one ended, so at most one is in flight.
      for (;;) {
        let again: boolean;
        try {
          const round = await guidanceRound({
            champion,
            build,
            pathId,
            pathLabel,
            clientSetLabel,
            gameflowPhase,
            modeKey,
            enemyContext,
          });
          if (stopped) return;
          setSummary((current) => (sameHudBuildSummary(current, round.summary) ? current : round.summary));
          again = round.again;
        } catch (error) {
          console.warn("[App] build guidance round failed", error);
          again = gameflowPhase === "InProgress";
        }
        if (!again) return;
        await sleep(GUIDANCE_PAUSE_MS);
        if (stopped) return;
      }
    })();
    return () => {
      stopped = true;
    };
  }, [
    desktop,
    champion,
    build,
    pathId,
    pathLabel,
    clientSetLabel,
    gameflowPhase,
    modeKey,
    enemyContext,
    sleep,
  ]);
  return summary;
}

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The request to push, or null while one of the conditions does not hold. */
export function useAutoPushFeed(request: AutoPushRequest | null): AutoPushResult | null {
  const [note, setNote] = useState<AutoPushResult | null>(null);
  const key = request ? JSON.stringify(request) : null;
  useEffect(() => {
    if (!request) return;
    let cancelled = false;
    void pushLoadoutOnce(request).then((result) => {
      if (!cancelled) setNote(result);
    });
    return () => {
      cancelled = true;
    };
    // The serialised request is the key: a new object with the same content pushes nothing new.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  return note;
}
