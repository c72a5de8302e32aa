/*
 * Drives the curl client against real servers on this machine, so redirects, certificates and
 * protocol limits are tried over actual connections. A test tells its server what to answer on
 * each path, sends a request through the client and compares the text or the error that comes
 * back. Most tests wait for the whole reply through the fixture; the one about waiting holds the
 * transfer itself, so that it can drop it midway. The last test runs its fetch in a child process,
 * because what is mapped into a process depends on what ran in it before.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

#include "engine/base/strings.h"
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
  // One byte over the limit of 100 set below, so the smallest excess already has to fail.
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
  // This chain goes from http to https and back to http, so the ban has to hold after a redirect
  // and not just for an address that began as https.
  server.Serve("/up-and-down", {.status = 302, .location = secure.address() + "/down"});
  server.Serve("/page", {.body = "Open"});
  EXPECT_THAT(Get({.url = secure.address() + "/page"}).error, HasSubstr("certificate"));

  // Set only after the fetch above has failed, which shows that the same certificate is refused
  // until its file is named here.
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
  // The server records a request before it stalls, so the loop above ends while the reply is still
  // held back.
  EXPECT_FALSE(transfer->isDone());
  transfer.reset();
}

bool MapsLibcurl() {
  std::ifstream maps("/proc/self/maps");
  return Contains(std::string(std::istreambuf_iterator<char>(maps), {}), "libcurl");
}

// libcurl brings the libraries for TLS, which a game that never goes online has no use for.
TEST_F(HttpTest, LoadsLibcurlForTheFirstTransfer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A process of its own, which has made none.
  server.Serve("/page", {.body = "Hello"});
  // The child reports through stderr and exits with 0 in either case; the pattern "^$" then fails
  // the test on any message.
  const auto transfer = [&] {
    if (MapsLibcurl()) std::cerr << "mapped before any transfer\n";
    const bool isFetched = Get({.url = server.address() + "/page"}).text == "Hello";
    if (!isFetched || !MapsLibcurl()) std::cerr << "not fetched through libcurl\n";
    std::exit(0);
  };
  EXPECT_EXIT(transfer(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace game
