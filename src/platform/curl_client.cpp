/*
 * Runs an HTTP request on a worker thread and gives the caller an object to poll for the reply.
 * CurlTransfer starts the worker, which builds an Exchange and calls Run; that performs one hop at
 * a time, gathering the body in text_, until there is a reply, an error or one redirect too many.
 * The client and the request are copied into the task, so the caller need not keep them. A library
 * that cannot be loaded also ends as a reply with an error.
 */
#include "platform/curl_client.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <strings.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace game::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Counts redirects and not requests, so up to six requests are sent: the first and five more.
constexpr int kMostRedirects = 5;
// A poll ends earlier on network activity or a wake-up; this is just the longest it can go without
// looking at the stop token.
constexpr int kLongestPollMs = 1000;

/// libcurl, loaded for the first transfer: a game that never goes online never maps it, nor the
/// libraries for TLS, names and logins that it brings, which come to some megabytes.
struct Curl {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;

  /// Loads it once for the process, and keeps it. Throws std::runtime_error if it cannot.
  static const Curl& Get() {
    // The first thread to arrive loads it while others wait. If Load throws, nothing is stored and
    // the next call tries again.
    static const Curl loaded = Load();
    return loaded;
  }

 private:
  static Curl Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(fmt::format("No HTTP library: {}", dlerror()));
    // The type to cast to is taken from the field, so each pointer has the signature in curl's own
    // header. One missing function fails the whole load, so a loaded Curl has no null pointers.
    const auto find = [library](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      if (!function) throw std::runtime_error(fmt::format("No {} in the HTTP library", name));
    };
    Curl curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    return curl;
  }
};

/// Whatever libcurl made, given back to it.
template <class T, auto Curl::*release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { (Curl::Get().*release)(resource); })>;

/// One request, with its redirects.
class Exchange {
 public:
  // Sets what holds for every hop. Run sets the address and the time left before each one.
  Exchange(const CurlClient& client, const HttpRequest& request)
      : curl_(Curl::Get()), request_(request) {
    for (const std::string& header : request.headers) {
      // Appending returns the head of the list, which is new when the list was empty, so ownership
      // is let go for the call and taken back from its result.
      headers_.reset(curl_.slistAppend(headers_.release(), header.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out or a cancellation would wait for a slow name server.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!client.trustedCertificates.empty()) {
      Set(CURLOPT_CAINFO, client.trustedCertificates.c_str());
    }
  }

  HttpReply Run(const std::stop_token& stop) {
    // Ends a poll under way as soon as a stop is requested. The callback runs on the requesting
    // thread, and curl_multi_wakeup may be called from there.
    const std::stop_callback wake(stop, [this] { curl_.multiWakeup(multi_.get()); });
    // One deadline covers all the hops, so a chain of redirects gets no more time than a single
    // request.
    const auto deadline = Clock::now() + std::chrono::duration<double>(request_.timeoutSeconds);
    std::string url = request_.url;
    // Redirects are followed here because libcurl would allow http, then https, then http again.
    for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
      // Rounded up and held to at least 1, because libcurl takes 0 as no limit: 0.2 ms left
      // becomes 1, and so does a deadline already past.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      Set(CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
      Set(CURLOPT_URL, url.c_str());
      // The body of a redirect must neither precede the final text nor count towards its limit.
      text_.clear();

      const CURLcode result = Perform(stop);
      // This is how libcurl reports that Receive took fewer bytes than it was offered.
      if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
      if (result != CURLE_OK) return {.error = curl_.easyStrerror(result)};
      // As libcurl does not follow redirects itself, it gives the address it would have gone to,
      // or null if there is none.
      const char* next = Info<const char*>(CURLINFO_REDIRECT_URL);
      if (!next) {
        const auto status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // Whole division accepts 200 to 299: 204 gives 2, while 404 gives 4. A 304, which names no
        // next address, is an error too.
        if (status / 100 != 2) {
          return {.error = fmt::format("HTTP status {}", status), .status = status};
        }
        return {.text = std::move(text_), .status = status};
      }
      url = next;
      const bool wasSecure = strcasecmp(Info<const char*>(CURLINFO_SCHEME), "https") == 0;
      // Nothing widens this again, so after one https hop a redirect to http fails in the next
      // Perform.
      if (wasSecure) Set(CURLOPT_PROTOCOLS_STR, "https");
    }
    return {.error = curl_.easyStrerror(CURLE_TOO_MANY_REDIRECTS)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // A variable argument list does not convert to the type libcurl expects, so callers must pass
    // it exactly, such as 1L and not 1.
    curl_.easySetopt(easy_.get(), option, value);
  }

  template <class Value>
  Value Info(CURLINFO item) {
    Value value{};
    curl_.easyGetinfo(easy_.get(), item, &value);
    return value;
  }

  CURLcode Perform(const std::stop_token& stop) {
    curl_.multiAddHandle(multi_.get(), easy_.get());
    int count = 0;
    while (curl_.multiPerform(multi_.get(), &count) == CURLM_OK && count > 0 &&
           !stop.stop_requested()) {
      curl_.multiPoll(multi_.get(), nullptr, 0, kLongestPollMs, nullptr);
    }
    // A transfer stopped midway has left no message and counts as aborted. The result is copied
    // out before the handle is removed, since removal makes the message invalid; the removal then
    // lets the next hop add the handle again.
    const CURLMsg* end = curl_.multiInfoRead(multi_.get(), &count);
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_.multiRemoveHandle(multi_.get(), easy_.get());
    return result;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // A body of exactly the limit is accepted: with 900 bytes held and a limit of 1000, a piece of
    // 100 fits and one of 101 is refused.
    if (exchange.text_.size() + count > exchange.request_.maxReplyBytes) return 0;
    exchange.text_.append(bytes, count);
    return count;
  }

  // Comes before multi_ and easy_, whose initializers call through it. Destruction runs the other
  // way, so the easy handle goes before the header list it points to.
  const Curl& curl_;
  const HttpRequest& request_;
  Owned<curl_slist, &Curl::slistFreeAll> headers_;
  Owned<CURLM, &Curl::multiCleanup> multi_{curl_.multiInit()};
  Owned<CURL, &Curl::easyCleanup> easy_{curl_.easyInit()};
  std::string text_;
};

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(const CurlClient& client, const HttpRequest& request) {
    std::packaged_task<HttpReply(std::stop_token)> task(
        [client, request](const std::stop_token& stop) -> HttpReply {
          try {
            return Exchange(client, request).Run(stop);
          } catch (const std::runtime_error& failure) {
            return {.error = failure.what()};
          }
        });
    reply_ = task.get_future();
    // The thread passes its own stop token to the task, as the task takes one. The future has to
    // be taken before the task is moved away.
    worker_ = std::jthread(std::move(task));
  }

  bool isDone() const override {
    return reply_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Waits for the worker if the reply is not ready, so a caller that must not stall asks isDone
  // first.
  const HttpReply& reply() const override { return reply_.get(); }

 private:
  std::shared_future<HttpReply> reply_;
  // Its destructor requests a stop and then joins, so dropping a transfer cancels it.
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlClient::operator()(const HttpRequest& request) const {
  return std::make_unique<CurlTransfer>(*this, request);
}

}  // namespace game::platform
