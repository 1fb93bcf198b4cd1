// What the minimap layer holds: the objective timers at their map points and the jungle route.
import type { LiveGameSnapshot } from "../api/fallbacks";
import {
  aramRelicTimers,
  currentRouteStep,
  firstClearRoute,
  mapTimerPoints,
  riftObjectiveTimers,
  teamSide,
  type JungleRouteStep,
  type MapTimerPoint,
} from "../hud/objectiveTimers";
import type { OverlayPrefs } from "../sharedRecords/overlayPrefs";
import type { LaneName } from "../sharedRecords/windowSignals";
import { localPlayer, mapParts } from "./overlayZones";

export interface MapContent {
  timers: MapTimerPoint[];
  route: JungleRouteStep[];
  activeStep: JungleRouteStep | null;
  side: "red" | "blue";
}

export function mapContent(
  snapshot: LiveGameSnapshot,
  prefs: OverlayPrefs,
  hudRole: LaneName | null,
): MapContent {
  const clock = snapshot.overlay.game_time ?? 0;
  const parts = mapParts(snapshot, prefs, hudRole);
  const timers = parts.aramTimers
    ? mapTimerPoints(aramRelicTimers(clock, snapshot.objectives), "aram")
    : parts.riftTimers
      ? mapTimerPoints(riftObjectiveTimers(clock, snapshot.objectives), "sr")
      : [];
  const route = parts.route ? firstClearRoute(null, prefs.jungleStartBuff) : [];
  return {
    timers,
    route,
    activeStep: route.length > 0 ? currentRouteStep(route, clock) : null,
    side: teamSide(localPlayer(snapshot.roster)?.team),
  };
}

export const mapItemCount = (content: MapContent): number => content.timers.length + content.route.length;
