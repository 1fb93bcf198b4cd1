// Dropping pages of the loaded read-only images: resident pages go, their bytes stay readable, code
// still runs, and memory that is not read-only image (or was written since) is never touched.
#include "util/image_pages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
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

// A larger read-only block for the whole-image trim: the kernel maps a faulting page's neighbours
// too (up to 64 KB around it), so only a whole 64 KB window inside the block is sure to stay out.
constexpr std::size_t kWindow = 64 * 1024;
struct alignas(4096) LargeBlock {
  char bytes[2 * kWindow];
};
constexpr LargeBlock make_large_block() {
  LargeBlock block{};
  for (std::size_t i = 0; i < sizeof block.bytes; ++i) block.bytes[i] = static_cast<char>('A' + i % 19);
  return block;
}
const LargeBlock kLarge = make_large_block();
// Read-only data that this test writes after loading (as a debugger writes a breakpoint).
const LargeBlock kPatched = make_large_block();

// Relocated data: the loader writes these pointers at start, then makes their pages read-only.
const char* const kNames[] = {"alpha", "beta", "gamma"};
struct Shape {
  virtual ~Shape() = default;
  virtual int sides() const = 0;
};
struct Triangle : Shape {
  int sides() const override { return 3; }
};

int add(int a, int b) { return a + b; }
int (*volatile g_add)(int, int) = &add;

const char* first_whole_window(const char* bytes) {
  const auto at = reinterpret_cast<std::uintptr_t>(bytes);
  return reinterpret_cast<const char*>((at + kWindow - 1) / kWindow * kWindow);
}

unsigned sum(const char* bytes, std::size_t size) {
  unsigned total = 0;
  for (std::size_t i = 0; i < size; ++i)
    total += static_cast<unsigned char>(*(static_cast<const volatile char*>(bytes) + i));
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

// Heap and writable data with known contents, which dropping their pages would lose.
struct WrittenMemory {
  std::vector<char> heap = std::vector<char>(kPages * 4096);
  unsigned heap_sum = 0;
  unsigned data_sum = 0;

  explicit WrittenMemory(char seed) {
    std::iota(heap.begin(), heap.end(), seed);
    for (std::size_t i = 0; i < sizeof g_writable.bytes; ++i) g_writable.bytes[i] = static_cast<char>(i % 101 + seed);
    heap_sum = sum(heap.data(), heap.size());
    data_sum = sum(g_writable.bytes, sizeof g_writable.bytes);
  }
  void expect_intact() const {
    EXPECT_EQ(sum(heap.data(), heap.size()), heap_sum);
    EXPECT_EQ(sum(g_writable.bytes, sizeof g_writable.bytes), data_sum);
  }
};

TEST(ImagePages, WritableHeapAndDataKeepWhatWasWritten) {
  const WrittenMemory written('A');
  // Beside a read-only range, so the check goes range by range after the joined span fails.
  const std::vector<std::string_view> ranges{{written.heap.data(), written.heap.size()},
                                             {g_writable.bytes, sizeof g_writable.bytes},
                                             {kReadOnly.bytes, sizeof kReadOnly.bytes}};
  EXPECT_EQ(drop(ranges), kPages * 4096);
  written.expect_intact();
}

TEST(ImagePages, LoadedImagesCoverCodeAndReadOnlyDataButNotRelocatedData) {
  const auto images = loaded_images();
  ASSERT_FALSE(images.empty());
  const auto covers = [&](const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (const auto& image : images) {
      if (image.begin <= at && at < image.end) return true;
    }
    return false;
  };
  EXPECT_TRUE(covers(reinterpret_cast<const void*>(&add)));
  EXPECT_TRUE(covers(kLarge.bytes));
  EXPECT_TRUE(covers(reinterpret_cast<const void*>(&std::strlen)));  // a shared library's code
  EXPECT_FALSE(covers(kNames));
  EXPECT_FALSE(read_only_image(kNames, sizeof kNames));
  EXPECT_FALSE(covers(g_writable.bytes));
}

TEST(ImagePages, TrimmingEveryLoadedImageKeepsWhatWasWrittenAndCodeStillRuns) {
  const WrittenMemory written('a');
  const unsigned large_sum = sum(kLarge.bytes, sizeof kLarge.bytes);
  const char* window = first_whole_window(kLarge.bytes);
  ASSERT_TRUE(resident(window));

  // One page of read-only data written after loading: it is the process's own copy now.
  char* patched = const_cast<char*>(first_whole_window(kPatched.bytes));
  ASSERT_EQ(::mprotect(patched, 4096, PROT_READ | PROT_WRITE), 0);
  std::memcpy(patched, "written after loading", 22);
  ASSERT_EQ(::mprotect(patched, 4096, PROT_READ), 0);

  const Trimmed trimmed = trim_loaded_images();
  EXPECT_GE(trimmed.dropped, sizeof kLarge.bytes / 2);
  EXPECT_LE(trimmed.dropped, trimmed.resident_before);
  for (std::size_t at = 0; at < kWindow; at += 4096) EXPECT_FALSE(resident(window + at)) << at;

  EXPECT_EQ(std::memcmp(patched, "written after loading", 22), 0);
  written.expect_intact();
  EXPECT_STREQ(kNames[2], "gamma");
  const std::unique_ptr<Shape> shape = std::make_unique<Triangle>();
  EXPECT_EQ(shape->sides(), 3);
  EXPECT_EQ(g_add(40, 2), 42);
  char printed[16];
  std::snprintf(printed, sizeof printed, "%d", g_add(1, 2));
  EXPECT_STREQ(printed, "3");
  EXPECT_EQ(sum(kLarge.bytes, sizeof kLarge.bytes), large_sum);
}

TEST(ImagePages, TrimmingOnlyTheImagesAskedFor) {
  const char* window = first_whole_window(kLarge.bytes);
  (void)sum(kLarge.bytes, sizeof kLarge.bytes);
  ASSERT_TRUE(resident(window));
  const auto own = [](const ImageRange& image) { return image.object.empty(); };
  const auto others = [](const ImageRange& image) { return !image.object.empty(); };
  (void)trim_loaded_images(others);
  EXPECT_TRUE(resident(window));
  EXPECT_GT(trim_loaded_images(own).dropped, 0u);
  EXPECT_FALSE(resident(window));
}

}  // namespace
}  // namespace lv::image_pages
