/*
 * Passes each GET to one process-wide client, or answers with an already finished transfer when
 * none is set, so callers poll and read both alike.
 */
#include "engine/system/http.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/process_wide.h"

namespace game::inline engine {
namespace {

auto& installedClient = ProcessWide<HttpClient>();

class FinishedTransfer final : public HttpTransfer {
 public:
  explicit FinishedTransfer(HttpReply reply) : reply_(std::move(reply)) {}

  bool isDone() const override { return true; }
  // The reference lasts only as long as this transfer.
  const HttpReply& reply() const override { return reply_; }

 private:
  HttpReply reply_;
};

}  // namespace

std::unique_ptr<HttpTransfer> Http::Get(const HttpRequest& request) {
  return installedClient ? installedClient(request) : Finished({.error = "There is no network"});
}

std::string Http::PercentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, since isalnum is undefined for negative values; a UTF-8 "é" thus becomes "%C3%A9",
  // byte by byte.
  for (const unsigned char c : text) {
    const bool isPlain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

// An empty client makes later calls to Get fail at once.
void Http::SetClient(HttpClient client) { installedClient = std::move(client); }

std::unique_ptr<HttpTransfer> Http::Finished(HttpReply reply) {
  return std::make_unique<FinishedTransfer>(std::move(reply));
}

}  // namespace game::inline engine
