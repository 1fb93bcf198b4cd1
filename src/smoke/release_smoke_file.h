#pragma once
// The one writer of the self-test's JSON files in the test root.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/json.h"
#include "util/result.h"

namespace lv::smoke {

// Two blanks per level, keys in byte order at every level, no line end after the last bracket.
Result<std::string> encode_release_smoke_json(const Json& value);

// name + ".tmp-" + process id + "-" + sequence: unique within the process, in the test root.
std::string release_smoke_temp_name(std::string_view file_name, long process_id, std::uint64_t sequence);

// Writes `value` to `file_name` in the test root through a temporary file renamed onto it. With
// `overwrite` false an existing target is an error and stays untouched.
Status write_release_smoke_file(std::string_view file_name, const Json& value, bool overwrite);

// boot.json: written once by the setup step; outside the self-test mode it does nothing.
Status write_release_smoke_boot_marker(std::string_view version, const std::vector<std::string>& window_labels);

}  // namespace lv::smoke
