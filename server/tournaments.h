#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/player.h"

namespace zephrane::server {

class Database;

// A player's place in one tournament.
struct Standing {
  std::string tournamentId;
  std::string type;  // "global" or "country"
  int rank = 0;
  Player player;
  int score = 0;
  int winnings = 0;
};

// Every day (UTC) has a global tournament and one for each country, ranked by each player's best score.
// Of equal scores the earlier one ranks higher.
class Tournaments {
 public:
  using Day = std::chrono::sys_days;

  static constexpr int kListLength = 50;

  explicit Tournaments(Database& database) : database(database) {}

  void Post(Day day, const Player& player, int score);

  // The top of the global list, then of the country's, each followed by the player's row if it is lower.
  std::vector<Standing> Lists(Day day, const std::string& userId, const Country& country);

  // Turns the scores of earlier days into their winners' awards.
  void CloseBefore(Day today);

  std::optional<Standing> OldestUnpaidAward(const std::string& userId);

  // True once for each award, and only for its winner.
  bool PayAward(const std::string& userId, const std::string& tournamentId);

 private:
  // Without a country code, the global list.
  std::vector<Standing> List(Day day, const std::optional<std::string>& countryCode,
                             const std::string& userId = {});
  void Award(const std::vector<Standing>& list);

  Database& database;
};

}  // namespace zephrane::server
