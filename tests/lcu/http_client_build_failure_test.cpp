// One case per process: the client is built once per process, so its failure is staged before
// anything else touches it.
#include "lcu/http_client.h"
#include "lcu/resolve.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

class HttpClientBuildFailure : public test::LcuTest {};

TEST_F(HttpClientBuildFailure, IsLoggedOnceAndEveryRequestReadsAsNoAnswer) {
  testing::fail_next_http_client_build();
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  EXPECT_FALSE(test::run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password())).ok());
  EXPECT_FALSE(test::run(resolve_lcu_credentials()).has_value());
  EXPECT_FALSE(test::run(lcu_get_json("/lol-gameflow/v1/session")).has_value());
  EXPECT_EQ(client->request_count(), 0u);
  const std::string log = env.read_data_file("lcu-debug.log");
  const std::string line = "failed to build LCU http client";
  ASSERT_NE(log.find(line), std::string::npos);
  EXPECT_EQ(log.find(line), log.rfind(line));
}

}  // namespace
}  // namespace lv::lcu
