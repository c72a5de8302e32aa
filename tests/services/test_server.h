// TestServer: a real HTTP server on loopback, which answers as it is told and records what it is
// asked.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TestServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::string location;
    /// Keeps the client waiting until the server ends.
    bool stalls = false;
  };
  struct Request {
    std::string target;  ///< The path and the query, as they were sent.
    std::map<std::string, std::string> headers;
  };

  /// Given a file, it speaks https and writes its self-signed certificate there.
  explicit TestServer(const std::filesystem::path& certificateFile = {});
  ~TestServer();

  /// The scheme, host and port.
  std::string address() const;
  /// Any other path is not found.
  void Serve(const std::string& path, Answer answer);
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
