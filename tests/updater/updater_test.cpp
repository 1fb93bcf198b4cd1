/*
 * Runs the updater against a local HTTPS server and checks both its answers and what it leaves on
 * disk. The fixture serves a manifest and several packages from a second thread, with a file named
 * lumenvault as the installed program. A test usually sets the manifest with offer_version, gets
 * an offer from check_for_update and passes it to download_and_install with a progress callback.
 * Refused updates must leave the old program and the folder's contents as they were. The last test
 * calls the minisign verification directly, without a server.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "updater/minisign.h"
#include "updater/signing_key.h"
#include "app/child_process.h"
#include "support/eventually.h"
#include "updater/staging.h"
#include "updater/updater.h"
#include "util/atomic_file.h"

namespace lv::updater {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder, certificate, key and server. The handlers read the members below
// when a request arrives, so a test sets manifest_status, manifest_body or package before it calls
// the updater.
class UpdaterTest : public ::testing::Test {
 protected:
  fs::path folder;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread serving;
  int port = 0;
  // Counted inside the handler, after the TLS handshake, so a connection refused earlier leaves it
  // unchanged.
  int manifest_requests = 0;
  // Atomic because the test's thread sets it in TearDown while a server thread polls it in the
  // stalling handler.
  std::atomic<bool> released{false};
  long manifest_status = 200;
  std::string manifest_body;
  // 300,009 bytes: the filler plus the nine of the ending. The size limit tests work from this
  // length.
  std::string package = std::string(300000, 'x') + "new build";
  SigningKey key;

  void SetUp() override {
    char pattern[] = "/tmp/lv-updater-XXXXXX";
    folder = ::mkdtemp(pattern);
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                                (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    server = std::make_unique<httplib::SSLServer>((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    server->Get("/updates/latest.json", [this](const httplib::Request& request, httplib::Response& response) {
      ++manifest_requests;
      EXPECT_EQ(request.get_header_value("Accept"), "application/json");
      response.status = static_cast<int>(manifest_status);
      // A 204 answer has no body by the rules of HTTP.
      if (manifest_status != 204) response.set_content(manifest_body, "application/json");
    });
    server->Get("/packages/lumenvault", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(package, "application/octet-stream");
    });
    // A server that never stops sending and never says how much: only the size limit ends it.
    server->Get("/packages/endless", [](const httplib::Request&, httplib::Response& response) {
      // Chunked transfer announces no length, so the client can't refuse this package up front and
      // has to count what arrives.
      response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        static const std::string piece(65536, 'e');
        // The write fails once the client has gone, which ends the provider; until then it is
        // called again and again.
        return sink.write(piece.data(), piece.size());
      });
    });
    // Sends a first piece, then nothing until the test ends or the client goes.
    server->Get("/packages/stalling", [this](const httplib::Request&, httplib::Response& response) {
      // The flag lives in the lambda itself, so each request starts with its own false and gets
      // one first piece.
      response.set_chunked_content_provider("application/octet-stream", [this, sent = false](size_t, httplib::DataSink& sink) mutable {
        if (!sent) {
          sent = true;
          static const std::string piece(65536, 's');
          return sink.write(piece.data(), piece.size());
        }
        // Returning true without writing keeps the connection open and has the provider called
        // again; the pause keeps that from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !released.load() && sink.is_writable();
      });
    });
    // The port must be known before the thread starts, since base() builds the manifest and
    // package addresses from it.
    port = server->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server->listen_after_bind(); });
    // Waits up to about two seconds for the listening thread, so that requests and a later stop()
    // meet a running server.
    for (int i = 0; i < 2000 && !server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(write_file_atomic(folder / "lumenvault", "old build", 0755));
  }

  void TearDown() override {
    // Set before stop(): a stalling handler then returns false within about 20 ms, and the join
    // need not wait for its client to leave.
    released.store(true);
    server->stop();
    serving.join();
    fs::remove_all(folder);
  }

  std::string base() const { return "https://127.0.0.1:" + std::to_string(port); }

  // The running version is 0.1.160, so 0.1.161 counts as an update. The server's certificate is
  // self-signed and therefore has to be passed as an extra authority.
  UpdaterSettings settings() const {
    return UpdaterSettings{base() + "/updates/latest.json", key.public_key_setting(), "0.1.160", folder / "lumenvault",
                           folder / "cert.pem"};
  }

  // The last part of package_path matters: the updater compares it with the file name in the
  // signature's trusted comment.
  void offer_version(const std::string& version, const std::string& signature,
                     const std::string& package_path = "/packages/lumenvault") {
    manifest_body = nlohmann::json{{"version", version},
                                   {"notes", "Notes"},
                                   {"pub_date", "2026-12-01T00:00:00Z"},
                                   {"platforms",
                                    {{"linux-x86_64", {{"url", base() + package_path}, {"signature", signature}}}}}}
                        .dump();
  }

  // Counts direct entries only. After SetUp there are three: key.pem, cert.pem and lumenvault; a
  // leftover update folder would make four.
  size_t files_in_folder() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }

  // Every file and folder below the test's folder, by path relative to it.
  std::set<std::string> everything() const {
    std::set<std::string> found;
    // Entries may vanish while another process works in the folder. With an error code the walk
    // then ends early instead of throwing.
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error))
      found.insert(fs::relative(entry->path(), folder).string());
    return found;
  }

  // A real download process, SIGKILLed once its first bytes are on disk; answers what it left.
  std::set<std::string> kill_a_download() {
    // Whatever is not in this snapshot counts as the helper's. On a second kill it already
    // contains the first one's remains, so only new names are returned.
    const std::set<std::string> before = everything();
    // The stalling package sends 65,536 bytes and then holds the helper in mid-download, which
    // gives the kill below a steady moment.
    testing_support::Child helper(DOWNLOAD_HELPER_PATH,
                                  {base() + "/packages/stalling", (folder / "cert.pem").string(),
                                   key.public_key_setting(), (folder / "lumenvault").string()},
                                  testing_support::environment_with({}));
    const bool midway = testing_support::eventually(
        [&] {
          std::error_code error;
          for (const auto& name : everything()) {
            // Requiring a size above zero makes sure that data has been written, not merely that a
            // folder or an empty file was created.
            if (!before.count(name) && fs::is_regular_file(folder / name, error) && fs::file_size(folder / name, error) > 0 &&
                !error)
              return true;
          }
          return false;
        },
        std::chrono::seconds(120));
    EXPECT_TRUE(midway) << helper.so_far().out << helper.so_far().err;
    ::kill(helper.pid(), SIGKILL);
    // SIGKILL can't be caught, so the helper gets no chance to clean up. Waiting for its end keeps
    // the listing below from racing with it.
    helper.wait(std::chrono::seconds(60));
    std::set<std::string> left;
    for (const auto& name : everything())
      if (!before.count(name)) left.insert(name);
    return left;
  }
};

// Having no update is a success with an empty optional, not an error. The second half carries a
// valid signature, so the equal version is what leaves the offer empty, and the count shows that
// both checks asked the server.
TEST_F(UpdaterTest, NoContentAndSameVersionOfferNothing) {
  manifest_status = 204;
  auto none = check_for_update(settings());
  ASSERT_TRUE(none.ok()) << none.error();
  EXPECT_FALSE(none->has_value());

  manifest_status = 200;
  offer_version("0.1.160", key.sign_release(package, "0.1.160", "lumenvault"));
  auto same = check_for_update(settings());
  ASSERT_TRUE(same.ok()) << same.error();
  EXPECT_FALSE(same->has_value());
  EXPECT_EQ(manifest_requests, 2);
}

// Follows one update from offer to installed file, checking the staging folder during the
// callbacks and the event order, contents and mode afterwards.
TEST_F(UpdaterTest, GoodPackageIsInstalledWithProgress) {
  offer_version("0.1.161", key.sign_release(package, "0.1.161", "lumenvault"));
  auto offer = check_for_update(settings());
  ASSERT_TRUE(offer.ok()) << offer.error();
  ASSERT_TRUE(offer->has_value());
  EXPECT_EQ((*offer)->current_version, "0.1.160");

  std::vector<ProgressEvent> events;
  std::set<std::string> staged_names;
  auto exact_limit = settings();
  // A package of exactly the limit must pass; the limit test below takes one byte less and expects
  // a refusal.
  exact_limit.max_package_bytes = package.size();
  auto installed = download_and_install(exact_limit, **offer, [&](const ProgressEvent& e) {
    events.push_back(e);
    // While it arrives, the package lies in a file of its own in the updater's private folder.
    const fs::path staging = folder / ".lumenvault.updates";
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link in this place would not pass for the
    // folder it points to.
    EXPECT_EQ(::lstat(staging.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    for (const auto& entry : fs::directory_iterator(staging)) staged_names.insert(entry.path().filename().string());
  });
  ASSERT_TRUE(installed.ok()) << installed.error();
  // The set gathers names over all callbacks, so one name means that the whole download went into
  // a single file.
  EXPECT_EQ(staged_names.size(), 1u);
  // Three entries are the certificate, its key and the program, so the staging folder has to be
  // gone as well.
  EXPECT_EQ(files_in_folder(), 3u) << "the staged file is gone after the rename";
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front().kind, ProgressKind::started);
  EXPECT_EQ(events.front().content_length, package.size());
  EXPECT_EQ(events.back().kind, ProgressKind::finished);
  std::uint64_t received = 0;
  // Leaves out the first and last events, which are the started and finished ones; the chunks
  // between must add up to the package.
  for (size_t i = 1; i + 1 < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, ProgressKind::progress);
    received += events[i].chunk_length;
  }
  EXPECT_EQ(received, package.size());
  EXPECT_EQ(*read_file(folder / "lumenvault"), package);
  struct stat info{};
  ASSERT_EQ(::stat((folder / "lumenvault").c_str(), &info), 0);
  // The new program has to be executable like the old one, which SetUp wrote with the same mode.
  EXPECT_EQ(info.st_mode & 0777, 0755u);
}

// The signatures cover other bytes, come from another key, or are text that neither key produced.
// Checking for an update still yields an offer each time; the refusal comes from
// download_and_install.
TEST_F(UpdaterTest, BadSignaturesChangeNothingOnDisk) {
  SigningKey stranger;
  const std::string wrong_signatures[] = {
      key.sign_release("another package", "0.1.161", "lumenvault"),
      stranger.sign_release(package, "0.1.161", "lumenvault"),
      "bm90IGEgc2lnbmF0dXJl",
  };
  const size_t files_before = files_in_folder();
  for (const auto& signature : wrong_signatures) {
    offer_version("0.1.161", signature);
    auto offer = check_for_update(settings());
    ASSERT_TRUE(offer.ok() && offer->has_value());
    auto installed = download_and_install(settings(), **offer, [](const ProgressEvent&) {});
    EXPECT_FALSE(installed.ok());
    EXPECT_EQ(*read_file(folder / "lumenvault"), "old build");
    EXPECT_EQ(files_in_folder(), files_before);
  }
}

// Covers both ways to meet the limit: an announced length of 300,009 against 300,008, and a stream
// without a length against 1,048,576 bytes, which sixteen pieces of 65,536 fill exactly.
TEST_F(UpdaterTest, APackagePastTheLimitStopsWithoutChangingAnything) {
  const size_t files_before = files_in_folder();
  const std::vector<std::pair<std::string, std::uint64_t>> cases = {
      {"/packages/lumenvault", package.size() - 1},  // its announced length is already too long
      {"/packages/endless", 1 << 20},
  };
  for (const auto& [path, limit] : cases) {
    SCOPED_TRACE(path);
    // The signed file name is the part after the last slash, so "/packages/endless" gives
    // "endless" and the name matches the address.
    offer_version("0.1.161", key.sign_release(package, "0.1.161", path.substr(path.rfind('/') + 1)), path);
    auto offer = check_for_update(settings());
    ASSERT_TRUE(offer.ok() && offer->has_value());
    auto limited = settings();
    limited.max_package_bytes = limit;
    std::uint64_t received = 0;
    auto installed = download_and_install(limited, **offer, [&](const ProgressEvent& e) { received += e.chunk_length; });
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(),
              "update download failed: the package is larger than the limit of " + std::to_string(limit) + " bytes");
    // Progress must not report bytes beyond the limit, even when the server goes on sending.
    EXPECT_LE(received, limit);
    EXPECT_EQ(*read_file(folder / "lumenvault"), "old build");
    EXPECT_EQ(files_in_folder(), files_before);
  }
}

// Compares full recursive listings, so leftovers inside the hidden staging folder count too.
TEST_F(UpdaterTest, AKilledDownloadLeavesNothingAfterTheNextStartOrDownload) {
  const std::set<std::string> clean = everything();
  // Without a leftover, the cleanup check below would pass without proving anything.
  ASSERT_FALSE(kill_a_download().empty()) << "the killed download left its file";
  remove_stale_downloads(folder / "lumenvault");  // as every start does
  EXPECT_EQ(everything(), clean);

  // Killed twice; the next download, which fails its signature check, leaves nothing either.
  kill_a_download();
  kill_a_download();
  // Signed for other bytes, the package is refused after it has been downloaded, so this run has
  // its own file to remove as well as the two old ones.
  offer_version("0.1.161", key.sign_release("another package", "0.1.161", "lumenvault"));
  auto offer = check_for_update(settings());
  ASSERT_TRUE(offer.ok() && offer->has_value());
  EXPECT_FALSE(download_and_install(settings(), **offer, [](const ProgressEvent&) {}).ok());
  EXPECT_EQ(everything(), clean);
  EXPECT_EQ(*read_file(folder / "lumenvault"), "old build");
}

// A download that runs is not a leftover: a start meanwhile leaves its file alone.
TEST_F(UpdaterTest, ARunningDownloadIsNoLeftover) {
  offer_version("0.1.161", key.sign_release(package, "0.1.161", "lumenvault"));
  auto offer = check_for_update(settings());
  ASSERT_TRUE(offer.ok() && offer->has_value());
  bool cleaned_midway = false;
  auto installed = download_and_install(settings(), **offer, [&](const ProgressEvent& event) {
    // Acts on the first progress event alone, when data is arriving and the staged file is in use.
    if (event.kind != ProgressKind::progress || cleaned_midway) return;
    cleaned_midway = true;
    remove_stale_downloads(folder / "lumenvault");
  });
  ASSERT_TRUE(installed.ok()) << installed.error();
  EXPECT_TRUE(cleaned_midway);
  EXPECT_EQ(*read_file(folder / "lumenvault"), package);
}

// The first request uses plain http on the same port; the second uses https without the extra
// authority, so the self-signed certificate leads to no known one. Neither may reach the manifest
// handler.
TEST_F(UpdaterTest, RefusesPlainHttpAndUntrustedCertificates) {
  auto plain = settings();
  plain.endpoint = "http://127.0.0.1:" + std::to_string(port) + "/updates/latest.json";
  EXPECT_FALSE(check_for_update(plain).ok());
  auto untrusted = settings();
  untrusted.extra_ca_file.reset();
  EXPECT_FALSE(check_for_update(untrusted).ok());
  EXPECT_EQ(manifest_requests, 0);
}

// The manifest is unsigned: what it offers must be what the signature names, and newer.
TEST_F(UpdaterTest, SignedCommentMustNameTheOfferedRelease) {
  // Each case signs the right package with the right key and varies only the trusted comment. In
  // the rollback case the manifest says 0.1.161 while the signature names 0.1.150.
  struct Case {
    const char* name;
    std::string manifest_version;
    std::string trusted_comment;
    std::string error;
  };
  const Case cases[] = {
      {"rollback", "0.1.161", "timestamp:1\tfile:lumenvault\tversion:0.1.150",
       "update refused: the signature is for version 0.1.150, the manifest offers 0.1.161"},
      {"another version", "0.1.161", "timestamp:1\tfile:lumenvault\tversion:0.1.162",
       "update refused: the signature is for version 0.1.162, the manifest offers 0.1.161"},
      {"another file", "0.1.161", "timestamp:1\tfile:lumenvault-windows.exe\tversion:0.1.161",
       "update refused: the signature is for the file lumenvault-windows.exe, the package is lumenvault"},
      {"no version", "0.1.161", "timestamp:1\tfile:lumenvault",
       "update refused: the signature names no release version and file"},
      {"plain timestamp", "0.1.161", "timestamp:1", "update refused: the signature names no release version and file"},
  };
  const size_t files_before = files_in_folder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Uses sign instead of sign_release, so that a case can give a comment that lacks the version
    // or file.
    offer_version(c.manifest_version, key.sign(package, true, c.trusted_comment));
    auto offer = check_for_update(settings());
    ASSERT_TRUE(offer.ok() && offer->has_value());
    auto installed = download_and_install(settings(), **offer, [](const ProgressEvent&) {});
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), c.error);
    EXPECT_EQ(*read_file(folder / "lumenvault"), "old build");
    EXPECT_EQ(files_in_folder(), files_before);
  }
}

// An offer handed in directly (not from a fresh check) still never installs an older build.
TEST_F(UpdaterTest, SignedOlderReleaseIsNeverInstalled) {
  // The signature truly names 0.1.150 and this file, so the comparison with the running 0.1.160 is
  // what must refuse it.
  const UpdateOffer older{"0.1.150", "0.1.160", "", "", base() + "/packages/lumenvault",
                          key.sign_release(package, "0.1.150", "lumenvault")};
  auto installed = download_and_install(settings(), older, [](const ProgressEvent&) {});
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(), "update refused: version 0.1.150 is not newer than the running 0.1.160");
  EXPECT_EQ(*read_file(folder / "lumenvault"), "old build");
}

// A successful verification returns the trusted comment, which is how a caller learns the signed
// version and file. Both the prehashed and the plain signature form have to be accepted.
TEST(Minisign, TrustedCommentIsBound) {
  SigningKey key;
  const std::string package = "payload";
  EXPECT_EQ(verify_minisign(package, key.sign(package, true, "version:1.0.0"), key.public_key_setting()).value(),
            "version:1.0.0");
  EXPECT_TRUE(verify_minisign(package, key.sign(package, false), key.public_key_setting()).ok());
  // Swap the trusted comment of a valid signature file: the global signature must catch it.
  auto file = *decode_base64(key.sign(package, true, "timestamp:1"));
  // The comment's 11 characters are replaced by as many others. The package's own signature stays
  // valid, so only the second signature can reveal the change.
  file.replace(file.find("timestamp:1"), 11, "timestamp:2");
  EXPECT_FALSE(verify_minisign(package, base64(file), key.public_key_setting()).ok());
}

}  // namespace
}  // namespace lv::updater
