/*
 * Pins down the three outcomes of reading an update manifest: an offer, a success without an
 * offer, and an error. Each case passes an HTTP status, a body and the running version 0.1.160.
 */
#include <gtest/gtest.h>

#include "updater/manifest.h"

namespace lv::updater {
namespace {

TEST(UpdateManifest, WhatIsOffered) {
  const char* current = "0.1.160";
  const std::string platforms =
      R"({"version":"0.1.161","notes":"Fixes","pub_date":"2026-12-01T00:00:00Z",
          "platforms":{"windows-x86_64":{"url":"https://x/w","signature":"w"},
                       "linux-x86_64":{"url":"https://x/l","signature":"s"}}})";
  auto offer = read_update_manifest(200, platforms, current);
  ASSERT_TRUE(offer.ok()) << offer.error();
  ASSERT_TRUE(offer->has_value());
  EXPECT_EQ((*offer)->version, "0.1.161");
  EXPECT_EQ((*offer)->current_version, "0.1.160");
  EXPECT_EQ((*offer)->body, "Fixes");
  EXPECT_EQ((*offer)->url, "https://x/l");

  // Without a platforms object, the URL and signature are taken from the top level.
  auto direct = read_update_manifest(200, R"({"version":"0.2.0","url":"https://x/d","signature":"s"})", current);
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ((*direct)->url, "https://x/d");

  struct NoOffer {
    long status;
    const char* body;
  };
  // The 0.1.159 body has no URL or signature and still is no error: a version that isn't newer
  // needs neither.
  for (const auto& [status, body] : {NoOffer{204, ""}, NoOffer{200, R"({"version":"0.1.160","url":"u","signature":"s"})"},
                                     NoOffer{200, R"({"version":"0.1.159"})"}}) {
    auto none = read_update_manifest(status, body, current);
    ASSERT_TRUE(none.ok()) << body << none.error();
    EXPECT_FALSE(none->has_value()) << body;
  }

  // A newer version that lacks a download for this platform is an error, not a quiet "no update".
  for (const auto& [status, body] : {NoOffer{500, "{}"}, NoOffer{404, ""}, NoOffer{200, "not json"}, NoOffer{200, "[]"},
                                     NoOffer{200, R"({"version":"soon"})"},
                                     NoOffer{200, R"({"version":"0.1.161","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})"},
                                     NoOffer{200, R"({"version":"0.1.161"})"}}) {
    EXPECT_FALSE(read_update_manifest(status, body, current).ok()) << status << " " << body;
  }
}

}  // namespace
}  // namespace lv::updater
