/*
 * Binds command names to the store functions and converts their results to JSON. Each handler
 * receives arguments already decoded to the types its args() list declares, calls one store
 * function, and passes the result through a converter that keeps the error or wraps the value.
 * Names, sizes and tickets are not checked here; that is left to the functions called. The order
 * of an args() list must match the handler's parameters.
 */
#include "store/store_commands.h"

#include "commands/registry.h"
#include "store/archive_chunk.h"
#include "store/archive_files.h"
#include "store/archive_lease.h"
#include "store/ddragon_cache.h"
#include "store/marks_file.h"

namespace lv::store {
namespace {

using commands::arg;
using commands::args;
using commands::Caller;
using namespace commands::kind;

using OptionalTicket = Optional<Record<ArchiveTicket>>;

// For commands with nothing to return: success becomes JSON null, and a failure passes on its
// error unchanged.
Result<Json> to_null(Status status) {
  if (!status) return std::move(status).take_error();
  return Json(nullptr);
}

// Moves the value into the JSON, so a long text is not copied on its way out. T must be a type the
// Json constructor accepts; records with their own to_json go through to_record or call it
// themselves.
template <class T>
Result<Json> to_value(Result<T> result) {
  if (!result) return std::move(result).take_error();
  return Json(std::move(*result));
}

// Shared by the archive, marks and cache stats. A missing file can still be a success here, with
// "exists" false in the record.
Result<Json> to_record(Result<ArchiveFileStat> stat) {
  if (!stat) return std::move(stat).take_error();
  return stat->to_json();
}

// The command names and argument names are what callers send, so renaming one breaks them even
// though the code still compiles.
Status register_archive() {
  using commands::add_async;
  using commands::add_sync;
  // The braces evaluate in order and to the end, so a failed registration does not stop the later
  // ones from being tried.
  const std::vector<Status> results = {
      add_async("archive_begin", args(), [](Caller) -> asio::awaitable<Result<Json>> {
        // The coroutine takes its Caller by value, so it lives in the coroutine's frame; a
        // reference could dangle after a suspension. The synchronous handlers can take a reference
        // because they finish within the call.
        auto ticket = co_await archive_begin();
        if (!ticket) co_return std::move(ticket).take_error();
        // The id and generation returned here are the fields ArchiveTicket::read_record expects
        // back when a later command passes "ticket".
        co_return ticket->to_json();
      }),
      add_sync("archive_release", args(arg<OptionalTicket>("ticket")),
               [](const Caller&, std::optional<ArchiveTicket> ticket) -> Result<Json> {
                 // Releasing yields no result to check, so the command answers null whether or not
                 // a ticket was given.
                 archive_release(ticket);
                 return Json(nullptr);
               }),
      add_sync("archive_clear_all", args(), [](const Caller&) { return to_value(archive_clear_all()); }),
      add_sync("archive_read", args(arg<Text>("name")),
               [](const Caller&, std::string name) { return to_value(archive_read(name)); }),
      add_sync("archive_stat", args(arg<Text>("name")),
               [](const Caller&, std::string name) { return to_record(archive_stat(name)); }),
      add_sync("archive_write", args(arg<Text>("name"), arg<Text>("text"), arg<OptionalTicket>("ticket")),
               [](const Caller&, std::string name, std::string text, std::optional<ArchiveTicket> ticket) {
                 // The ticket is optional in the command, and its absence is passed on as an empty
                 // optional; archive_write decides what that means.
                 return to_null(archive_write(name, text, ticket));
               }),
      add_sync("archive_append", args(arg<Text>("name"), arg<Text>("text"), arg<OptionalTicket>("ticket")),
               [](const Caller&, std::string name, std::string text, std::optional<ArchiveTicket> ticket) {
                 return to_null(archive_append(name, text, ticket));
               }),
      add_sync("archive_remove", args(arg<Text>("name"), arg<OptionalTicket>("ticket")),
               [](const Caller&, std::string name, std::optional<ArchiveTicket> ticket) {
                 return to_null(archive_remove(name, ticket));
               }),
      add_sync("archive_transaction",
               args(arg<List<Record<ArchiveWriteEntry>>>("writes"), arg<OptionalTicket>("ticket")),
               [](const Caller&, std::vector<ArchiveWriteEntry> writes, std::optional<ArchiveTicket> ticket) {
                 // Takes the whole list in one call, so the entries reach the store together under
                 // one ticket instead of as separate writes.
                 return to_null(archive_transaction(writes, ticket));
               }),
      add_async("archive_read_chunk", args(arg<Text>("name"), arg<U64>("offset"), arg<U64>("maxBytes")),
                [](Caller, std::string name, std::uint64_t offset,
                   std::uint64_t max_bytes) -> asio::awaitable<Result<Json>> {
                  // `name` is a by-value parameter kept in the coroutine frame, so it stays valid
                  // across the await. This command also asks to start on the blocking pool, which
                  // archive_begin does not.
                  auto chunk = co_await archive_read_chunk(name, offset, max_bytes);
                  if (!chunk) co_return std::move(chunk).take_error();
                  // to_json is callable only on an rvalue: it moves the chunk's text out, so
                  // `chunk` must not be read afterwards.
                  co_return std::move(*chunk).to_json();
                },
                commands::StartOn::blocking_pool),
  };
  // Returns the first failure in list order; commands registered before or after it are not
  // withdrawn.
  for (const auto& result : results) {
    if (!result) return result;
  }
  return {};
}

// Same scheme as register_archive, for commands that take no ticket. All are synchronous, so each
// handler runs to its end within the call.
Status register_marks_and_cache() {
  using commands::add_sync;
  const std::vector<Status> results = {
      add_sync("marks_read", args(), [](const Caller&) { return to_value(marks_read()); }),
      add_sync("marks_write", args(arg<Text>("contents")),
               [](const Caller&, std::string contents) { return to_null(marks_write(contents)); }),
      add_sync("marks_stat", args(), [](const Caller&) { return to_record(marks_stat()); }),
      add_sync("ddragon_cache_read", args(arg<Text>("name")),
               [](const Caller&, std::string name) { return to_value(ddragon_cache_read(name)); }),
      add_sync("ddragon_cache_write", args(arg<Text>("name"), arg<Text>("text")),
               [](const Caller&, std::string name, std::string text) {
                 return to_null(ddragon_cache_write(name, text));
               }),
      add_sync("ddragon_cache_stat", args(arg<Text>("name")),
               [](const Caller&, std::string name) { return to_record(ddragon_cache_stat(name)); }),
      add_sync("ddragon_cache_clear", args(), [](const Caller&) { return to_value(ddragon_cache_clear()); }),
      add_sync("ddragon_refresh_try_acquire", args(arg<Text>("owner"), arg<U64>("ttlMs")),
               [](const Caller&, std::string owner, std::uint64_t ttl_ms) {
                 // The refresh lease is identified by the caller's owner text, not a ticket;
                 // ddragon_refresh_release takes the same kind of text. The lifetime is in
                 // milliseconds.
                 return to_value(ddragon_refresh_try_acquire(owner, ttl_ms));
               }),
      add_sync("ddragon_refresh_release", args(arg<Text>("owner")),
               [](const Caller&, std::string owner) { return to_null(ddragon_refresh_release(owner)); }),
  };
  for (const auto& result : results) {
    if (!result) return result;
  }
  return {};
}

}  // namespace

Status register_commands() {
  // A failure here returns early, so the marks and cache commands are then not registered at all.
  if (auto archive = register_archive(); !archive) return archive;
  return register_marks_and_cache();
}

}  // namespace lv::store
