#pragma once
// The snapshot's records as the live-data commands answer them: keys in field order, absent
// values and numbers that are not finite as null, lists always as arrays.
#include "commands/json.h"
#include "live/snapshot.h"

namespace lv::live {

Json to_json(const LiveOverlayState& overlay);
Json to_json(const LivePlayer& player);
Json to_json(const LiveRoster& roster);
Json to_json(const ObjectiveEvent& event);
Json to_json(const LiveGameSnapshot& snapshot);

}  // namespace lv::live
