#pragma once

#include <string>

#include "core/save_manager.h"
#include "frontend/shop_handler.h"
#include "tests/support/game.h"

// The roads that the tests of the shop share.
namespace zephrane {

// At this level no tutorial page interrupts a run, and the gun is unlocked.
constexpr int kQuietLevel = 10;

inline const std::string& PlaneInUse() { return ShopHandler::instance->shopItemToUse->Name(); }

inline void OpenShop(Game& game) {
  game.Tap("shop");
  game.Wait(0.1f);
}

inline void TurnToSpecialPage(Game& game, int page) {
  game.Tap("specialTab");
  while (game.CanTap("previousSpecial")) game.Tap("previousSpecial");
  for (int turn = 0; turn < page; ++turn) game.Tap("nextSpecial");
}

// From the shop or the trial offer, through the screen before the run.
inline void TakeOff(Game& game) {
  game.Tap("play");
  game.Wait(0.5f);
  game.Tap("play");
  game.Wait(0.2f);
}

inline void LeaveRun(Game& game) {
  game.Tap("pause");
  game.Tap("home");
  game.Wait(0.5f);
}

inline void MakePlaneOfTheDay(Game& game, const std::string& name) {
  SaveManager::Instance->state.todayShopItem = name;
  SaveManager::Instance->UpdateState();
  game.Restart();
}

inline void WatchVideo(Game& game, bool toTheEnd = true) {
  game.Tap("video");
  game.Wait(toTheEnd ? 6 : 1);
  if (!toTheEnd) game.Tap("close");
  game.Wait(1);
}

}  // namespace zephrane
