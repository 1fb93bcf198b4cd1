#pragma once
// The filled account of the web tests (one JSON document, web/test/fixtures/filledAccount.json)
// served by the fake client as a played account's client would: the summoner with its Riot ID,
// ranked standing, champion mastery, owned champions, skins with their rarities, ward skins and
// the recent match history.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "fakes/lcu/fake_league_client.h"

namespace lv::fakes {

using FilledAccountDocument = nlohmann::ordered_json;

// Where the build found the document.
std::filesystem::path filled_account_path();
// The document, or none when it is missing or not a JSON object.
std::optional<FilledAccountDocument> read_filled_account(const std::filesystem::path& path = filled_account_path());

// Paths the account's answers live under, for tests that check them.
std::string filled_skins_minimal_path(const FilledAccountDocument& account);
std::string filled_ward_skins_path(const FilledAccountDocument& account);

// Scripts every answer of the account on `client`.
void serve_filled_account(FakeLeagueClient& client, const FilledAccountDocument& account);

}  // namespace lv::fakes
