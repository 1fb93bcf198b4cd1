/*
 * Checks how a text of browser switches is cut into words by shell-like quoting, and which of two
 * settings are then read from it. The second table depends on the first: a rule with blanks is
 * recognised only if its quotes kept it in one word.
 */
#include "shell/browser_arguments.h"

#include <gtest/gtest.h>

namespace lv::shell {
namespace {

// Quotes may open in the middle of a word and are dropped. An empty pair still makes a word,
// blanks alone make none, and an unclosed quote runs to the end.
TEST(SplitCommandLine, FollowsShellQuoting) {
  const struct {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"--a --b", {"--a", "--b"}},
      {"  --a\t\n--b  ", {"--a", "--b"}},
      {R"(--host-resolver-rules="MAP * ~NOTFOUND")", {"--host-resolver-rules=MAP * ~NOTFOUND"}},
      {R"('single "kept"' x)", {"single \"kept\"", "x"}},
      {R"("a \"b\" \\ c")", {"a \"b\" \\ c"}},
      {R"(a\ b)", {"a b"}},
      {R"("")", {""}},
      {R"("unclosed quote)", {"unclosed quote"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_command_line(c.text), c.words) << c.text;
}

// Switch names match whole and by case. Within the rule, extra blanks and further clauses are
// accepted, but the pattern must be * and the target ~NOTFOUND.
TEST(ParseBrowserArguments, ReadsTheSwitchesThisProgramSets) {
  const struct {
    const char* text;
    bool disable_gpu;
    bool refuse_host_names;
  } cases[] = {
      {"", false, false},
      {"--disable-gpu --disable-gpu-compositing", true, false},
      {"--disable-gpu-compositing", false, false},
      {R"(--disable-background-networking --host-resolver-rules="MAP * ~NOTFOUND")", false, true},
      {R"(--host-resolver-rules="MAP * ~NOTFOUND" --disable-gpu)", true, true},
      {R"(--host-resolver-rules="MAP *  ~NOTFOUND , EXCLUDE localhost")", false, true},
      {R"(--host-resolver-rules="MAP example.com ~NOTFOUND")", false, false},
      {R"(--host-resolver-rules="MAP * 127.0.0.1")", false, false},
      {"--host-resolver-rules=MAP * ~NOTFOUND", false, false},  // unquoted: the rule is cut at the blank
      {"--unknown-switch --another=value", false, false},
      {"--DISABLE-GPU", false, false},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_browser_arguments(c.text);
    EXPECT_EQ(parsed.disable_gpu, c.disable_gpu) << c.text;
    EXPECT_EQ(parsed.refuse_host_names, c.refuse_host_names) << c.text;
  }
}

}  // namespace
}  // namespace lv::shell
