#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

#include "server/database.h"
#include "server/form.h"
#include "server/game_server.h"
#include "server/matches.h"
#include "server/tournaments.h"

namespace zephrane::server {

// The protocol without its transport: an endpoint's name and a form go in, the reply comes out.
// Any thread may call it. Each request is one transaction, so one that fails stores nothing.
class Endpoints {
 public:
  // Reads only the options that are not about the network.
  explicit Endpoints(const GameServer::Options& options);

  static bool Has(std::string_view name);

  std::string Answer(std::string_view name, const Fields& fields);

 private:
  struct Endpoint;
  static const Endpoint* Find(std::string_view name);

  std::string RegisterDevice(const Form& form);
  std::string RequestMatch(const Form& form);
  std::string SaveMatch(const Form& form);
  std::string SaveTournamentScore(const Form& form);
  std::string RequestRankings(const Form& form);
  std::string CollectAward(const Form& form);

  Player ReadPlayer(const Form& form) const;
  std::chrono::sys_seconds Now() const;

  std::function<std::int64_t()> now;
  Country country;
  std::mutex mutex;
  Database database;
  Matches matches;
  Tournaments tournaments;
};

}  // namespace zephrane::server
