#pragma once
// A stand-in match archive for the chunk-read benchmarks.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace lv::bench {

// At least `bytes` of match records of about 1.5 KB with some non-ASCII names, like the real
// archive.
inline void write_match_records(const std::filesystem::path& path, std::uint64_t bytes) {
  std::string record = "{\"owner\":\"puuid-0000\",\"matchId\":\"EUW1_0000000000\",\"champion\":\"Kai'Sa\",";
  record += "\"summoner\":\"J\xC3\xB6rmungandr \xE2\x98\x85\",\"items\":[";
  for (int i = 0; i < 120; ++i) record += std::to_string(3000 + i) + ",";
  record += "0],\"timeline\":\"" + std::string(800, 't') + "\"}\n";
  std::ofstream out(path, std::ios::binary);
  for (std::uint64_t written = 0; written < bytes; written += record.size()) out << record;
}

}  // namespace lv::bench
