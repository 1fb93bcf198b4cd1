// The forwarding libcurl functions: libcurl is opened by the first call and every kind of value
// reaches it as libcurl itself reads it. Transfers read real files through file:// addresses.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Linux lists the path of each mapped library in this file, so the search tells whether libcurl is
// loaded at the moment of the call. If the file can't be read, the answer is false.
bool libcurl_mapped() {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("/libcurl.so") != std::string::npos;
}

// Taken before main, so before any test of this run in whatever order they run.
const bool mapped_before_main = libcurl_mapped();

// Ties the handle to a scope, so it is cleaned up even when a failed ASSERT leaves the test early.
struct Easy {
  CURL* handle = curl_easy_init();
  ~Easy() { curl_easy_cleanup(handle); }
};

// libcurl passes the CURLOPT_WRITEDATA pointer as into. Returning any count other than the one
// received would make it abort the transfer with a write error.
std::size_t collect(char* bytes, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(bytes, size * count);
  return size * count;
}

class CurlOnDemand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the file name, so tests that run at the same time in separate
    // processes don't share a file.
    file_ = std::filesystem::temp_directory_path() /
            ("curl-on-demand-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // a transfer reads them.
    std::ofstream(file_, std::ios::binary) << kBody;
    address_ = "file://" + file_.string();
  }
  void TearDown() override { std::filesystem::remove(file_); }

  static constexpr const char* kBody = "twenty-four bytes here.\n";
  std::filesystem::path file_;
  std::string address_;
};

// The order matters: the library must be absent before main and present after the first call.
TEST_F(CurlOnDemand, OpensLibcurlOnTheFirstCallOnly) {
  EXPECT_FALSE(mapped_before_main);
  Easy easy;
  ASSERT_NE(easy.handle, nullptr);
  EXPECT_TRUE(libcurl_mapped());
}

TEST_F(CurlOnDemand, EveryKindOfOptionValueReachesLibcurl) {
  // The option call is variadic and converts nothing, so the fields have exactly the types libcurl
  // reads: long for one option, curl_off_t for the other. Starting at byte 7 skips "twenty-" and
  // leaves 17 of the 24 bytes.
  struct Case {
    const char* name;
    long no_body;              // a long option
    curl_off_t start;          // an off_t option
    std::string body;
  };
  const Case cases[] = {
      {"whole file", 0L, 0, kBody},
      {"no body", 1L, 0, ""},
      {"from byte 7", 0L, 7, std::string(kBody).substr(7)},
  };
  for (const Case& c : cases) {
    // A new handle for each case keeps the options of one from carrying over to the next.
    Easy easy;
    std::string body;
    curl_easy_setopt(easy.handle, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy.handle, CURLOPT_NOBODY, c.no_body);
    curl_easy_setopt(easy.handle, CURLOPT_RESUME_FROM_LARGE, c.start);
    EXPECT_EQ(curl_easy_perform(easy.handle), CURLE_OK) << c.name;
    EXPECT_EQ(body, c.body) << c.name;
  }
}

TEST_F(CurlOnDemand, InformationComesBackThroughEachKindOfPointer) {
  Easy easy;
  std::string body;
  curl_easy_setopt(easy.handle, CURLOPT_URL, address_.c_str());
  curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);
  ASSERT_EQ(curl_easy_perform(easy.handle), CURLE_OK);

  // The address returned here belongs to the handle and must not be freed. The numbers start at
  // -1, so a call that wrote nothing would show.
  char* effective = nullptr;
  curl_off_t downloaded = -1;
  long redirects = -1;
  ASSERT_EQ(curl_easy_getinfo(easy.handle, CURLINFO_EFFECTIVE_URL, &effective), CURLE_OK);
  ASSERT_EQ(curl_easy_getinfo(easy.handle, CURLINFO_SIZE_DOWNLOAD_T, &downloaded), CURLE_OK);
  ASSERT_EQ(curl_easy_getinfo(easy.handle, CURLINFO_REDIRECT_COUNT, &redirects), CURLE_OK);
  EXPECT_EQ(std::string(effective), address_);
  EXPECT_EQ(downloaded, static_cast<curl_off_t>(std::string(kBody).size()));
  EXPECT_EQ(redirects, 0);
  EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");
}

TEST_F(CurlOnDemand, MultiTransfersAndHeaderListsRunThroughLibcurl) {
  Easy easy;
  std::string body;
  // libcurl does not copy this list, so it has to outlive the transfer and is freed at the very
  // end.
  curl_slist* headers = curl_slist_append(nullptr, "Accept: text/plain");
  ASSERT_NE(headers, nullptr);
  curl_easy_setopt(easy.handle, CURLOPT_URL, address_.c_str());
  curl_easy_setopt(easy.handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);

  CURLM* multi = curl_multi_init();
  ASSERT_NE(multi, nullptr);
  ASSERT_EQ(curl_multi_add_handle(multi, easy.handle), CURLM_OK);
  // Starts at 1 to enter the loop; curl_multi_perform then sets it to the number of unfinished
  // transfers, and the poll waits at most a second between rounds.
  int running = 1;
  while (running > 0) {
    ASSERT_EQ(curl_multi_perform(multi, &running), CURLM_OK);
    if (running > 0) {
      ASSERT_EQ(curl_multi_poll(multi, nullptr, 0, 1000, nullptr), CURLM_OK);
    }
  }
  int left = 0;
  // The message stops being valid once the handle is removed, so its result is read first.
  CURLMsg* done = curl_multi_info_read(multi, &left);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->msg, CURLMSG_DONE);
  EXPECT_EQ(done->data.result, CURLE_OK);
  EXPECT_EQ(body, kBody);
  EXPECT_EQ(curl_multi_wakeup(multi), CURLM_OK);
  EXPECT_EQ(curl_multi_remove_handle(multi, easy.handle), CURLM_OK);
  EXPECT_EQ(curl_multi_cleanup(multi), CURLM_OK);
  curl_slist_free_all(headers);
}

TEST_F(CurlOnDemand, AddressesAreTakenApartByLibcurl) {
  CURLU* url = curl_url();
  ASSERT_NE(url, nullptr);
  ASSERT_EQ(curl_url_set(url, CURLUPART_URL, "https://example.invalid:8443/a/b?c=d", 0), CURLUE_OK);
  char* port = nullptr;
  ASSERT_EQ(curl_url_get(url, CURLUPART_PORT, &port, 0), CURLUE_OK);
  EXPECT_STREQ(port, "8443");
  // Parts returned by curl_url_get belong to the caller and are released with curl_free.
  curl_free(port);
  // A port has 16 bits, so 99999 lies above the highest value, 65535.
  EXPECT_EQ(curl_url_set(url, CURLUPART_PORT, "99999", 0), CURLUE_BAD_PORT_NUMBER);
  EXPECT_NE(std::string(curl_url_strerror(CURLUE_BAD_PORT_NUMBER)), "");
  curl_url_cleanup(url);
  EXPECT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
}

}  // namespace
