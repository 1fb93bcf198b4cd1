#pragma once
// Results keep the key order their records give, so the command surface speaks ordered JSON.
#include <nlohmann/json.hpp>

namespace lv {
using Json = nlohmann::ordered_json;
}
