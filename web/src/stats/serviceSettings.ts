// The statistics service's address and bearer token: build-time settings (LV_STATS_URL and
// LV_STATS_TOKEN when Vite builds), never committed, which the desktop shell's run-time settings
// replace. An empty address means "not configured".
import { desktopBridge } from "../shell/presence";
import { checkServiceAddress, normalizeBaseUrl } from "./serviceAddress";

declare const __LV_STATS_URL__: string | undefined;
declare const __LV_STATS_TOKEN__: string | undefined;

export interface StatsServiceSettings {
  baseUrl: string;
  token: string;
}

// `typeof` keeps builds without the definitions (Vitest) from failing: they read as not configured.
const BUILT_BASE_URL = typeof __LV_STATS_URL__ === "string" ? __LV_STATS_URL__ : "";
const BUILT_TOKEN = typeof __LV_STATS_TOKEN__ === "string" ? __LV_STATS_TOKEN__ : "";

// Inside the desktop shell the native side's address and token win, as for the static-data CDN:
// its run-time override points a whole program at a loopback service with a token of the run.
function shellSetting(value: string | undefined): string {
  return typeof value === "string" ? value.trim() : "";
}

export function statsServiceSettings(): StatsServiceSettings {
  const bridge = desktopBridge();
  return {
    baseUrl: normalizeBaseUrl(bridge?.statsServiceUrl) || normalizeBaseUrl(BUILT_BASE_URL),
    token: shellSetting(bridge?.statsServiceToken) || BUILT_TOKEN.trim(),
  };
}

/** True when the address setting is not empty and may be used. */
export function isStatsServiceConfigured(settings: StatsServiceSettings = statsServiceSettings()): boolean {
  return checkServiceAddress(settings.baseUrl).ok;
}
