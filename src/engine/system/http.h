// HTTP GET, which never holds up a frame.
//
//   const auto transfer = Http::Get({.url = url});
//   while (!transfer->isDone()) co_await NextFrame();
//
// Dropping a transfer cancels it, so one that a routine holds ends with its scene. Only http and
// https are fetched, certificates are verified, and no redirect leads from https to http.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::inline engine {

struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  ///< Each as "Name: value".
  /// Of wall time, for the whole exchange.
  double timeoutSeconds = 15;
  /// A longer reply is a failure.
  std::size_t maxReplyBytes = 256 * 1024;
};

struct HttpReply {
  std::string text;
  /// Why the transfer failed, an error status included; empty when it did not. It never quotes the
  /// address, which may hold what is private.
  std::string error;
  /// The status of the last answer; 0 when none came.
  int status = 0;
};

class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool isDone() const = 0;
  /// Waits for the end, if that has not come yet.
  virtual const HttpReply& reply() const = 0;
};

using HttpClient = std::function<std::unique_ptr<HttpTransfer>(const HttpRequest&)>;

class Http {
 public:
  /// Without a client, every transfer has failed already.
  static std::unique_ptr<HttpTransfer> Get(const HttpRequest& request);
  /// Makes any text fit to be a value in a query.
  static std::string PercentEncode(std::string_view text);

  /// For whoever runs the engine.
  static void SetClient(HttpClient client);
  /// A transfer that has ended so.
  static std::unique_ptr<HttpTransfer> Finished(HttpReply reply);
};

}  // namespace game::inline engine
