#pragma once
// The command groups of the client link beyond its plain read queries.
#include "util/result.h"

namespace lv::lcu {

Status register_champ_select_commands();
Status register_summoner_commands();
Status register_collection_commands();

}  // namespace lv::lcu
