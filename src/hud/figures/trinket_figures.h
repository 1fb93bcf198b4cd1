#pragma once
// The ward pill's figures: the Warding Totem's charges, the time to its next charge and a flash
// when a charge came back.
#include <cstdint>
#include <optional>

#include "live/snapshot.h"

namespace lv::hud {

inline constexpr std::int64_t WARDING_TOTEM_ID = 3340;

// What the totem did across ticks. A recharge cycle starts when a charge is spent from full or a
// charge comes back, and ends when the totem is full again.
struct TrinketTracker {
  bool known = false;
  std::int64_t last_count = 0;
  bool gained = false;
  double gained_at = 0.0;
  bool counting = false;
  double cycle_start = 0.0;
  bool operator==(const TrinketTracker&) const = default;
};

struct TrinketFigures {
  std::optional<std::int64_t> ward_charges;
  // Whole seconds to the next charge.
  std::optional<std::int64_t> ward_recharge_secs;
  std::uint64_t ward_max_charges = 2;
  bool ward_flash = false;
  bool ward_flash_2 = false;
  // The totem was read this tick (the ward pill is placed only then, or in a preview).
  bool trinket_read = false;
  bool operator==(const TrinketFigures&) const = default;
};

// Steps the tracker; in force mode without a totem reading the sample charge and time stand in.
TrinketFigures trinket_figures(const live::LiveGameSnapshot& snapshot, bool force, TrinketTracker& tracker);

}  // namespace lv::hud
