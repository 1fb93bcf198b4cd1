#include "shell/page_answer.h"

#include "commands/json_text.h"
#include "util/utf8.h"

namespace lv::shell {
namespace {

// Moves each long text out of `value`, leaving "" in its place, and notes its path.
void take_long_texts(Json& value, Json& path, Json& paths, std::vector<std::string>& texts) {
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (text.size() < PAGE_ANSWER_APART_BYTES) return;
    paths.push_back(path);
    texts.push_back(utf8::is_valid(text) ? std::move(text) : utf8::replace_invalid(text));
    value = "";
  } else if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      path.push_back(member.key());
      take_long_texts(member.value(), path, paths, texts);
      path.erase(path.size() - 1);
    }
  } else if (value.is_array()) {
    for (std::size_t index = 0; index < value.size(); ++index) {
      path.push_back(index);
      take_long_texts(value[index], path, paths, texts);
      path.erase(path.size() - 1);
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
  Json path = Json::array();
  Json paths = Json::array();
  take_long_texts(value, path, paths, answer.texts);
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
