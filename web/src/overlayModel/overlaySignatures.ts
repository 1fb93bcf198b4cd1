// Short texts that change only when what a zone shows or decides could change, so a live round
// with nothing new neither re-renders nor places the window.
import type { GameHudSettings, LiveOverlayState, LiveRoster, ObjectiveEvent } from "../api/fallbacks";

const orNull = <T>(value: T | undefined): T | null => (value === undefined ? null : value);

export function overlaySignature(overlay: LiveOverlayState): string {
  const clock = typeof overlay.game_time === "number" ? Math.floor(overlay.game_time) : null;
  return JSON.stringify([
    overlay.in_game,
    orNull(overlay.game_mode),
    overlay.champion,
    orNull(overlay.champion_key),
    overlay.level,
    overlay.cs,
    overlay.kills,
    overlay.deaths,
    overlay.assists,
    clock,
    orNull(overlay.map_number),
    overlay.q_level,
    overlay.w_level,
    overlay.e_level,
    overlay.r_level,
    orNull(overlay.trinket_item_id),
    orNull(overlay.trinket_count),
    orNull(overlay.trinket_ready),
    orNull(overlay.map_terrain),
  ]);
}

export function rosterSignature(roster: LiveRoster): string {
  return JSON.stringify([
    roster.in_game,
    orNull(roster.game_mode),
    roster.players.map((player) => [
      player.champion,
      orNull(player.champion_key),
      player.team,
      player.position,
      player.is_local,
      orNull(player.cs),
      orNull(player.level),
      orNull(player.kills),
      player.item_ids ?? [],
    ]),
  ]);
}

export function objectivesSignature(events: readonly ObjectiveEvent[]): string {
  return JSON.stringify(
    events.map((event) => [
      event.kind,
      orNull(event.subtype),
      orNull(event.team),
      Math.round(event.game_time * 10) / 10,
    ]),
  );
}

export function hudSettingsSignature(settings: GameHudSettings): string {
  return JSON.stringify([
    settings.available,
    settings.global_scale,
    settings.minimap_scale,
    settings.flip_minimap,
    settings.mirrored_scoreboard,
    settings.relative_team_colors,
    settings.window_mode,
  ]);
}
