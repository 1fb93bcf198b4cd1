/*
 * Checks the context that generate_app_context builds from an asset table, then the version parser
 * and the settings it draws on. The context tests each build a fresh context through make_context
 * and compare it with literals or with what the settings functions return, so a changed constant
 * must be changed here too. The version tests parse text first and then compare the parsed values.
 * The settings tests change process-wide environment variables, so they clear them before reading
 * the built-in values and clear them again at the end.
 */
#include "config/application_context.h"

#include <gtest/gtest.h>

#include "config/asset_server.h"
#include "config/settings.h"
#include "util/env.h"

namespace lv::config {
namespace {

// Uses EXPECT_TRUE because the ASSERT macros return nothing and so cannot stand in a function that
// returns a value. The table is moved through, so a caller that passes a named table gives it up.
ApplicationContext make_context(AssetTable assets = {}) {
  auto made = generate_app_context(std::move(assets));
  EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error());
  return std::move(made).value();
}

TEST(ApplicationContext, Identity) {
  const auto context = make_context();
  EXPECT_EQ(context.config.identifier, "com.quindel.lumenvault");
  EXPECT_EQ(context.config.product_name, "Lumenvault");
  EXPECT_EQ(context.config.version, "0.1.160");
  // The two empty strings match a version text that has neither a pre-release nor a build part.
  EXPECT_EQ(context.version, (SemanticVersion{0, 1, 160, "", ""}));
  EXPECT_EQ(context.package.name, "Lumenvault");
  EXPECT_EQ(context.package.version, "0.1.160");
  EXPECT_EQ(context.package.package_name, "morvale-desktop");
  EXPECT_EQ(context.package.authors, "");
  EXPECT_EQ(context.package.description, "");
  EXPECT_EQ(context.config.build.frontend_dist, "../../web/dist");
  EXPECT_EQ(context.config.build.dev_server.port, 3000);
}

TEST(ApplicationContext, MainWindow) {
  const auto context = make_context();
  // Stops the test here if there is no window, since front() on an empty vector is undefined.
  ASSERT_EQ(context.config.windows.size(), 1u);
  const auto& window = context.config.windows.front();
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.url, "index.html");  // no view query: the main frame
  EXPECT_EQ(window.title, "Lumenvault");
  EXPECT_EQ(window.width, 1440);
  EXPECT_EQ(window.height, 900);
  EXPECT_EQ(window.min_width, 1100);
  EXPECT_EQ(window.min_height, 720);
  // Unset optionals are distinct from zero: no maximum width and no fixed position are configured.
  EXPECT_FALSE(window.max_width.has_value());
  EXPECT_FALSE(window.x.has_value());
  EXPECT_FALSE(window.y.has_value());
  EXPECT_FALSE(window.center);
  EXPECT_TRUE(window.resizable);
  EXPECT_TRUE(window.decorations);
  EXPECT_FALSE(window.transparent);
  EXPECT_FALSE(window.always_on_top);
}

TEST(ApplicationContext, IconsAndPolicy) {
  const auto context = make_context();
  EXPECT_EQ(context.config.bundle_icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                                    "icons/128x128@2x.png", "icons/icon.ico"}));
  const auto& icon = context.default_window_icon;
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  // 32 by 32 pixels at four bytes each is 4096. This has to be an ASSERT because the loop below
  // reads up to i + 3 without a bounds check.
  ASSERT_EQ(icon.rgba.size(), 4096u);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < icon.rgba.size(); i += 4) {
    // The fourth byte of each pixel is its alpha, so the icon must be fully opaque. The message
    // turns the byte offset back into a pixel index: offset 8 is pixel 2.
    EXPECT_EQ(icon.rgba[i + 3], 255) << "pixel " << i / 4;
    // Packs the three colour bytes into one number so the set can count distinct colours: 0x12,
    // 0x34, 0x56 become 0x123456. Alpha is left out, having been checked above.
    colours.insert(icon.rgba[i] << 16 | icon.rgba[i + 1] << 8 | icon.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 1u);  // a drawn mark, not a flat tile
  EXPECT_EQ(context.config.security.content_security_policy, content_security_policy());
}

TEST(ApplicationContext, UpdaterPluginConfiguration) {
  const auto context = make_context();
  ASSERT_EQ(context.config.plugins.size(), 1u);
  const auto& updater = context.config.plugins.at("updater");
  // Comparing the dumped text of ordered JSON makes key order count as well as content: endpoints,
  // pubkey, windows. The braces around the single endpoint string make a one-element array, while
  // the braces around a key and value pair make an object.
  EXPECT_EQ(updater.dump(), nlohmann::ordered_json({{"endpoints", {settings::update_endpoint()}},
                                                    {"pubkey", settings::updater_public_key()},
                                                    {"windows", {{"installMode", "passive"}}}})
                                .dump());
  const std::string endpoint = settings::update_endpoint();
  // rfind with position 0 can only match at the very start, so this is a prefix test that does not
  // scan the rest of the text.
  EXPECT_EQ(endpoint.rfind("https://", 0), 0u);
  // Compares the last 20 characters, the length of the suffix. The subtraction is unsigned, so it
  // relies on the endpoint being at least that long.
  EXPECT_EQ(endpoint.substr(endpoint.size() - std::string("/updates/latest.json").size()), "/updates/latest.json");
  EXPECT_EQ(endpoint.find('{'), std::string::npos);
}

