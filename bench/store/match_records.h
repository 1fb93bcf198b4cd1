#pragma once
// A stand-in match archive for the chunk-read benchmarks.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace lv::bench {

// At least `bytes` of match records of about 1 KB with some non-ASCII names, like the real
// archive: each record its own, drawn from a fixed seed, so that they compress about as much as
// real ones (four to five times at the fastest deflate level) and not as copies of each other.
inline void write_match_records(const std::filesystem::path& path, std::uint64_t bytes) {
  static const char* const champions[] = {"Kai'Sa", "Ahri", "Lee Sin", "Thresh", "Jinx", "Ornn", "Viego", "Lux"};
  static const char* const events[] = {"kill", "death", "assist", "ward", "item", "level"};
  std::uint32_t state = 2024;
  const auto next = [&state](std::uint32_t below) {
    state = state * 1'664'525u + 1'013'904'223u;
    return (state >> 8) % below;
  };
  std::ofstream out(path, std::ios::binary);
  for (std::uint64_t written = 0, n = 0; written < bytes; ++n) {
    std::string record = "{\"owner\":\"puuid-0000\",\"matchId\":\"EUW1_" + std::to_string(7'000'000'000 + n * 37) +
                         "\",\"champion\":\"" + champions[next(8)] + "\",";
    record += "\"summoner\":\"J\xC3\xB6rmungandr \xE2\x98\x85\",\"items\":[";
    for (int i = 0; i < 60; ++i) record += std::to_string(3000 + next(40) * 7) + ",";
    record += "0],\"timeline\":[";
    for (int i = 0; i < 20; ++i) {
      record += "{\"t\":" + std::to_string(next(1'800'000)) + ",\"e\":\"" + events[next(6)] + "\"},";
    }
    record += "{}]}\n";
    out << record;
    written += record.size();
  }
}

}  // namespace lv::bench
