#include <gmock/gmock.h>

#include <thread>

#include "platform/curl_client.h"
#include "services/test_server.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test, public TempFolder {
 protected:
  HttpReply Get(const HttpRequest& request) { return client(request)->reply(); }

  platform::CurlClient client;
  TestServer server;
};

TEST_F(HttpTest, FollowsRedirectsAndReportsEachKindOfFailure) {
  server.Serve("/page", {.body = "Hello"});
  server.Serve("/moved", {.body = "Gone away", .status = 302, .location = "/page"});
  server.Serve("/circle", {.status = 302, .location = "/circle"});
  server.Serve("/local", {.status = 302, .location = "file:///etc/passwd"});
  server.Serve("/long", {.body = std::string(101, 'x')});
  EXPECT_EQ(Get({.url = server.address() + "/moved"}).text, "Hello");

  const std::pair<std::string, std::string> kFailures[] = {
      {server.address() + "/missing", "404"},
      {server.address() + "/circle", "redirects"},
      {server.address() + "/local", "Unsupported protocol"},
      {"file:///etc/passwd", "Unsupported protocol"},
      {server.address() + "/long", "too long"}};
  for (const auto& [url, error] : kFailures) {
    const HttpReply reply = Get({.url = url, .maxReplyBytes = 100});
    EXPECT_THAT(reply.error, HasSubstr(error)) << url;
    EXPECT_EQ(reply.text, "") << url;
  }
}

TEST_F(HttpTest, VerifiesCertificatesAndNeverLeavesHttps) {
  TestServer secure(folder() / "certificate.pem");
  secure.Serve("/page", {.body = "Secret"});
  secure.Serve("/down", {.status = 302, .location = server.address() + "/page"});
  server.Serve("/up", {.status = 302, .location = secure.address() + "/page"});
  server.Serve("/up-and-down", {.status = 302, .location = secure.address() + "/down"});
  server.Serve("/page", {.body = "Open"});
  EXPECT_THAT(Get({.url = secure.address() + "/page"}).error, HasSubstr("certificate"));

  client.trustedCertificates = folder() / "certificate.pem";
  EXPECT_EQ(Get({.url = server.address() + "/up"}).text, "Secret");
  for (const std::string& url : {secure.address() + "/down", server.address() + "/up-and-down"}) {
    EXPECT_THAT(Get({.url = url}).error, HasSubstr("Unsupported protocol")) << url;
  }
}

// A transfer that held up its caller, in starting or in ending, would hang this test.
TEST_F(HttpTest, WaitsOnItsOwnThreadUntilItIsDropped) {
  server.Serve("/slow", {.stalls = true});
  auto transfer = client({.url = server.address() + "/slow", .timeoutSeconds = 3600});
  while (server.requests().empty()) std::this_thread::yield();
  EXPECT_FALSE(transfer->isDone());
  transfer.reset();
}

}  // namespace
}  // namespace game
