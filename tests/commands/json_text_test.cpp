// The fast JSON writer must give byte for byte the text the JSON library writes (compact, UTF-8
// kept, invalid UTF-8 replaced): the page parses answers written either way.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "commands/json_text.h"

namespace lv::commands {
namespace {

std::string library_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

TEST(CompactJson, StringsMatchTheLibrary) {
  const std::vector<std::string> cases = {
      "",
      "plain ascii text that runs past several eight-byte words",
      "quote \" backslash \\ slash / del \x7f",
      std::string("controls \x01\x08\t\n\x0b\x0c\r\x1f and nul ") + '\0' + " inside",
      "J\xC3\xB6rmungandr \xE2\x98\x85 \xF0\x9F\x98\x80 \xE2\x80\xA8",
      // Invalid: lone continuation, bad lead, overlong, surrogate, past U+10FFFF, cut short.
      "a\x80z",
      "a\xFFz",
      "a\xC0\xAFz",
      "a\xED\xA0\x80z",
      "a\xF4\x90\x80\x80z",
      "a\xE2\x82z",
      "a\xF0\x9F\x98",
      "\xE2\x82",
      "\xF0\x80\x80\x80",
      // Specials at every position around a word boundary.
      "1234567\"",
      "12345678\"",
      "123456789\n",
      "\\2345678",
      "1234567\xC3\xB6\"",
  };
  for (const auto& text : cases) {
    EXPECT_EQ(compact_json(Json(text)), library_text(Json(text))) << testing::PrintToString(text);
  }
}

TEST(CompactJson, RandomBytesMatchTheLibrary) {
  std::mt19937 random(20261216);
  // Mostly text with a sprinkle of every byte value, so runs, escapes and broken sequences mix.
  const std::string alphabet = "abc \"\\\n\x01\x7f\xC3\xB6\xE2\x98\x85\xF0\x9F\x98\x80\x80\xBF\xFF\xED\xA0";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 40, ' ');
    for (auto& byte : text)
      byte = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    ASSERT_EQ(compact_json(Json(text)), library_text(Json(text))) << testing::PrintToString(text);
  }
}

TEST(CompactJson, NestedValuesMatchTheLibrary) {
  const std::vector<Json> cases = {
      Json(nullptr),
      Json(true),
      Json(false),
      Json(0),
      Json(-42),
      Json(std::numeric_limits<std::int64_t>::min()),
      Json(std::numeric_limits<std::uint64_t>::max()),
      Json(1.0),
      Json(-0.5e-300),
      Json(1e20),
      Json::array(),
      Json::object(),
      Json::parse(R"({"text":"line\n","nextOffset":1048576,"eof":false})"),
      Json{{"z key \"quoted\"", Json::array({1, "two", nullptr, Json::object({{"deep", Json::array({false})}})})},
           {"a\xFF", 2.25}},
  };
  for (const auto& value : cases) EXPECT_EQ(compact_json(value), library_text(value)) << library_text(value);
}

}  // namespace
}  // namespace lv::commands
