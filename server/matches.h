#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "server/recording.h"

namespace zephrane::server {

class Database;

// Keeps the latest games that players post, and draws the opponents of a match from them.
class Matches {
 public:
  static constexpr int kOpponents = 4;
  static constexpr int kGamesKeptPerPlayer = 5;
  static constexpr int kGamesKept = 500;

  Matches(Database& database, std::vector<Recording> housePilots, std::uint32_t seed);

  void Save(const Recording& game);

  // Other players first, then house pilots, and nobody twice while there is a choice.
  // Empty if there are not enough games for a match.
  std::vector<Recording> DrawOpponents(const std::string& userId);

 private:
  std::vector<Recording> GamesOfOthers(const std::string& userId);
  void FillUp(std::vector<Recording>& opponents, std::vector<Recording> games);

  Database& database;
  std::vector<Recording> housePilots;
  std::mt19937 chance;
};

}  // namespace zephrane::server
