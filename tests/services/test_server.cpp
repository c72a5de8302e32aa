/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers GET requests from a table that
 * tests fill. The handler, Serve and requests() meet under one mutex, because the handler runs on
 * the server's threads and the others on the test's. The constructor binds a free port before it
 * starts the thread, so the address is known at once. The destructor first releases stalled
 * requests and then stops the server, and the thread is joined as the state is destroyed.
 */
#include "services/test_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <cstdlib>
#include <thread>

namespace game {
namespace {

// Serves both as the certificate's name and as the host in the address; the two have to agree, or
// a client that checks the host refuses the connection.
constexpr char kHost[] = "localhost";
constexpr char kLoopback[] = "127.0.0.1";

// Only the certificate is written to the file; the key stays in memory.
std::unique_ptr<httplib::Server> SecureServer(const std::filesystem::path& certificateFile) {
  constexpr long kValiditySeconds = 3600;
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // The issuer is the subject itself, so a client needs no more than this one file to trust it.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValiditySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(certificateFile.c_str(), "w"),
                                                 BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::State {
  std::mutex mutex;
  std::condition_variable ending;
  bool isEnding = false;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;

  std::string address;
  std::unique_ptr<httplib::Server> server;
  // Declared last, so it is destroyed and joined first, while the server, the tables and the mutex
  // it uses still exist.
  std::jthread thread;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before any stall, so a test can see a request that is still waiting. If a header is
    // repeated, the map keeps the first.
    requests.push_back({request.target, {request.headers.begin(), request.headers.end()}});
    const auto found = answers.find(request.path);
    // A copy, since the wait below gives up the mutex and Serve may replace the entry meanwhile.
    const Answer answer = found == answers.end() ? Answer{.status = 404} : found->second;
    if (answer.stalls) ending.wait(lock, [this] { return isEnding; });
    response.status = answer.status;
    response.body = answer.body;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
  }
};

TestServer::TestServer(const std::filesystem::path& certificateFile) : state_(new State) {
  // Keeps a proxy named in the environment from taking the requests meant for this server.
  setenv("no_proxy", kHost, true);
  const bool isSecure = !certificateFile.empty();
  state_->server = isSecure ? SecureServer(certificateFile) : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  server.Get(".*", std::bind_front(&State::Handle, state_.get()));
  state_->address = fmt::format("{}://{}:{}", isSecure ? "https" : "http", kHost,
                                server.bind_to_any_port(kLoopback));
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    // Changed under the mutex, so a handler about to wait can't miss both the flag and the
    // notification.
    const std::lock_guard lock(state_->mutex);
    state_->isEnding = true;
  }
  state_->ending.notify_all();
  state_->server->stop();
}

std::string TestServer::address() const { return state_->address; }

void TestServer::Serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(answer);
}

std::vector<TestServer::Request> TestServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace game
