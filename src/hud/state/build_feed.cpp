/*
 * Keeps the pushed item build and the upgrade map behind two separate locks and answers which
 * build step the held items still lack. A push is filtered and cleaned before it is stored. A
 * query copies what it needs from the build, releases that lock and only then looks up upgrades,
 * so the code here does not hold both locks at once. With a poisoned lock the stores answer an
 * error, while the queries fall back to false or none.
 */
#include "hud/state/build_feed.h"

#include <algorithm>

#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::hud {
namespace {

constexpr const char* POISONED_BUILD = "the HUD build is unavailable (a holder of its lock failed)";
constexpr const char* POISONED_UPGRADES = "the HUD item upgrades are unavailable (a holder of their lock failed)";

// Bytes of the UTF-8 sequence that starts at `lead`; a stray byte counts alone.
std::size_t sequence_length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  // Bytes from F8 up also end here and count as one, since no UTF-8 sequence begins with them.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// C0 controls, DEL and the C1 controls (U+0080..U+009F, encoded C2 80..C2 9F).
bool control_character(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
  // Only the upper end of the second byte is tested, because in valid text it is at least 80. C2
  // 85 (U+0085) is a control, C2 A0 (the no-break space) is not.
  return sequence.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

bool held_contains(std::span<const std::int64_t> held, std::int64_t id) {
  return std::find(held.begin(), held.end(), id) != held.end();
}

}  // namespace

Locked<HudBuild>& HUD_BUILD() {
  static Locked<HudBuild> build;
  return build;
}

Locked<ItemUpgrades>& HUD_UPGRADES() {
  static Locked<ItemUpgrades> upgrades;
  return upgrades;
}

std::string clean_path_label(std::string_view label) {
  const std::string_view trimmed = utf8::trim_white_space(label);
  std::string out;
  std::size_t kept = 0;
  for (std::size_t at = 0; at < trimmed.size() && kept < PATH_LABEL_MAX_CHARACTERS;) {
    // A sequence cut off by the end of the text is shortened to the bytes that are there, so the
    // position never passes the end.
    const std::size_t length =
        std::min(sequence_length(static_cast<unsigned char>(trimmed[at])), trimmed.size() - at);
    const std::string_view sequence = trimmed.substr(at, length);
    at += length;
    // A dropped control does not use up the limit: 48 letters with a tab among them all stay.
    if (control_character(sequence)) continue;
    out.append(sequence);
    ++kept;
  }
  return out;
}

std::optional<BuildSource> build_source_from_text(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view trimmed = utf8::trim_white_space(*text);
  if (trimmed == "lumenvault") return BuildSource::Lumenvault;
  if (trimmed == "client") return BuildSource::Client;
  return std::nullopt;
}

std::string_view build_source_name(BuildSource source) {
  return source == BuildSource::Lumenvault ? "Lumenvault" : "Client";
}

Status store_hud_build(std::vector<NativeHudBuildStep> steps, std::string path_label, bool adapted,
                       std::optional<BuildSource> source) {
  auto guard = HUD_BUILD().lock();
  if (!guard) return fail(POISONED_BUILD);
  **guard = HudBuild{std::move(steps), std::move(path_label), adapted, source};
  return {};
}

Status store_hud_upgrades(const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>>& pairs) {
  auto guard = HUD_UPGRADES().lock();
  if (!guard) return fail(POISONED_UPGRADES);
  ItemUpgrades& upgrades = **guard;
  upgrades.clear();
  // When an id occurs twice the later entry wins: 5 into {6} followed by 5 into {7} leaves only
  // {7}.
  for (const auto& [id, into] : pairs) upgrades.insert_or_assign(id, into);
  return {};
}

// Looks first for the item itself, which needs no lock, then one level into the upgrades. The map
// is not followed further: with 1 into {2} and 2 into {3}, holding 3 does not make step 1 owned
// unless 3 is also listed under 1.
bool item_step_owned(std::int64_t step_id, std::span<const std::int64_t> held) {
  if (held_contains(held, step_id)) return true;
  auto guard = HUD_UPGRADES().lock();
  if (!guard) return false;
  const auto found = (*guard)->find(step_id);
  if (found == (*guard)->end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](std::int64_t into) { return held_contains(held, into); });
}

bool build_step_missing(std::span<const std::int64_t> held) {
  if (held.empty()) return false;
  std::vector<std::int64_t> ids;
  {
    auto guard = HUD_BUILD().lock();
    if (!guard) return false;
    for (const auto& step : (*guard)->steps) ids.push_back(step.id);
  }
  // The build lock is released before item_step_owned takes the upgrades lock.
  return std::any_of(ids.begin(), ids.end(), [&](std::int64_t id) { return !item_step_owned(id, held); });
}

std::optional<NextBuildStep> next_build_step(std::span<const std::int64_t> held) {
  HudBuild build;
  {
    auto guard = HUD_BUILD().lock();
    if (!guard) return std::nullopt;
    // The whole build is copied so that the lock is free before item_step_owned takes the other
    // one; the copy also lets the name and label be moved into the answer.
    build = **guard;
  }
  if (held.empty()) return std::nullopt;
  for (auto& step : build.steps) {
    // The first gap wins even when later steps are owned: with steps 10, 20, 30 and no upgrades,
    // holding 10 and 30 answers 20.
    if (item_step_owned(step.id, held)) continue;
    return NextBuildStep{std::move(step.name), step.id, std::move(build.path_label), build.adapted, build.source};
  }
  return std::nullopt;
}

Status set_native_hud_build(const BuildPush& push) {
  // Checked first so that a refused push changes neither store.
  if (push.upgrades && HUD_UPGRADES().poisoned()) return fail(POISONED_UPGRADES);
  std::vector<NativeHudBuildStep> steps;
  std::copy_if(push.steps.begin(), push.steps.end(), std::back_inserter(steps),
               [](const NativeHudBuildStep& step) { return step.id > 0; });
  // Fields left out of the push do not keep their earlier values: the label becomes empty, adapted
  // false and the source none.
  if (auto stored = store_hud_build(std::move(steps), clean_path_label(push.path_label.value_or("")),
                                    push.adapted.value_or(false), build_source_from_text(push.source));
      !stored)
    return stored;
  // A list that is sent but empty passes this test and clears the map.
  if (!push.upgrades) return {};
  std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> pairs;
  for (const auto& upgrade : *push.upgrades) {
    // An entry without targets could not make any step owned, so it is left out.
    if (upgrade.id > 0 && !upgrade.into.empty()) pairs.emplace_back(upgrade.id, upgrade.into);
  }
  return store_hud_upgrades(pairs);
}

}  // namespace lv::hud
