/*
 * Builds request addresses from a setting and starts the transfers. An empty address passes
 * through unchanged and ends as a finished transfer with an error.
 */
#include "services/server.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/system/settings.h"

namespace game::services {

std::string UrlUnder(std::string_view setting, std::string_view path, Query query) {
  std::string url = Settings::GetString(setting);
  if (url.empty()) return url;
  if (!Contains(url, "://")) url.insert(0, "https://");
  // Paths bring their own leading slash, which would otherwise be doubled.
  if (url.ends_with('/')) url.pop_back();
  url += path;
  char separator = '?';
  for (const auto& [key, value] : query) {
    // Gives ?a=1&b=2 for two pairs. Keys are not encoded, so they must already suit a URL.
    url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Http::PercentEncode(value));
  }
  return url;
}

std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) {
  return request.url.empty() ? Http::Finished({.error = "No server is set"}) : Http::Get(request);
}

}  // namespace game::services
