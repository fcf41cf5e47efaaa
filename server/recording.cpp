/*
 * Reads the house pilots from a JSON array into recordings that look like players' games, set in
 * the server's own country. One bad entry fails the whole load, with an error that names the file.
 */
#include "server/recording.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace zephrane::server {

std::vector<Recording> LoadHousePilots(const std::filesystem::path& file, const Country& country) {
  std::vector<Recording> games;
  if (file.empty()) return games;
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("the file cannot be opened");
    for (const auto& entry : nlohmann::json::parse(stream)) {
      const std::string name = entry.at("name");
      Recording game;
      // Counted from 1, so the first entry is house1.
      game.gameId = fmt::format("house{}", games.size() + 1);
      // The name is also the id, so entries that share a name count as one pilot when opponents
      // are drawn.
      game.player = {.id = name, .name = name, .country = country};
      entry.at("planeid").get_to(game.player.planeId);
      entry.at("missileshit").get_to(game.missilesHit);
      entry.at("totaldeaths").get_to(game.totalDeaths);
      // Throws if there are fewer than 60 scores.
      entry.at("seconds").get_to(game.seconds);
      games.push_back(std::move(game));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot read the house pilots {}: {}", file.string(), error.what()));
  }
  return games;
}

}  // namespace zephrane::server
