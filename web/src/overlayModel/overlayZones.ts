// Which zone an overlay window serves, whether its module is switched on, and whether it has
// something to show for the current match.
import type { LiveGameSnapshot, LiveOverlayState, LiveRoster } from "../api/fallbacks";
import { isAramMode, isRiftMode } from "../hud/objectiveTimers";
import { needsStatsCard, type OverlayPrefs } from "../sharedRecords/overlayPrefs";
import type { LaneName } from "../sharedRecords/windowSignals";

export type OverlayZone = "card" | "skill" | "tab" | "ward" | "map";
export type OverlayLabel = "overlay" | "overlay-skill" | "overlay-tab" | "overlay-ward" | "overlay-map";

const LABELS: Readonly<Record<OverlayZone, OverlayLabel>> = {
  card: "overlay",
  skill: "overlay-skill",
  tab: "overlay-tab",
  ward: "overlay-ward",
  map: "overlay-map",
};

export const labelOfZone = (zone: OverlayZone): OverlayLabel => LABELS[zone];

/** The zone named by the page address; anything unknown or unreadable serves the card. */
export function zoneOfSearch(search: string | null | undefined): OverlayZone {
  let zone: string | null;
  try {
    zone = new URLSearchParams(search ?? "").get("zone");
  } catch {
    zone = null;
  }
  return zone === "skill" || zone === "tab" || zone === "ward" || zone === "map" ? zone : "card";
}

export function wantsColorKey(search: string | null | undefined): boolean {
  try {
    return new URLSearchParams(search ?? "").has("colorkey");
  } catch {
    return false;
  }
}

export function moduleOn(zone: OverlayZone, prefs: OverlayPrefs): boolean {
  switch (zone) {
    case "card":
      return needsStatsCard(prefs);
    case "skill":
      return prefs.skill;
    case "tab":
      return prefs.itemValue;
    case "ward":
      return prefs.wardReminder;
    case "map":
      return prefs.aramTimers || prefs.minimapTimers || prefs.junglePath;
  }
}

export const TRINKET_IDS: ReadonlySet<number> = new Set([3340, 3363, 3364, 3330, 3362, 3348]);

export function isRunning(overlay: LiveOverlayState | null): boolean {
  return overlay?.in_game === true && typeof overlay.game_time === "number" && overlay.game_time > 0;
}

export const modeOf = (snapshot: Pick<LiveGameSnapshot, "overlay" | "roster">): string | null =>
  snapshot.overlay.game_mode ?? snapshot.roster.game_mode ?? null;

export function localPlayer(roster: LiveRoster | null) {
  return roster?.players.find((player) => player.is_local) ?? null;
}

function trinketKnown(overlay: LiveOverlayState, roster: LiveRoster | null): boolean {
  if (typeof overlay.trinket_item_id === "number" && overlay.trinket_item_id > 0) return true;
  const items = [...(overlay.own_items ?? []), ...(localPlayer(roster)?.item_ids ?? [])];
  return items.some((id) => TRINKET_IDS.has(id));
}

export function wardReady(
  overlay: LiveOverlayState | null,
  roster: LiveRoster | null,
  prefs: OverlayPrefs,
): boolean {
  if (!overlay || !isRunning(overlay) || !prefs.wardReminder) return false;
  const count = overlay.trinket_count;
  return (
    (overlay.game_time ?? 0) >= 3 &&
    trinketKnown(overlay, roster) &&
    overlay.trinket_ready === true &&
    (count === undefined || count === null || count > 0)
  );
}

export interface MapParts {
  aramTimers: boolean;
  riftTimers: boolean;
  route: boolean;
}

export function mapParts(
  snapshot: Pick<LiveGameSnapshot, "overlay" | "roster">,
  prefs: OverlayPrefs,
  hudRole: LaneName | null,
): MapParts {
  const mode = modeOf(snapshot);
  const aram = isAramMode(mode);
  const classic = isRiftMode(mode);
  const position = (localPlayer(snapshot.roster)?.position ?? "").trim().toUpperCase();
  const jungler = position === "JUNGLE" || hudRole === "Jungle";
  const clock = snapshot.overlay.game_time ?? 0;
  return {
    aramTimers: prefs.aramTimers && aram,
    riftTimers: prefs.minimapTimers && classic,
    route: prefs.junglePath && classic && jungler && clock < 600,
  };
}

export interface ShowInput {
  zone: OverlayZone;
  snapshot: LiveGameSnapshot;
  prefs: OverlayPrefs;
  hudRole: LaneName | null;
  phase: string | null;
  keyHeld: boolean;
}

/** All four ability levels known and their sum below the level (and below 18). */
export function skillPointFree(overlay: LiveOverlayState | null): boolean {
  if (!overlay || !isRunning(overlay) || (overlay.game_time ?? 0) < 3) return false;
  const level = overlay.level;
  if (typeof level !== "number" || level < 1 || level > 18) return false;
  const levels = [overlay.q_level, overlay.w_level, overlay.e_level, overlay.r_level];
  if (!levels.every((value): value is number => typeof value === "number")) return false;
  const sum = levels.reduce((total, value) => total + value, 0);
  return sum < level && sum < 18;
}

export function shouldShow({ zone, snapshot, prefs, hudRole, phase, keyHeld }: ShowInput): boolean {
  const { overlay } = snapshot;
  if (!isRunning(overlay) || !moduleOn(zone, prefs)) return false;
  switch (zone) {
    case "skill":
      return phase === "InProgress" && skillPointFree(overlay);
    case "tab":
      return keyHeld;
    case "map": {
      const parts = mapParts(snapshot, prefs, hudRole);
      return parts.aramTimers || parts.riftTimers || parts.route;
    }
    case "ward":
      return wardReady(overlay, snapshot.roster, prefs);
    case "card":
      return prefs.cs || prefs.kda || (prefs.objectives && !isAramMode(modeOf(snapshot)));
  }
}

const known = (value: number | null | undefined) => typeof value === "number";

/** Whether the zone's content should be placed (before its own rendering is checked). */
export function zoneHasContent(input: ShowInput & { mapItems: number }): boolean {
  const { zone, snapshot, prefs, phase, keyHeld } = input;
  const { overlay } = snapshot;
  if (!isRunning(overlay) || !moduleOn(zone, prefs)) return false;
  switch (zone) {
    case "skill":
      return phase === "InProgress" && skillPointFree(overlay);
    case "ward":
      return wardReady(overlay, snapshot.roster, prefs);
    case "map":
      return input.mapItems > 0;
    case "tab":
      return prefs.itemValue && keyHeld;
    case "card":
      return (
        prefs.cs ||
        (prefs.kda && (known(overlay.kills) || known(overlay.deaths) || known(overlay.assists))) ||
        (prefs.objectives && !isAramMode(modeOf(snapshot)))
      );
  }
}
