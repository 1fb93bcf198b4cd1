/*
 * Counts file calls and makes chosen ones fail, kill the process or wait, while the rest go on to
 * the wrapped file operations. Files opened for writing come back wrapped, so their appends, syncs
 * and closes feed the same counters as opens, renames and directory calls. One mutex guards the
 * counters, the planted faults and the stall flags, and it is not held during the real file work.
 */
#include "store/faulty_file_ops.h"

#include <csignal>
#include <unistd.h>

namespace lv::store::testing {
namespace {

class FaultyWritable final : public WritableFile {
 public:
  FaultyWritable(FaultyFileOps& owner, std::unique_ptr<WritableFile> inner) : owner_(owner), inner_(std::move(inner)) {}

  IoStatus append(std::string_view bytes) override {
    if (auto fault = owner_.count(Op::write, bytes.size())) {
      // Caps the cut at the length of the write: at_byte 10 on a 4-byte append lets all 4 through
      // before the fault fires. Without at_byte nothing is written.
      const std::size_t through = std::min(bytes.size(), fault->at_byte.value_or(0));
      if (through > 0) {
        if (auto written = inner_->append(bytes.substr(0, through)); !written.ok()) return written;
      }
      return FaultyFileOps::fire(*fault);
    }
    return inner_->append(bytes);
  }
  IoStatus sync() override {
    if (auto fault = owner_.count(Op::sync)) return FaultyFileOps::fire(*fault);
    return inner_->sync();
  }
  IoStatus close() override {
    if (auto fault = owner_.count(Op::close)) {
      // The real file is closed all the same; its own status is dropped in favour of the planted
      // one.
      inner_->close();
      return FaultyFileOps::fire(*fault);
    }
    return inner_->close();
  }

 private:
  // A reference, so the FaultyFileOps must outlive the writable files it hands out.
  FaultyFileOps& owner_;
  std::unique_ptr<WritableFile> inner_;
};

}  // namespace

void FaultyFileOps::plant(Fault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_.push_back(fault);
}

void FaultyFileOps::kill_at_call(int call, std::uint64_t tear) {
  std::lock_guard<std::mutex> lock(mutex_);
  kill_call_ = call;
  tear_ = tear;
}

int FaultyFileOps::calls(Op op) {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_[op];
}

int FaultyFileOps::total_calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  return total_;
}

std::optional<Fault> FaultyFileOps::count(Op op, std::size_t write_length) {
  std::optional<Fault> hit;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const int n = ++counts_[op];
    for (const auto& fault : faults_) {
      // No break here: when two faults name the same call, the one planted last wins.
      if (fault.op == op && fault.nth == n) hit = fault;
    }
    // The total is at least 1 after the increment, so the default kill_call_ of 0 never matches. A
    // match replaces a planted fault for the same call.
    if (++total_ == kill_call_) {
      hit = Fault(op, n, Action::kill);
      // The + 1 allows any cut from 0 to the full length and keeps the divisor above zero for an
      // empty write. Length 10 and tear 25 give 25 % 11 = 3 bytes.
      if (op == Op::write) hit->at_byte = static_cast<std::size_t>(tear_ % (write_length + 1));
    }
  }
  // A kill fires here, before the real call, except for a write with a cut: append() has to write
  // the leading bytes first.
  if (hit && hit->action == Action::kill && !(op == Op::write && hit->at_byte)) fire(*hit);
  if (hit && hit->action == Action::stall) {
    std::unique_lock<std::mutex> lock(mutex_);
    stalled_ = true;
    // Waiting gives up the mutex, so release() can take it. released_ is never reset, so stalls
    // after a release pass at once.
    released_changed_.wait_for(lock, STALL_LIMIT, [this] { return released_; });
    return std::nullopt;
  }
  return hit;
}

bool FaultyFileOps::stalled() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stalled_;
}

void FaultyFileOps::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  released_changed_.notify_all();
}

IoStatus FaultyFileOps::fire(const Fault& fault) {
  if (fault.action == Action::kill) {
    ::kill(::getpid(), SIGKILL);
    // Keeps this thread from returning to its caller before the signal ends the process.
    for (;;) ::pause();
  }
  return IoStatus{fault.error};
}

Io<std::unique_ptr<WritableFile>> FaultyFileOps::create_truncate(const std::filesystem::path& path) {
  if (auto fault = count(Op::create_truncate)) return {nullptr, fire(*fault)};
  auto file = inner_.create_truncate(path);
  if (!file.ok()) return file;
  return {std::make_unique<FaultyWritable>(*this, std::move(file.value)), {}};
}

Io<std::unique_ptr<WritableFile>> FaultyFileOps::open_append(const std::filesystem::path& path) {
  if (auto fault = count(Op::open_append)) return {nullptr, fire(*fault)};
  auto file = inner_.open_append(path);
  if (!file.ok()) return file;
  return {std::make_unique<FaultyWritable>(*this, std::move(file.value)), {}};
}

Io<std::unique_ptr<ReadableFile>> FaultyFileOps::open_read(const std::filesystem::path& path) {
  if (auto fault = count(Op::open_read)) return {nullptr, fire(*fault)};
  return inner_.open_read(path);
}

IoStatus FaultyFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (auto fault = count(Op::rename)) return fire(*fault);
  return inner_.rename(from, to);
}

IoStatus FaultyFileOps::remove(const std::filesystem::path& path) {
  if (auto fault = count(Op::remove)) return fire(*fault);
  return inner_.remove(path);
}

IoStatus FaultyFileOps::sync_dir(const std::filesystem::path& folder) {
  if (auto fault = count(Op::sync_dir)) return fire(*fault);
  return inner_.sync_dir(folder);
}

IoStatus FaultyFileOps::create_dirs(const std::filesystem::path& folder) {
  if (auto fault = count(Op::create_dirs)) return fire(*fault);
  return inner_.create_dirs(folder);
}

}  // namespace lv::store::testing
