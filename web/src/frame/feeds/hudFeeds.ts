// What the main window pushes to the native HUD and the overlay windows: the player's role, the
// module switches and the jungler's first-clear route.
import { useEffect } from "react";
import { setNativeHudModules, setNativeHudRoute } from "../../api/hud";
import { modulesPayload } from "../../hudSettings/hudSettingsModel";
import { firstClearRoute } from "../../overlayTimers/objectiveTimers";
import { loadOverlayPrefs } from "../../sharedRecords/overlayPrefs";
import { writeHudRole } from "../../sharedRecords/sessionRecords";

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
