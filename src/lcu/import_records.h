#pragma once
// The loadout records the web interface sends with the import commands, read by the command
// dispatcher as an object or as an array of fields in declaration order, and the full check of
// an item set before anything is written to the client.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/arg_kinds.h"
#include "lcu/loadout_modes.h"
#include "util/result.h"

namespace lv::lcu {

struct ItemSetBlock {
  static constexpr const char* record_name = "ItemSetBlock";
  static constexpr std::size_t field_count = 2;

  std::string title;
  std::vector<std::int64_t> items;

  static Result<ItemSetBlock> read_record(commands::kind::RecordReader& in);
};

struct ItemSetPayload {
  static constexpr const char* record_name = "ItemSetPayload";
  static constexpr std::size_t field_count = 8;

  std::string title;
  std::string mode_key;
  std::int64_t target_map_id = 0;
  std::string uid;
  std::vector<std::int64_t> associated_champions;
  std::vector<ItemSetBlock> blocks;
  std::vector<std::int64_t> items;
  std::vector<std::string> missing_items;

  static Result<ItemSetPayload> read_record(commands::kind::RecordReader& in);
};

struct RunePagePayload {
  static constexpr const char* record_name = "RunePagePayload";
  static constexpr std::size_t field_count = 6;

  std::string name;
  std::string mode_key;
  std::int64_t target_map_id = 0;
  std::int64_t primary_style_id = 0;
  std::int64_t sub_style_id = 0;
  std::vector<std::int64_t> selected_perk_ids;

  static Result<RunePagePayload> read_record(commands::kind::RecordReader& in);
};

// The payload's mode when every check passes, else the first refusal.
Result<LoadoutMode> validate_item_set_import(const ItemSetPayload& payload);

}  // namespace lv::lcu
