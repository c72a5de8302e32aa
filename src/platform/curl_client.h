// HTTP through libcurl. Each transfer has a thread of its own, since looking up a name and loading
// the trusted certificates both take longer than a frame.
#pragma once

#include <filesystem>

#include "engine/system/http.h"

namespace game::platform {

/// An HttpClient.
struct CurlClient {
  /// A PEM file of the authorities to trust; empty for the system's.
  std::filesystem::path trustedCertificates;

  std::unique_ptr<HttpTransfer> operator()(const HttpRequest& request) const;
};

}  // namespace game::platform
