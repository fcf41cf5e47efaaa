#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/certificate.h"
#include "server/country.h"

namespace zephrane {

// The game server: matches, tournaments and device registration over HTTPS, with the probe page at "/"
// and the caller's address at "/ip". It serves on its own threads for as long as it lives.
class GameServer {
 public:
  struct Options {
    std::filesystem::path database;     // Made if missing. Empty: nothing outlasts the server.
    std::filesystem::path housePilots;  // Empty: there are none.
    Certificate certificate;
    std::string address = "127.0.0.1";
    int port = 0;  // 0: any free one.
    // Unix seconds. Called from the server's threads.
    std::function<std::int64_t()> now = [] { return std::time(nullptr); };
    std::uint32_t seed = 0;  // For the choice of opponents.
    server::Country country;
  };

  // Throws std::runtime_error with one line that says why it cannot serve.
  explicit GameServer(const Options& options);
  ~GameServer();

  int Port() const;

 private:
  class Running;
  std::unique_ptr<Running> running;
};

}  // namespace zephrane
