#pragma once

#include <gmock/gmock.h>

#include <array>

#include "core/gui_manager.h"
#include "core/save_manager.h"
#include "flight/item_destroyer.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "platform/store/store.h"
#include "tests/support/game.h"

namespace zephrane {

using testing::ElementsAre;

inline MissionManager& Missions() { return *MissionManager::instance; }
inline SaveState& Record() { return SaveManager::Instance->state; }
inline int StoredLevel() { return Store::GetInt("PlayerLevel"); }

struct Targets {
  int time = 0, powerUps = 0, flareKills = 0, kills = 0, coins = 0, gunKills = 0;
};

// A game at a level whose targets the test chooses, so that tuning the career breaks no test.
class Career : public Game {
 public:
  explicit Career(int level, Targets targets = {.coins = 2}, Options options = {})
      : Game({{"PlayerLevel", level}}, std::move(options)) {
    const auto set = [level](std::vector<std::string>& table, int target) {
      table.at(level - 1) = std::to_string(target);
    };
    set(Missions().missionsObjectives1Time, targets.time);
    set(Missions().missionsObjectives2Power, targets.powerUps);
    set(Missions().missionsObjectives3Flares, targets.flareKills);
    set(Missions().missionsObjectives4Evades, targets.kills);
    set(Missions().missionsObjectives5CoinPoints, targets.coins);
    set(Missions().missionsObjectives6Ammo, targets.gunKills);
  }

  // With the sky kept empty, so that nothing is hit or picked up by chance.
  void Fly(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      ItemDestroyer::instance->ClearAllItems();
      Frame();
    }
  }

  // These two meet the default targets.
  void FlyToThePrompt() {
    Missions().coinPointsCollected = 2;
    Fly(2.2f);
  }
  void WinLevel() {
    StartRun();
    FlyToThePrompt();
    Tap("levelUp");
    Wait(0.1f);
  }

  void SetCoins(int coins) {
    Store::SetInt("SPECIALPOINTS", coins);
    Frame();
  }
  void WatchVideo() {
    Wait(6);
    TryTap("close");
    Wait(0.2f);
  }
};

}  // namespace zephrane
