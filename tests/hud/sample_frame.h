#pragma once
// A fixed frame with content for all seven panels, as a game of a given size shows them: the
// force-mode preview figures, a build step, objective timers with a spawn banner, a baron buff
// and relic rows. Every icon the panels ask for is put into the icon cache first (patterned, one
// hue per icon), so painting never starts the icon loader. The golden images and the painting
// benchmark draw from it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/icons/icon_cache.h"
#include "hud/model/hud_frame.h"
#include "hud/model/preview_values.h"
#include "hud/panels/panel_layout.h"
#include "hud/state/build_feed.h"
#include "util/pixel_round.h"

namespace lv::hud::samples {

inline constexpr const char* VERSION = "16.1.1";

// The hud_scale and ui_scale the model gives a game `height` pixels high, and the Tab's rows.
inline HudFrame sample_frame(std::int32_t width, std::int32_t height) {
  HudFrame f;
  f.visible = true;
  f.hud_scale = held_scale(0.8 * height / 1440.0, 0.74, 2.0);
  f.ui_scale = height / 1080.0;
  f.game_rect = {0, 0, width, height};
  f.champion = "Jinx";
  f.champion_key = "Jinx";
  f.data_version = VERSION;
  f.data_version_2 = VERSION;
  f.level = preview::LEVEL;
  f.game_time = preview::CS_GAME_TIME;

  f.show_cs = true;
  f.show_kda = true;
  f.cs = preview::CS;
  f.cs_per_min = preview::CS * 60.0 / preview::CS_GAME_TIME;
  f.cs_history.assign(preview::CS_HISTORY.begin(), preview::CS_HISTORY.end());
  f.lane.cs_diff = preview::CS_DIFF;
  f.lane.kills = preview::KILLS;
  f.lane.deaths = preview::DEATHS;
  f.lane.assists = preview::ASSISTS;
  f.win_prob_known = 1;
  f.win_prob = 58;
  f.win_reasons = {"Gold lead +1.4k"};
  f.lane.item_ids.assign(preview::ITEM_IDS.begin(), preview::ITEM_IDS.end());
  f.route_text = std::string(preview::ROUTE_TEXT);

  f.skill_text = "W";
  f.skill_ranks = {preview::Q_RANK, preview::W_RANK, preview::E_RANK, preview::R_RANK};
  f.ward_visible = true;
  f.ward_charges = preview::WARD_CHARGES;
  f.ward_max_charges = 2;
  f.ward_recharge_secs = preview::WARD_RECHARGE_SECS;

  f.tab_visible = true;
  f.tab_rect = {0, round_pixel(0.2225 * height), width, round_pixel(0.4245 * height)};
  f.tab_totals_y = round_pixel(0.0295 * height);
  f.tab_first_row_y = round_pixel(0.105 * height);
  f.tab_row_pitch = round_pixel(0.0704 * height);
  f.tab_totals_known = true;
  f.tab_left_gold = preview::ORDER_GOLD;
  f.tab_right_gold = preview::CHAOS_GOLD;
  f.tab_row_diff = preview::TAB_ROW_DIFF;
  f.tab_row_known = {true, true, true, true, true};
  f.tab_left_is_blue = true;

  f.map_visible = true;
  const double now = *f.game_time;
  f.timer_rows = {
      {now + 20, "dragon_infernal", "\nSIRADAKI: INFERNAL", "0:20", false, false, true, ObjectiveKind::Dragon},
      {now - 5, "baron", "BARON", "HAZIR", true, false, true, ObjectiveKind::Baron},
      {std::nullopt, "grub", "GRUBS", "1:12", false, false, false, ObjectiveKind::Void},
      {std::nullopt, "inhibitor", "INHIB ORTA", "3:41", false, true, false, ObjectiveKind::Inhib},
  };
  f.ally_dragons = 2;
  f.enemy_dragons = 1;
  f.dragon_initials = "IO";
  f.buff_timers = {{"BARON", {"Jinx", "Thresh", "Ahri"}, 125.2, 4, false}, {"ELDER", {"Darius"}, 48.0, 1, true}};
  f.relic_rows = {{"Attack Damage", false, true}, {"Ability Haste", false, false}, {"Jeweled Gauntlet", true, false}};
  return f;
}

// The build the bench's next-item card shows (a process-wide store: reset it after use).
inline void store_sample_build() {
  (void)store_hud_build({{3031, "Infinity Edge"}, {3094, "Rapid Firecannon"}}, "Crit", true, BuildSource::Lumenvault);
}

// A size x size icon: its hue fading in towards the lower right, a darker ring at the edge.
inline std::shared_ptr<const DecodedIcon> sample_icon(std::uint32_t size, std::array<std::uint8_t, 3> hue) {
  auto icon = std::make_shared<DecodedIcon>();
  icon->width = icon->height = size;
  icon->pixels.resize(static_cast<std::size_t>(size) * size * 4);
  for (std::uint32_t y = 0; y < size; ++y) {
    for (std::uint32_t x = 0; x < size; ++x) {
      const bool edge = x < 3 || y < 3 || x + 3 >= size || y + 3 >= size;
      const std::uint32_t fade = 96 + 159 * (x + y) / (2 * (size - 1));
      std::uint8_t* p = &icon->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(hue[c] * (edge ? 64 : fade) / 255);
      p[3] = 255;
    }
  }
  return icon;
}

// Every icon the sample frame's panels draw, stored under VERSION; Jinx's spell keys are known.
inline void fill_sample_icons() {
  const std::vector<std::pair<std::string, std::array<std::uint8_t, 3>>> icons = {
      {"champ~Jinx", {230, 90, 170}},     {"champ~Thresh", {60, 200, 120}},
      {"champ~Ahri", {240, 200, 220}},    {"champ~Darius", {200, 60, 50}},
      {"JinxQ", {40, 120, 220}},          {"JinxW", {90, 200, 240}},
      {"JinxE", {240, 140, 40}},          {"JinxR", {220, 40, 60}},
      {"item~3031", {230, 190, 70}},      {"obj~dragon_infernal", {240, 90, 30}},
      {"obj~baron", {150, 90, 220}},      {"obj~grub", {120, 60, 200}},
      {"obj~inhibitor", {200, 200, 210}},
  };
  if (auto spells = CHAMPION_SPELL_ICONS().lock()) (**spells)["Jinx"] = {"JinxQ", "JinxW", "JinxE", "JinxR"};
  if (auto cache = ICON_CACHE().lock()) {
    for (const auto& [key, hue] : icons) {
      auto icon = sample_icon(64, hue);
      (*cache)->pixel_bytes += icon->pixels.size();
      (*cache)->entries[std::string(VERSION) + "/" + key] = IconCacheEntry{std::move(icon), ++(*cache)->clock};
    }
  }
}

// Forgets the icons and spell keys fill_sample_icons stored.
inline void clear_sample_icons() {
  if (auto cache = ICON_CACHE().lock()) **cache = IconCache{};
  if (auto spells = CHAMPION_SPELL_ICONS().lock()) (*spells)->clear();
  if (auto complete = CHAMPION_ICONS_COMPLETE().lock()) (*complete)->reset();
}

}  // namespace lv::hud::samples
