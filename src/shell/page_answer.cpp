#include "shell/page_answer.h"

#include "commands/json_text.h"
#include "util/utf8.h"

namespace lv::shell {
namespace {

// One step of the way from the value down to a text: a member's name or an element's index.
struct Step {
  const std::string* member;
  std::size_t index;
};

Json path_of(const std::vector<Step>& steps) {
  Json path = Json::array();
  for (const auto& step : steps) {
    if (step.member != nullptr) path.push_back(*step.member);
    else path.push_back(step.index);
  }
  return path;
}

// Moves each long text out of `value`, leaving "" in its place, and notes its path. The path is
// only written out for a text that leaves: a large answer of short texts costs no more than a walk.
void take_long_texts(Json& value, std::vector<Step>& steps, Json& paths, std::vector<std::string>& texts) {
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (text.size() < PAGE_ANSWER_APART_BYTES) return;
    paths.push_back(path_of(steps));
    texts.push_back(utf8::is_valid(text) ? std::move(text) : utf8::replace_invalid(text));
    value = "";
  } else if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      steps.push_back({&member.key(), 0});
      take_long_texts(member.value(), steps, paths, texts);
      steps.pop_back();
    }
  } else if (value.is_array()) {
    for (std::size_t index = 0; index < value.size(); ++index) {
      steps.push_back({nullptr, index});
      take_long_texts(value[index], steps, paths, texts);
      steps.pop_back();
    }
  }
}

}  // namespace

PageAnswer page_answer(Result<Json> result) {
  PageAnswer answer;
  if (!result.ok()) {
    answer.envelope = "{\"ok\":false,\"error\":";
    commands::append_json_string(result.error(), answer.envelope);
    answer.envelope += '}';
    return answer;
  }
  Json value = std::move(result).value();
  std::vector<Step> steps;
  Json paths = Json::array();
  take_long_texts(value, steps, paths, answer.texts);
  answer.envelope = "{\"ok\":true,\"value\":";
  commands::append_compact_json(value, answer.envelope);
  if (!answer.texts.empty()) {
    answer.envelope += ",\"apart\":";
    commands::append_compact_json(paths, answer.envelope);
  }
  answer.envelope += '}';
  return answer;
}

}  // namespace lv::shell
