// The way to the maker's server, whose address is a setting. Without one, nothing is ever sent.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/http.h"

namespace game::services {

using Query = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// A path, with its percent-encoded query, under the address in a setting; empty when that is.
std::string UrlUnder(std::string_view setting, std::string_view path, Query query = {});

inline std::string ServerUrl(std::string_view path, Query query = {}) {
  return UrlUnder("serverAddress", path, query);
}

/// As Http::Get, but a request without an address fails at once.
std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request);

}  // namespace game::services
