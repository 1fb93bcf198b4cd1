#pragma once
// A FileOps that passes calls through to the real one until a planted fault fires: the N-th call
// of an operation fails with a chosen errno, or the process kills itself there (crash tests).
// A write fault can fire after a chosen number of bytes of that write went through.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "store/file_ops.h"

namespace lv::store::testing {

enum class Op { create_truncate, open_append, open_read, write, sync, close, rename, remove, sync_dir, create_dirs };

// `stall` holds the call until release() (or STALL_LIMIT, so a broken test cannot hang), then lets
// it through.
enum class Action { fail, kill, stall };

inline constexpr std::chrono::seconds STALL_LIMIT{5};

struct Fault {
  Fault(Op op_, int nth_ = 1, Action action_ = Action::fail, int error_ = 5, std::optional<std::size_t> at_byte_ = {})
      : op(op_), nth(nth_), action(action_), error(error_), at_byte(at_byte_) {}

  Op op;
  int nth = 1;  // 1-based count of calls of `op`
  Action action = Action::fail;
  int error = 5;  // EIO
  // For writes: bytes of that call that reach the file before the fault fires.
  std::optional<std::size_t> at_byte;
};

class FaultyFileOps final : public FileOps {
 public:
  explicit FaultyFileOps(FileOps& inner = posix_file_ops()) : inner_(inner) {}

  void plant(Fault fault);
  // Kills the process at the `call`-th file call of any kind. When that call is a write, the
  // first `tear % (length + 1)` bytes of it reach the file first.
  void kill_at_call(int call, std::uint64_t tear);
  int calls(Op op);
  int total_calls();
  // True once a call has reached a stall fault.
  bool stalled();
  void release();

  Io<std::unique_ptr<WritableFile>> create_truncate(const std::filesystem::path& path) override;
  Io<std::unique_ptr<WritableFile>> open_append(const std::filesystem::path& path) override;
  Io<std::unique_ptr<ReadableFile>> open_read(const std::filesystem::path& path) override;
  IoStatus rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus remove(const std::filesystem::path& path) override;
  IoStatus sync_dir(const std::filesystem::path& folder) override;
  IoStatus create_dirs(const std::filesystem::path& folder) override;
  Io<FileInfo> stat(const std::filesystem::path& path) override { return inner_.stat(path); }
  Io<FileInfo> stat_follow(const std::filesystem::path& path) override { return inner_.stat_follow(path); }
  Io<std::vector<DirEntry>> list(const std::filesystem::path& folder) override { return inner_.list(folder); }

  // Counts the call; answers the fault planted for it, if any (a kill fault never returns).
  std::optional<Fault> count(Op op, std::size_t write_length = 0);
  // Fires a fault: kills the process or answers its errno.
  static IoStatus fire(const Fault& fault);

 private:
  FileOps& inner_;
  std::mutex mutex_;
  std::map<Op, int> counts_;
  int total_ = 0;
  int kill_call_ = 0;
  std::uint64_t tear_ = 0;
  std::vector<Fault> faults_;
  std::condition_variable released_changed_;
  bool stalled_ = false;
  bool released_ = false;
};

}  // namespace lv::store::testing
