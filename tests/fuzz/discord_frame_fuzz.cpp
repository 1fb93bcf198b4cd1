// What the Discord client sends back on its IPC socket: the frames are read off a real socket
// pair until the bytes run out. Every frame read holds valid UTF-8 and no more than the limit.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "discord/ipc_socket.h"
#include "util/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
  // Well below the socket's buffer, so the whole input is sent before anything is read.
  size = std::min<std::size_t>(size, 100'000);
  for (std::size_t sent = 0; sent < size;) {
    const ssize_t got = ::send(ends[1], data + sent, size - sent, MSG_NOSIGNAL);
    if (got <= 0) std::abort();
    sent += static_cast<std::size_t>(got);
  }
  ::close(ends[1]);
  lv::discord::IpcConnection connection(ends[0]);
  lv::discord::apply_ipc_timeouts(connection.fd());
  while (connection.usable()) {
    auto frame = lv::discord::read_ipc_frame(connection);
    if (!frame) break;
    if (frame->text.size() > 3 * lv::discord::MAX_IPC_FRAME_BYTES || !lv::utf8::is_valid(frame->text)) std::abort();
  }
  return 0;
}
