#include "commands/json_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "util/utf8.h"

namespace lv::commands {
namespace {

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;

constexpr std::uint64_t has_zero_byte(std::uint64_t word) { return (word - ONES) & ~word & HIGHS; }

// The high bit of each byte that is a control character, a quote or a backslash. Only the lowest
// marked byte is exact (a borrow can mark bytes above it), which is all the writer needs.
constexpr std::uint64_t escape_marks(std::uint64_t word) {
  const std::uint64_t below_space = (word - 0x20 * ONES) & ~word & HIGHS;
  return below_space | has_zero_byte(word ^ ('"' * ONES)) | has_zero_byte(word ^ ('\\' * ONES));
}

constexpr bool byte_needs_escape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

void append_escape(unsigned char byte, std::string& out) {
  switch (byte) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\r':
      out += "\\r";
      return;
    default: {
      constexpr char HEX[] = "0123456789abcdef";
      const char escaped[] = {'\\', 'u', '0', '0', HEX[byte >> 4], HEX[byte & 0xF]};
      out.append(escaped, sizeof escaped);
    }
  }
}

// Valid UTF-8 only: multi-byte sequences pass through unchanged. Eight bytes are looked at a time
// and the run before the first one to escape is copied whole (archive text is JSON, full of quotes).
void append_escaped(std::string_view text, std::string& out) {
  static_assert(std::endian::native == std::endian::little, "the first marked byte is the lowest");
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t run_start = 0;
  std::size_t at = 0;
  while (at < size) {
    if (at + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, data + at, 8);
      const std::uint64_t marks = escape_marks(word);
      if (marks == 0) {
        at += 8;
        continue;
      }
      at += static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    } else if (!byte_needs_escape(static_cast<unsigned char>(data[at]))) {
      ++at;
      continue;
    }
    out.append(data + run_start, at - run_start);
    append_escape(static_cast<unsigned char>(data[at]), out);
    run_start = ++at;
  }
  out.append(data + run_start, size - run_start);
}

}  // namespace

void append_json_string(std::string_view text, std::string& out) {
  // Room for the usual escapes too: growing a megabyte-long text copies it.
  out.reserve(out.size() + text.size() + text.size() / 8 + 2);
  out += '"';
  if (utf8::is_valid(text)) {
    append_escaped(text, out);
  } else {
    const std::string repaired = utf8::replace_invalid(text);
    append_escaped(repaired, out);
  }
  out += '"';
}

void append_compact_json(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto member = value.begin(); member != value.end(); ++member) {
        if (!first) out += ',';
        first = false;
        append_json_string(member.key(), out);
        out += ':';
        append_compact_json(member.value(), out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        append_compact_json(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      append_json_string(value.get_ref<const std::string&>(), out);
      return;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::null:
      out += "null";
      return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      char digits[24];
      const auto written = value.is_number_unsigned()
                               ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>())
                               : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>());
      out.append(digits, written.ptr);
      return;
    }
    default:
      // Floating point numbers (and the rare rest) keep the library's own spelling.
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::string compact_json(const Json& value) {
  std::string out;
  append_compact_json(value, out);
  return out;
}

}  // namespace lv::commands
