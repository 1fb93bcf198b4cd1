// Child process of the crash tests: takes the archive lease, plants the faults named on the
// command line (a "kill" fault SIGKILLs this process at that call) and runs one store command.
// Usage: store_crash_helper [--fault op:nth:kill|eio[:at_byte]]... [--kill-at call:tear] <command> <json payload>
// Prints the answer (or "error: " and the text) and exits 0; archive_begin prints its ticket.
// Two commands of the kill-point run: "steps" runs a list of writes (see crash_steps.h) and
// "check" reads the archive back as a fresh process.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "store/crash_steps.h"
#include "store/faulty_file_ops.h"
#include "store/store_commands.h"
#include "store/store_test_support.h"

using namespace lv::store;
using namespace lv::store::testing;

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

Op op_named(const std::string& name) {
  static const std::map<std::string, Op> ops = {
      {"create_truncate", Op::create_truncate}, {"open_append", Op::open_append}, {"open_read", Op::open_read},
      {"write", Op::write},     {"sync", Op::sync},           {"close", Op::close},
      {"rename", Op::rename},   {"remove", Op::remove},       {"sync_dir", Op::sync_dir},
      {"create_dirs", Op::create_dirs}};
  return ops.at(name);
}

}  // namespace

int main(int argc, char** argv) {
  FaultyFileOps faulty;
  int at = 1;
  for (; at + 1 < argc && std::string(argv[at]) == "--fault"; at += 2) {
    const auto parts = split(argv[at + 1], ':');
    Fault fault(op_named(parts.at(0)), std::stoi(parts.at(1)), parts.at(2) == "kill" ? Action::kill : Action::fail,
                EIO);
    if (parts.size() > 3) fault.at_byte = std::stoul(parts[3]);
    faulty.plant(fault);
  }
  if (at + 1 < argc && std::string(argv[at]) == "--kill-at") {
    const auto parts = split(argv[at + 1], ':');
    faulty.kill_at_call(std::stoi(parts.at(0)), std::stoull(parts.at(1)));
    at += 2;
  }
  if (argc - at != 2) {
    std::cerr << "usage: store_crash_helper [--fault op:nth:kill|eio[:at_byte]]... [--kill-at call:tear] <command> "
                 "<json payload>\n";
    return 2;
  }
  if (!register_commands()) return 2;
  const std::string command = argv[at];
  lv::Json payload = lv::Json::parse(argv[at + 1]);
  const ArchiveTicket ticket = begin_ticket();
  if (command == "archive_begin") {
    std::cout << ticket.to_json().dump() << std::endl;
    return 0;
  }
  if (command == "steps") return run_steps(payload, ticket, faulty);
  if (command == "check") return check_archive(payload, ticket);
  payload["ticket"] = ticket.to_json();
  set_file_ops(&faulty);
  auto answer = call(command, payload);
  set_file_ops(nullptr);
  if (answer) std::cout << answer->dump() << std::endl;
  else std::cout << "error: " << answer.error() << std::endl;
  return 0;
}
