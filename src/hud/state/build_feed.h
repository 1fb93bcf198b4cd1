#pragma once
// The next-item build the web interface pushes while a match runs (HUD_BUILD) and the items each
// item builds into (HUD_UPGRADES), with the questions the HUD model asks of them every tick. The
// held item ids are the local player's items as the live roster reader lists them (one id per
// unit held), never expanded again here.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hud/commands/hud_payloads.h"
#include "util/locked.h"
#include "util/result.h"

namespace lv::hud {

enum class BuildSource : std::uint8_t { Lumenvault = 0, Client = 1 };

struct HudBuild {
  std::vector<NativeHudBuildStep> steps;  // purchase order, ids above 0 only
  std::string path_label;                 // trimmed, no control characters, at most 48 characters
  bool adapted = false;
  std::optional<BuildSource> source;
};

// Item id -> the ids it upgrades into: holding one of them counts as holding the key item.
using ItemUpgrades = std::map<std::int64_t, std::vector<std::int64_t>>;

Locked<HudBuild>& HUD_BUILD();
Locked<ItemUpgrades>& HUD_UPGRADES();

inline constexpr std::size_t PATH_LABEL_MAX_CHARACTERS = 48;

// Trimmed of white space, code points below 32 and from 127 to 159 removed, cut to 48 code
// points (never inside a UTF-8 sequence).
std::string clean_path_label(std::string_view label);
// The trimmed text "lumenvault" or "client"; anything else is none.
std::optional<BuildSource> build_source_from_text(const std::optional<std::string>& text);
std::string_view build_source_name(BuildSource source);

// Replace the store whole; a poisoned lock keeps the old contents and answers an error.
Status store_hud_build(std::vector<NativeHudBuildStep> steps, std::string path_label, bool adapted,
                       std::optional<BuildSource> source);
Status store_hud_upgrades(const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>>& pairs);

// True when the step's item is held, or one of the items it upgrades into (a poisoned upgrades
// lock counts as no upgrades).
bool item_step_owned(std::int64_t step_id, std::span<const std::int64_t> held);
// True when items are held and some build step is not owned yet; false without items, without
// steps, or when the build cannot be read.
bool build_step_missing(std::span<const std::int64_t> held);

struct NextBuildStep {
  std::string name;
  std::int64_t id = 0;
  std::string path_label;
  bool adapted = false;
  std::optional<BuildSource> source;
  bool operator==(const NextBuildStep&) const = default;
};
// The first build step not owned yet; none without items, when all are owned, or when the build
// cannot be read.
std::optional<NextBuildStep> next_build_step(std::span<const std::int64_t> held);

struct BuildPush {
  std::vector<NativeHudBuildStep> steps;
  std::optional<std::vector<NativeHudBuildStep>> names;  // accepted, not shown
  std::optional<std::vector<NativeHudUpgrade>> upgrades;
  std::optional<std::string> path_label;
  std::optional<bool> adapted;
  std::optional<std::string> source;
};
// Body of set_native_hud_build: the upgrades map is replaced only when upgrades are sent.
Status set_native_hud_build(const BuildPush& push);

}  // namespace lv::hud
