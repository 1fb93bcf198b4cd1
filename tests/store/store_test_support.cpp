/*
 * Gives each store test its own data folder and sends its commands through the dispatcher. Set-up
 * points LOCALAPPDATA at a new temp folder and switches self-test mode off, so a fixture that
 * wants that mode sets it afterwards. Tear-down first drops the file operations and clock a test
 * may have planted, then frees the archive lease, then deletes the folder.
 */
#include "store/store_test_support.h"

#include <stdlib.h>

#include <fstream>
#include <future>
#include <iterator>
#include <sstream>

#include "commands/dispatcher.h"
#include "store/archive_files.h"
#include "store/file_ops.h"
#include "store/store_commands.h"
#include "util/env.h"
#include "util/paths.h"
#include "support/dispatch_call.h"

namespace lv::store::testing {

std::filesystem::path make_temp_folder(const std::string& prefix) {
  // mkdtemp overwrites the six X characters in place and creates the folder, so the pattern must
  // be a writable string ending in them.
  std::string pattern = (paths::temp_folder() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Looks at the link itself, so a dangling symlink counts as existing; a path that can't be
// examined counts as absent.
bool exists_no_follow(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

Result<Json> call(const std::string& name, Json payload) { return testing_support::dispatch_and_wait(name, std::move(payload)); }

ArchiveTicket begin_ticket() {
  auto answer = call("archive_begin");
  if (!answer) throw std::runtime_error("archive_begin failed: " + answer.error());
  return ArchiveTicket{(*answer)["id"].get<std::uint64_t>(), (*answer)["generation"].get<std::uint64_t>()};
}

Json ticket_json(const ArchiveTicket& ticket) { return ticket.to_json(); }

void StoreTest::SetUp() {
  // The static runs registration once per process; later tests reuse its result.
  static const bool registered = register_commands().ok();
  ASSERT_TRUE(registered);
  local_app_data_ = make_temp_folder("lv-store-test-");
  env::set("LOCALAPPDATA", local_app_data_.string());
  env::unset("LUMENVAULT_RELEASE_SMOKE");
  env::unset("LUMENVAULT_RELEASE_SMOKE_ROOT");
}

void StoreTest::TearDown() {
  // Planted faults or a fake clock must be gone before archive_clear_all runs, or they could
  // disturb the clean-up.
  set_file_ops(nullptr);
  set_store_clock(nullptr);
  // Frees a lease a test left held, so tests sharing a process start from a free lease.
  (void)archive_clear_all();
  std::error_code ignored;
  std::filesystem::remove_all(local_app_data_, ignored);
}

}  // namespace lv::store::testing