TEST(ApplicationContext, AssetsAreMovedIn) {
  AssetTable table;
  table.entries.push_back(AssetEntry{"/index.html", "x"});
  table.script_hashes.push_back("'sha256-x'");
  const auto context = make_context(std::move(table));
  // The lookup is by exact path: "/index.html" is found, while its own prefix "/index.htm" is not.
  ASSERT_NE(context.assets.find("/index.html"), nullptr);
  EXPECT_EQ(context.assets.find("/index.htm"), nullptr);
  EXPECT_EQ(context.assets.script_hashes.size(), 1u);
}

struct VersionCase {
  std::string text;
  bool valid;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. The
// quotes keep the empty text visible in the output.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << "'" << c.text << "'" << (c.valid ? " valid" : " invalid"); }
class VersionParse : public ::testing::TestWithParam<VersionCase> {};
TEST_P(VersionParse, FollowsSemver) {
  EXPECT_EQ(parse_semantic_version(GetParam().text).ok(), GetParam().valid) << GetParam().text;
}
// The refused texts cover too few or too many parts, leading zeros ("01.1.1", and the numeric
// pre-release "01"), empty identifiers ("1.1.1-", "a..b"), a "v" prefix and a letter in a number.
// The last one has twenty nines, which is more than an unsigned 64-bit integer can hold, so
// overflow must fail and not wrap. In "1.0.0-alpha-1" the second hyphen is simply part of the
// identifier.
INSTANTIATE_TEST_SUITE_P(Texts, VersionParse,
                         ::testing::Values(VersionCase{"0.1.160", true}, VersionCase{"1.0.0-rc.1+build.5", true},
                                           VersionCase{"1.0.0-alpha-1", true}, VersionCase{"", false},
                                           VersionCase{"0.1", false}, VersionCase{"0.1.160.1", false},
                                           VersionCase{"01.1.1", false}, VersionCase{"1.1.1-01", false},
                                           VersionCase{"1.1.1-", false}, VersionCase{"1.1.1+", false},
                                           VersionCase{"1.1.1-a..b", false}, VersionCase{"v1.1.1", false},
                                           VersionCase{"1.1.x", false},
                                           VersionCase{"99999999999999999999.0.0", false}));

TEST(VersionCompare, Precedence) {
  // Dereferences the result without a check, so pass it only texts that parse.
  const auto v = [](const char* text) { return *parse_semantic_version(text); };
  EXPECT_LT(compare_versions(v("0.1.160"), v("0.1.161")), 0);
  EXPECT_LT(compare_versions(v("0.1.160"), v("0.2.0")), 0);
  // Build metadata takes no part in precedence, so these two compare as equal.
  EXPECT_EQ(compare_versions(v("0.1.160"), v("0.1.160+x")), 0);
  EXPECT_LT(compare_versions(v("1.0.0-rc.1"), v("1.0.0")), 0);
  // Numeric identifiers compare as numbers: 2 is below 10, although as text "10" would sort before
  // "2".
  EXPECT_LT(compare_versions(v("1.0.0-2"), v("1.0.0-10")), 0);
  // When the shared identifiers are equal, the longer list ranks higher.
  EXPECT_LT(compare_versions(v("1.0.0-alpha"), v("1.0.0-alpha.1")), 0);
  EXPECT_LT(compare_versions(v("1.0.0-1"), v("1.0.0-alpha")), 0);
  EXPECT_GT(compare_versions(v("10.0.0"), v("9.9.9")), 0);
}

TEST(Settings, DefaultsAndLoopbackOverrides) {
  // Clears overrides inherited from the shell first, or the values saved below would not be the
  // built-in ones.
  env::unset("LUMENVAULT_UPDATE_ENDPOINT");
  env::unset("LUMENVAULT_STATIC_DATA_CDN");
  env::unset("LUMENVAULT_STATS_URL");
  env::unset("LUMENVAULT_COMMUNITY_MIRROR");
  env::unset("LUMENVAULT_CDN_CA_FILE");
  const std::string built_endpoint = settings::update_endpoint();
  const std::string built_cdn = settings::static_data_cdn();
  const std::string built_stats = settings::stats_service_url();
  EXPECT_EQ(built_cdn, settings::built_static_data_cdn());
  const std::string built_mirror = settings::community_asset_mirror();
  EXPECT_EQ(built_mirror, settings::built_community_asset_mirror());
  EXPECT_EQ(settings::cdn_ca_file(), "");
  EXPECT_EQ(settings::publisher_site_prefix(), "https://www.leagueoflegends.com/");
  EXPECT_EQ(settings::maker_site_prefix(), "https://lumenvault.app/");
  EXPECT_EQ(settings::updates_enabled(), !settings::updater_public_key().empty());
  EXPECT_EQ(settings::stats_service_configured(),
            !settings::stats_service_url().empty() && !settings::stats_service_token().empty());
  const std::string discord = settings::discord_application_id();
  // Needed beside the digit check, because an empty string also has no character outside the
  // digits.
  EXPECT_FALSE(discord.empty());
  EXPECT_EQ(discord.find_first_not_of("0123456789"), std::string::npos);

  // The settings functions are called again after each change and must return the new value, so
  // the environment cannot be read just once and kept.
  env::set("LUMENVAULT_UPDATE_ENDPOINT", "https://127.0.0.1:4443/updates/latest.json");
  env::set("LUMENVAULT_STATIC_DATA_CDN", "http://127.0.0.1:8080");
  env::set("LUMENVAULT_STATS_URL", "http://127.0.0.1:8081");
  env::set("LUMENVAULT_COMMUNITY_MIRROR", "https://127.0.0.1:4444");
  env::set("LUMENVAULT_CDN_CA_FILE", "/tmp/fake-cdn.pem");
  EXPECT_EQ(settings::update_endpoint(), "https://127.0.0.1:4443/updates/latest.json");
  EXPECT_EQ(settings::static_data_cdn(), "http://127.0.0.1:8080");
  EXPECT_EQ(settings::stats_service_url(), "http://127.0.0.1:8081");
  EXPECT_EQ(settings::community_asset_mirror(), "https://127.0.0.1:4444");
  EXPECT_EQ(settings::cdn_ca_file(), "/tmp/fake-cdn.pem");
  // The page policy keeps the compiled hosts: an override adds no host of its own.
  EXPECT_EQ(content_security_policy().find("127.0.0.1:8080"), std::string::npos);
  EXPECT_EQ(content_security_policy().find("127.0.0.1:8081"), std::string::npos);
  EXPECT_EQ(content_security_policy().find("127.0.0.1:4444"), std::string::npos);

  // An override set to the empty string counts as no override, so the built-in endpoint comes
  // back. The community mirror is checked the same way below.
  env::set("LUMENVAULT_UPDATE_ENDPOINT", "");
  EXPECT_EQ(settings::update_endpoint(), built_endpoint);
  env::unset("LUMENVAULT_UPDATE_ENDPOINT");
  env::unset("LUMENVAULT_STATIC_DATA_CDN");
  env::unset("LUMENVAULT_STATS_URL");
  env::set("LUMENVAULT_COMMUNITY_MIRROR", "");
  EXPECT_EQ(settings::community_asset_mirror(), built_mirror);
  env::unset("LUMENVAULT_COMMUNITY_MIRROR");
  env::unset("LUMENVAULT_CDN_CA_FILE");
  EXPECT_EQ(settings::static_data_cdn(), built_cdn);
  EXPECT_EQ(settings::stats_service_url(), built_stats);
}

TEST(Settings, ARunsOwnStatsTokenGoesOnlyWithItsOwnAddress) {
  env::unset("LUMENVAULT_STATS_URL");
  env::unset("LUMENVAULT_STATS_TOKEN");
  const std::string built_token = settings::stats_service_token();
  struct Case {
    const char* address;
    const char* token;
    std::string expected;
  };
  // Only the first row, with both an address and a token, yields the run's own token. An address
  // without a token, or a token without an address, gives the built-in one, and an empty string
  // behaves like an unset variable in either place.
  const Case cases[] = {
      {"http://127.0.0.1:8081", "run-token", "run-token"},
      {"http://127.0.0.1:8081", "", built_token},
      {"http://127.0.0.1:8081", nullptr, built_token},
      {nullptr, "run-token", built_token},
      {"", "run-token", built_token},
  };
  for (const auto& c : cases) {
    // A null pointer means unset and is kept apart from "", so both states are really tried.
    // Setting or clearing both variables on each pass stops a row from inheriting values from the
    // row before.
    c.address ? env::set("LUMENVAULT_STATS_URL", c.address) : env::unset("LUMENVAULT_STATS_URL");
    c.token ? env::set("LUMENVAULT_STATS_TOKEN", c.token) : env::unset("LUMENVAULT_STATS_TOKEN");
    EXPECT_EQ(settings::stats_service_token(), c.expected)
        << (c.address ? c.address : "(unset)") << " " << (c.token ? c.token : "(unset)");
  }
  env::unset("LUMENVAULT_STATS_URL");
  env::unset("LUMENVAULT_STATS_TOKEN");
}

}  // namespace
}  // namespace lv::config
