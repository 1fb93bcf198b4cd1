// The number texts people and files read stay the same whatever locale the process runs under
// (GTK switches to the user's locale at start). Each case runs under a locale whose decimal
// separator is a comma; when the machine lacks one, the test builds it in a scratch folder, and
// fails when neither works rather than passing under the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <string>

#include "diag/log_line.h"
#include "hud/draw/number_format.h"
#include "hud/state/layout_file.h"
#include "smoke/scratch.h"

namespace lv::hud {
namespace {

using testing_support::ScratchFolder;

// Makes `name` (say "de_DE.UTF-8") available through LOCPATH when the system lacks it.
bool build_private_locale(const std::string& name, const std::filesystem::path& folder) {
  const std::string source = name.substr(0, name.find('.'));
  const std::string command = "localedef -i " + source + " -f UTF-8 '" + (folder / name).string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  ::setenv("LOCPATH", folder.c_str(), 1);
  return true;
}

std::string printf_decimal() {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  return text;
}

class UnderUserLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string name = GetParam();
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
      ASSERT_TRUE(build_private_locale(name, scratch_.path()))
          << name << " is missing and localedef cannot build it (scripts/setup installs it)";
      ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr) << name;
    }
    std::locale::global(std::locale(name));
    // The locale is really in force: printf now writes a comma.
    ASSERT_EQ(printf_decimal(), "1,5") << name;
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }

  ScratchFolder scratch_;
};

TEST_P(UnderUserLocale, NumberTextsKeepTheirForm) {
  EXPECT_EQ(format_k(1200), "1.2k");
  EXPECT_EQ(format_k(9949), "9.9k");
  EXPECT_EQ(format_k(2000), "2k");
  EXPECT_EQ(format_k(123400), "123k");
  EXPECT_EQ(format_grouped(-1234567), "-1,234,567");
  EXPECT_EQ(diag::format_log_line(1700000000, "x"), "1700000000 x\n");

  HudLayout layout;
  layout[LAYOUT_CS] = {-12345, 678, 125};
  const std::string text = layout_file_text(layout);
  EXPECT_NE(text.find("\"cs\": [\n    -12345,\n    678\n  ]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"cs_scale\": 125,"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, UnderUserLocale, ::testing::Values("de_DE.UTF-8", "tr_TR.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace lv::hud
