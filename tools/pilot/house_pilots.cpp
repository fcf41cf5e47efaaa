/*
 * Flies one multiplayer match for each row of a table and writes the results as a JSON array. Each
 * match has a Game of its own, with the row's plane preset in the store and a Pilot of the row's
 * attention at the controls. RecordHousePilots gathers the results as text first.
 */
#include "tools/pilot/house_pilots.h"

#include <fstream>

#include "frontend/shop_handler.h"
#include "online/multi_game_manager.h"
#include "platform/data/json.h"
#include "tests/support/game.h"
#include "tools/pilot/pilot.h"

namespace zephrane {
namespace {

struct HousePilot {
  const char* name;
  const char* plane;
  float attention;
};

constexpr HousePilot kHousePilots[] = {
    {"Ada", "Glider", 0.08f},    {"Bo", "Airliner", 0.1f},      {"Cy", "Glider", 0.12f},
    {"Dee", "Super Jet", 0.14f}, {"Eli", "Kawasaki C1", 0.16f}, {"Fay", "Hawk", 0.18f},
    {"Gus", "Apache", 0.2f},     {"Hal", "V-22 Osprey", 0.23f}, {"Ida", "Nanchang", 0.26f},
    {"Jo", "Tejas", 0.3f},       {"Kai", "Sukhoi", 0.35f},      {"Lou", "Flash", 0.4f},
    {"Mia", "Warrior", 0.5f},    {"Ned", "Stealth", 0.6f},      {"Oz", "Raptor", 0.8f},
    {"Pia", "Mustang", 1}};

Json FlyMatch(const HousePilot& housePilot, std::uint64_t seed) {
  Game game({{"SHOPITEMTOUSE", housePilot.plane}}, {.seed = seed});
  game.StartRun(GameMode::multiplayer);
  // What Fly returns is not looked at: a match still going when its clock passes 120 seconds is
  // recorded as it stands.
  Pilot(game, seed, housePilot.attention).Fly(120);

  const MultiGameManager& match = *MultiGameManager::instance;
  Json seconds = Json::Array();
  for (const int score : match.playerSecsScore) seconds.Append(score);
  return Json::Object()
      .Set("name", std::string("House Pilot ") + housePilot.name)
      .Set("planeid", ShopHandler::PlaneIdInUse())
      .Set("missileshit", match.playerEnemiesHit)
      .Set("totaldeaths", match.totalDeaths)
      .Set("seconds", seconds);
}

}  // namespace

bool RecordHousePilots(const std::string& file, std::uint64_t seed) {
  // Written only at the end: the matches are flown against the pilots of the old file.
  std::string lines;
  // The seed goes up by one a row, so from 7 the first match gets 7 and the last 22. Moving a row
  // changes its match.
  for (const HousePilot& pilot : kHousePilots)
    lines += (lines.empty() ? "  " : ",\n  ") + FlyMatch(pilot, seed++).Dump();
  // Flushed before the stream is tested, so that a failed write gives false too.
  return static_cast<bool>(std::ofstream(file) << "[\n" << lines << "\n]\n" << std::flush);
}

}  // namespace zephrane
