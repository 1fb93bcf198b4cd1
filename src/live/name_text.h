#pragma once
// Player names as the game writes them: riot ids "Name#TAG", summoner names, killer names. Two
// names are the same player when they match after trimming Unicode white space and full Unicode
// lower-casing (so "ÜNAL" finds "ünal" and a no-break space around a name does not matter).
#include <string>
#include <string_view>

namespace lv::live {

// Full lower-case mapping of the root locale (no Turkish dotless-i rule, final sigma honoured).
std::string unicode_lower(std::string_view text);
// The form in which names are compared: trimmed, then lower-cased.
std::string comparable_name(std::string_view text);
bool names_equal(std::string_view left, std::string_view right);

// The text up to the first '#', the whole text when there is none.
std::string_view part_before_hash(std::string_view text);
// The text after the first '#', empty when there is none.
std::string_view part_after_hash(std::string_view text);

// ASCII letters lower-cased, every other byte kept.
std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool ascii_equal_ignoring_case(std::string_view left, std::string_view right);

}  // namespace lv::live
