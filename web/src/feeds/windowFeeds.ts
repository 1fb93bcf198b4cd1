// The feeds the main window runs for the native HUD, the relic window, telemetry and the system,
// whatever page is open; they return nothing to the pages.
import { useHudModulesFeed, useHudRoleFeed, useHudRouteFeed } from "./hudFeeds";
import { useAutostartFeed } from "./loadoutFeeds";
import { useUsageTelemetry, type TelemetryClient } from "../telemetry/useUsageTelemetry";
import { useRelicLoop } from "../powers/useRelicLoop";
import type { FeedInputs } from "./feedInputs";

export function useWindowServiceFeeds(inputs: FeedInputs): void {
  const { desktop, page, prefs, service, t } = inputs;
  useHudRoleFeed(inputs.draft.playerRole);
  useHudModulesFeed(desktop, prefs.onboardingDone);
  useHudRouteFeed(desktop, t);
  useUsageTelemetry(service?.postTelemetry ? (service as TelemetryClient) : null, prefs.shareTelemetry, page);
  useRelicLoop(desktop, inputs.gameflowPhase, inputs.locale ?? "en", t);
  useAutostartFeed(desktop, prefs.autoStartWithSystem);
}
