#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "server/player.h"

namespace zephrane::server {

inline constexpr int kMatchSeconds = 60;

// One player's side of a match, kept for others to fly against.
struct Recording {
  std::string gameId;
  Player player;
  std::string picture;
  int missilesHit = 0;
  int totalDeaths = 0;
  std::array<int, kMatchSeconds> seconds{};  // The score at the end of each.

  int FinalScore() const { return seconds.back(); }
};

// The games that fill a match when too few players have flown one. Throws std::runtime_error.
std::vector<Recording> LoadHousePilots(const std::filesystem::path& file, const Country& country);

}  // namespace zephrane::server
