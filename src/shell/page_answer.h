#pragma once
// A command's answer in the form it travels to a page: the envelope's JSON text, and apart from it
// every long text of the value. Those come to the page as strings of their own, so the page
// receives them without JSON escapes: undoing the escapes of a megabyte of archive text (JSON
// lines, full of quotes) costs a page far more than anything else in the answer.
#include <string>
#include <vector>

#include "commands/json.h"
#include "util/result.h"

namespace lv::shell {

// Texts shorter than this stay inside the envelope.
inline constexpr std::size_t PAGE_ANSWER_APART_BYTES = 4'096;

struct PageAnswer {
  // {"ok":true,"value":...} or {"ok":false,"error":"..."}; when texts travel apart, the value holds
  // "" in their places and "apart" lists where each goes: a path of member names and element
  // indices inside the value, in the order of `texts`.
  std::string envelope;
  // Valid UTF-8 (invalid bytes read as U+FFFD, as inside the envelope).
  std::vector<std::string> texts;
};

PageAnswer page_answer(Result<Json> result);

}  // namespace lv::shell
