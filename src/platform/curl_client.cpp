#include "platform/curl_client.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <chrono>
#include <future>
#include <thread>

namespace game::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostRedirects = 5;
constexpr int kLongestPollMs = 1000;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

/// One request, with its redirects.
class Exchange {
 public:
  Exchange(const CurlClient& client, const HttpRequest& request) : request_(request) {
    for (const std::string& header : request.headers) {
      headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out or a cancellation would wait for a slow name server.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!client.trustedCertificates.empty()) {
      Set(CURLOPT_CAINFO, client.trustedCertificates.c_str());
    }
  }

  HttpReply Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    const auto deadline = Clock::now() + std::chrono::duration<double>(request_.timeoutSeconds);
    std::string url = request_.url;
    // Redirects are followed here because libcurl would allow http, then https, then http again.
    for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      Set(CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
      Set(CURLOPT_URL, url.c_str());
      text_.clear();

      const CURLcode result = Perform(stop);
      if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
      if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
      const char* next = Info<const char*>(CURLINFO_REDIRECT_URL);
      if (!next) {
        const auto status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (status / 100 != 2) {
          return {.error = fmt::format("HTTP status {}", status), .status = status};
        }
        return {.text = std::move(text_), .status = status};
      }
      url = next;
      const bool wasSecure = strcasecmp(Info<const char*>(CURLINFO_SCHEME), "https") == 0;
      if (wasSecure) Set(CURLOPT_PROTOCOLS_STR, "https");
    }
    return {.error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  template <class Value>
  Value Info(CURLINFO item) {
    Value value{};
    curl_easy_getinfo(easy_.get(), item, &value);
    return value;
  }

  CURLcode Perform(const std::stop_token& stop) {
    curl_multi_add_handle(multi_.get(), easy_.get());
    int count = 0;
    while (curl_multi_perform(multi_.get(), &count) == CURLM_OK && count > 0 &&
           !stop.stop_requested()) {
      curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMs, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(multi_.get(), &count);
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi_.get(), easy_.get());
    return result;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    if (exchange.text_.size() + count > exchange.request_.maxReplyBytes) return 0;
    exchange.text_.append(bytes, count);
    return count;
  }

  const HttpRequest& request_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string text_;
};

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(const CurlClient& client, const HttpRequest& request) {
    std::packaged_task<HttpReply(std::stop_token)> task(
        [client, request](const std::stop_token& stop) {
          return Exchange(client, request).Run(stop);
        });
    reply_ = task.get_future();
    worker_ = std::jthread(std::move(task));
  }

  bool isDone() const override {
    return reply_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  const HttpReply& reply() const override { return reply_.get(); }

 private:
  std::shared_future<HttpReply> reply_;
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlClient::operator()(const HttpRequest& request) const {
  return std::make_unique<CurlTransfer>(*this, request);
}

}  // namespace game::platform
