/*
 * Scans JSON text for keys given twice in one object and turns such a repeat into an argument
 * error. The parser drives an event handler that pushes a frame when a container opens and pops it
 * when it closes, so the stack mirrors the nesting and the current path can be read off it. The
 * error step works from the collected list alone, choosing by path depth, and does not look at the
 * text again.
 */
#include "commands/repeated_keys.h"

#include <set>

#include "commands/json.h"
#include "commands/registry.h"

namespace lv::commands {
namespace {

// Walks the parser's events keeping, per open container, the keys seen so far.
class RepeatFinder : public nlohmann::json_sax<Json> {
 public:
  std::vector<RepeatedKey> found;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    Frame& frame = frames_.back();
    // A key met three times is recorded twice, once per failed insert.
    if (!frame.keys.insert(name).second) found.push_back(RepeatedKey{path(), name});
    // Also updated on a repeat, so a container under the second copy still gets its name.
    frame.pending_key = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    bool object = false;
    std::string name;  // the key under which this container sits; empty for array elements
    // Tells a container under the key "" from the root or an array element, which have no name at
    // all.
    bool named = false;
    std::set<std::string, std::less<>> keys;
    std::string pending_key;
  };

  bool value() { return true; }
  bool open(bool object) {
    Frame frame;
    frame.object = object;
    if (!frames_.empty() && frames_.back().object) {
      frame.name = frames_.back().pending_key;
      frame.named = true;
    }
    frames_.push_back(std::move(frame));
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }
  std::vector<std::string> path() const {
    std::vector<std::string> keys;
    for (const auto& frame : frames_)
      if (frame.named) keys.push_back(frame.name);
    return keys;
  }

  std::vector<Frame> frames_;
};

}  // namespace

std::vector<RepeatedKey> repeated_keys(std::string_view json_text) {
  RepeatFinder finder;
  (void)Json::sax_parse(json_text, &finder, nlohmann::detail::input_format_t::json, false);
  // A fault ends the parse because parse_error returns false; the repeats found by then are still
  // returned.
  return std::move(finder.found);
}

std::optional<std::string> repeated_field_error(std::string_view command, const std::vector<RepeatedKey>& repeats,
                                                std::string_view arguments_key) {
  // With arguments_key "args", the text {"args":{"rec":{"a":1,"a":2}}} records the path args, rec.
  // Its size is 2, so the error names `rec` as the argument and `a` as the field. With an empty
  // key the same record would sit at depth 1.
  const std::size_t depth = arguments_key.empty() ? 1 : 2;
  for (const auto& repeated : repeats) {
    if (repeated.path.size() != depth) continue;
    if (!arguments_key.empty() && repeated.path.front() != arguments_key) continue;
    return invalid_args(repeated.path.back(), command, "duplicate field `" + repeated.key + "`");
  }
  return std::nullopt;
}

}  // namespace lv::commands
