/*
 * Holds the fixed list of commands and looks names up in it. The list is built at compile time and
 * stays unchanged, so lookups need no lock, and the pointers and the span handed out stay valid
 * for the life of the process. CommandRegistry::add accepts a body only for a name listed here
 * with the same run kind, and CommandRegistry::find asks here again before it searches the bodies.
 * Adding a command therefore starts with a row in this table, followed by a registration that
 * agrees with it.
 */
#include "commands/command_table.h"

#include <array>

namespace lv::commands {
namespace {

// Bodies marked S share the one command thread, so a slow one delays the S commands queued behind
// it.
constexpr Run S = Run::sync;
// Bodies marked A run as coroutines on the runtime, and the dispatcher does not order them against
// each other or against S commands.
constexpr Run A = Run::async;

// The size is written out, so it has to grow with each new row: too many rows do not compile,
// while too few leave entries with an empty name, which find_command turns away by length. Names
// have to be unique, because the scan stops at the first match. The run column is compared with
// the registration; the arguments and owner columns are read by neither add nor dispatch_command,
// so changing their text does not change what a body reads.
constexpr std::array<CommandEntry, 77> TABLE{{
    // shell, self-test
    {"get_autostart", S, "app", "shell"},
    {"set_autostart", S, "app, enabled: bool", "shell"},
    {"open_external_url", S, "url: text", "shell"},
    {"is_scoreboard_key_held", S, "", "shell"},
    {"log_hud_metrics", S, "payload: text", "shell"},
    {"release_smoke_enabled", S, "", "smoke"},
    {"release_smoke_report", S, "window, app, surface: text, snapshot: ReleaseSmokeSnapshot", "smoke"},
    // League client link
    {"ban_champion", A, "championId: i64", "lcu"},
    {"get_champ_select_status", A, "", "lcu"},
    {"get_current_ranked_stats", A, "", "lcu"},
    {"get_current_summoner", A, "", "lcu"},
    {"get_gameflow_phase", A, "", "lcu"},
    {"get_gameflow_session", A, "", "lcu"},
    {"get_hud_settings", A, "", "lcu"},
    {"get_own_match_history", A, "count: opt u32", "lcu"},
    {"get_owned_skins", A, "", "lcu"},
    {"get_owned_skins_detailed", A, "", "lcu"},
    {"get_region_locale", A, "", "lcu"},
    {"get_skin_collection", A, "", "lcu"},
    {"get_ward_skin_collection", A, "", "lcu"},
    {"hover_ban", A, "championId: i64", "lcu"},
    {"hover_champion", A, "championId: i64", "lcu"},
    {"import_item_set", A, "set: ItemSetPayload", "lcu"},
    {"import_rune_page", A, "page: RunePagePayload", "lcu"},
    {"import_summoner_spells", A, "spell1Id: i64, spell2Id: i64, modeKey: text, targetMapId: i64", "lcu"},
    {"read_client_item_set", A, "championKey: i64, modeKey: text, targetMapId: i64", "lcu"},
    {"resolve_summoner_names", A, "ids: list of i64", "lcu"},
    // live game data and native HUD
    {"get_live_game_roster", A, "", "live"},
    {"get_live_hud_data", A, "", "live"},
    {"get_live_overlay_data", A, "", "live"},
    {"get_native_hud_compatibility", S, "", "hud"},
    {"get_native_hud_layout", S, "", "hud"},
    {"native_hud_enabled", S, "", "hud"},
    {"set_native_hud_build", S,
     "steps: list of NativeHudBuildStep, names: opt list of NativeHudBuildStep, upgrades: opt list of "
     "NativeHudUpgrade, pathLabel: opt text, adapted: opt bool, source: opt text",
     "hud"},
    {"set_native_hud_calibrate", S, "on: bool", "hud"},
    {"set_native_hud_cs_baseline", S, "mean: opt number, noise: opt number", "hud"},
    {"set_native_hud_fixed", S, "on: bool", "hud"},
    {"set_native_hud_force", S, "on: bool", "hud"},
    {"set_native_hud_layout", S, "layout: NativeHudLayoutPayload", "hud"},
    {"set_native_hud_modules", S, "modules: NativeHudModulesPayload", "hud"},
    {"set_native_hud_relics", S, "rows: list of NativeHudRelicRow", "hud"},
    {"set_native_hud_route", S, "steps: list of NativeHudRouteStep", "hud"},
    // companion windows and overlays
    {"close_draft_window", A, "app", "windows"},
    {"close_loading_window", A, "app", "windows"},
    {"close_overlay", A, "app, label: opt text", "windows"},
    {"hud_overlays_enabled", A, "", "windows"},
    {"is_draft_window_open", A, "app", "windows"},
    {"open_draft_window", A, "app", "windows"},
    {"open_loading_window", A, "app", "windows"},
    {"open_meta_window", A, "app", "windows"},
    {"open_overlay", A, "app, label: opt text", "windows"},
    {"open_patch_notes_window", A, "app, url: text, title: opt text", "windows"},
    {"open_relic_window", A, "app", "windows"},
    {"open_skins_window", A, "app", "windows"},
    {"position_overlay", A,
     "app, corner: text, label: opt text, width: opt number, height: opt number, dx: opt number, dy: opt number",
     "windows"},
    {"set_overlay_shown", A, "app, shown: bool, label: opt text", "windows"},
    // local data stores
    {"archive_append", S, "name: text, text: text, ticket: opt ArchiveTicket", "store"},
    {"archive_begin", A, "", "store"},
    {"archive_clear_all", S, "", "store"},
    {"archive_read", S, "name: text", "store"},
    {"archive_read_chunk", A, "name: text, offset: u64, maxBytes: u64", "store"},
    {"archive_release", S, "ticket: opt ArchiveTicket", "store"},
    {"archive_remove", S, "name: text, ticket: opt ArchiveTicket", "store"},
    {"archive_stat", S, "name: text", "store"},
    {"archive_transaction", S, "writes: list of ArchiveWriteEntry, ticket: opt ArchiveTicket", "store"},
    {"archive_write", S, "name: text, text: text, ticket: opt ArchiveTicket", "store"},
    {"ddragon_cache_clear", S, "", "store"},
    {"ddragon_cache_read", S, "name: text", "store"},
    {"ddragon_cache_stat", S, "name: text", "store"},
    {"ddragon_cache_write", S, "name: text, text: text", "store"},
    {"ddragon_refresh_release", S, "owner: text", "store"},
    {"ddragon_refresh_try_acquire", S, "owner: text, ttlMs: u64", "store"},
    {"marks_read", S, "", "store"},
    {"marks_stat", S, "", "store"},
    {"marks_write", S, "contents: text", "store"},
    // Discord presence
    {"clear_discord_presence", S, "", "discord"},
    {"update_discord_presence", S,
     "state: text, details: text, smallIcon: opt text, largeImage: opt text, startUnix: opt u64", "discord"},
}};

}  // namespace

// The span covers the static table itself, without a copy, in row order.
std::span<const CommandEntry> command_table() { return TABLE; }

// Returns the table's own row, or null for an unknown name. The bounds come from the shortest
// name, hover_ban with 9 bytes, and the longest, get_native_hud_compatibility with 28. A new name
// outside them stays unfindable until the bounds are widened.
const CommandEntry* find_command(std::string_view name) {
  // Every name is 9 to 28 bytes long; anything else cannot match.
  if (name.size() < 9 || name.size() > 28) return nullptr;
  // Whole names are compared byte by byte, so Marks_read does not match marks_read.
  for (const auto& entry : TABLE) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace lv::commands
