#pragma once
// A self-test snapshot the verdict accepts: the test of the verdict and the tool that reports it
// through the real shell start from the same one.
#include "commands/json.h"

namespace lv::testing_support {

inline Json valid_release_smoke_snapshot() {
  Json top_n = Json::array();
  for (const char* champion : {"jinx", "kaisa", "ashe", "ezreal", "varus"}) {
    top_n.push_back({{"champion", champion},
                     {"score", 71.5},
                     {"breakdown", {{"meta", 3}}},
                     {"draftImpact", Json::object()},
                     {"dataSource", "community"}});
  }
  return {
      {"schema", 1},
      {"draft", {{"fingerprint", "26.13|jinx"}, {"selectedChampion", "jinx"}, {"sessionId", "id:f1ab"}}},
      {"synergy",
       {{"rolePairCount", 2},
        {"rows", Json::array({{{"key", "ADC|Support"}}, {{"key", "Jungle|Mid"}}})},
        {"matches", 3},
        {"scannedMatches", 4},
        {"poolWinRate", 0.5},
        {"scales", Json::array({{{"key", "ADC|Support"}, {"mean", 0.5}, {"std", 0.1}}})}}},
      {"topN", top_n},
      {"loadout", "runes:8005|items:3031"},
      {"checklist",
       {{"sessionId", "id:f1ab"},
        {"champion", "jinx"},
        {"runes", true},
        {"items", false},
        {"spells", false},
        {"hover", true},
        {"stale", false},
        {"sourceFingerprint", nullptr}}},
  };
}

}  // namespace lv::testing_support
