// Dropping pages of the program's read-only image: resident pages go, their bytes stay readable,
// and memory that is not read-only image is never touched.
#include "util/image_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "support/resident_page.h"

namespace lv::image_pages {
namespace {

constexpr std::size_t kPages = 6;

// Read-only data of this executable: file-backed, never written.
struct alignas(4096) ReadOnlyBlock {
  char bytes[kPages * 4096];
};
constexpr ReadOnlyBlock make_block() {
  ReadOnlyBlock block{};
  for (std::size_t i = 0; i < sizeof block.bytes; ++i) block.bytes[i] = static_cast<char>('a' + i % 23);
  return block;
}
const ReadOnlyBlock kReadOnly = make_block();
// Writable data: dropping its pages would lose what was written.
ReadOnlyBlock g_writable{};

using test_support::resident;

unsigned sum(const char* bytes, std::size_t size) {
  unsigned total = 0;
  for (std::size_t i = 0; i < size; ++i) total += static_cast<unsigned char>(*(static_cast<const volatile char*>(bytes) + i));
  return total;
}

TEST(ImagePages, ReadOnlyDataIsReadOnlyImageButHeapStackAndWritableDataAreNot) {
  EXPECT_TRUE(read_only_image(kReadOnly.bytes, sizeof kReadOnly.bytes));
  const std::string heap(10000, 'x');
  EXPECT_FALSE(read_only_image(heap.data(), heap.size()));
  std::array<char, 64> stack{};
  EXPECT_FALSE(read_only_image(stack.data(), stack.size()));
  EXPECT_FALSE(read_only_image(g_writable.bytes, sizeof g_writable.bytes));
  EXPECT_FALSE(read_only_image(kReadOnly.bytes, 0));
}

TEST(ImagePages, DroppedPagesLeaveTheProcessAndReadBackUnchanged) {
  const unsigned expected = sum(kReadOnly.bytes, sizeof kReadOnly.bytes);
  for (std::size_t page = 0; page < kPages; ++page) ASSERT_TRUE(resident(kReadOnly.bytes + page * 4096));

  // Two ranges with a gap of less than a page between them: the gap's page goes as well.
  const std::vector<std::string_view> ranges{{kReadOnly.bytes, 2 * 4096 + 100},
                                             {kReadOnly.bytes + 3 * 4096 - 200, 3 * 4096 + 200}};
  EXPECT_EQ(drop(ranges), kPages * 4096);
  for (std::size_t page = 0; page < kPages; ++page) EXPECT_FALSE(resident(kReadOnly.bytes + page * 4096)) << page;

  EXPECT_EQ(sum(kReadOnly.bytes, sizeof kReadOnly.bytes), expected);
  EXPECT_TRUE(resident(kReadOnly.bytes));
}

TEST(ImagePages, OnlyWholePagesInsideARangeGo) {
  (void)sum(kReadOnly.bytes, sizeof kReadOnly.bytes);
  // From the middle of page 0 to the middle of page 3: pages 1 and 2 go, 0 and 3 stay.
  const std::vector<std::string_view> ranges{{kReadOnly.bytes + 2048, 3 * 4096}};
  EXPECT_EQ(drop(ranges), 2 * 4096u);
  EXPECT_TRUE(resident(kReadOnly.bytes));
  EXPECT_FALSE(resident(kReadOnly.bytes + 4096));
  EXPECT_FALSE(resident(kReadOnly.bytes + 2 * 4096));
  EXPECT_TRUE(resident(kReadOnly.bytes + 3 * 4096));
}

TEST(ImagePages, WritableHeapAndDataKeepWhatWasWritten) {
  std::vector<char> heap(kPages * 4096);
  std::iota(heap.begin(), heap.end(), 'A');
  for (std::size_t i = 0; i < sizeof g_writable.bytes; ++i) g_writable.bytes[i] = static_cast<char>(i % 101 + 1);
  const unsigned heap_sum = sum(heap.data(), heap.size());
  const unsigned data_sum = sum(g_writable.bytes, sizeof g_writable.bytes);

  // Beside a read-only range, so the check goes range by range after the joined span fails.
  const std::vector<std::string_view> ranges{{heap.data(), heap.size()},
                                             {g_writable.bytes, sizeof g_writable.bytes},
                                             {kReadOnly.bytes, sizeof kReadOnly.bytes}};
  EXPECT_EQ(drop(ranges), kPages * 4096);
  EXPECT_EQ(sum(heap.data(), heap.size()), heap_sum);
  EXPECT_EQ(sum(g_writable.bytes, sizeof g_writable.bytes), data_sum);
}

}  // namespace
}  // namespace lv::image_pages
