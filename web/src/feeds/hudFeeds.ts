// What the main window pushes to the native HUD and the overlay windows: the player's role, the
// module switches, the jungler's first-clear route and the player's creep-score band.
import { useEffect, useMemo } from "react";
import { setNativeHudCsBaseline, setNativeHudModules, setNativeHudRoute } from "../api/hud";
import type { MatchRecord } from "../archive/recordTypes";
import { modulesPayload } from "../hud/hudSettingsModel";
import { csBand } from "../personal/goals";
import type { BaselineMode } from "../personal/metrics";
import { firstClearRoute } from "../hud/objectiveTimers";
import { loadOverlayPrefs } from "../sharedRecords/overlayPrefs";
import { writeHudRole } from "../sharedRecords/sessionRecords";

export function useHudRoleFeed(role: string | null): void {
  useEffect(() => writeHudRole(role), [role]);
}

export function useHudModulesFeed(desktop: boolean, onboardingDone: boolean): void {
  useEffect(() => {
    if (!desktop) return;
    void setNativeHudModules(modulesPayload(loadOverlayPrefs()));
  }, [desktop, onboardingDone]);
}

export function useHudRouteFeed(desktop: boolean, t: (key: string) => string): void {
  useEffect(() => {
    if (!desktop) return;
    const route = firstClearRoute(null, loadOverlayPrefs().jungleStartBuff);
    void setNativeHudRoute(
      route.map((step) => ({ label: t(step.labelKey), estFinishSec: step.estFinishSec })),
    );
  }, [desktop, t]);
}

/** While a game runs, the HUD compares the live creep score with the player's own recent band. */
export function useHudCsBaselineFeed(
  inGame: boolean,
  records: readonly MatchRecord[],
  mode: BaselineMode,
): void {
  const band = useMemo(() => (inGame ? csBand(records, mode) : null), [inGame, records, mode]);
  const mean = band?.mean ?? null;
  const noise = band?.noise ?? null;
  useEffect(() => {
    if (!inGame) return;
    void setNativeHudCsBaseline({ mean, noise });
  }, [inGame, mean, noise]);
}
