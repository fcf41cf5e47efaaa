#include "tools/pilot/career.h"

#include <fmt/core.h>

#include "core/timer.h"
#include "frontend/shop_handler.h"
#include "missions/mission_manager.h"
#include "tests/support/game.h"
#include "tools/pilot/pilot.h"

namespace zephrane {
namespace {

constexpr int kMostTries = 10;
constexpr float kLongestRun = 200;  // seconds; a level that drags on beyond is given up
constexpr float kAttention = 0.9f;
constexpr int kSavingsForUpgrades = 900, kSavingsForContinues = 100;

int Level() { return MissionManager::instance->GetPlayerLevel(); }

// Screens may slide in before they take touches.
void TapSoon(Game& game, const char* control) {
  game.WaitUntil([&] { return game.CanTap(control); }, 3);
  game.Tap(control);
}

// From a screen with a shop button to the pre-run screen: flares, upgrades, and the newest plane announced.
void Shop(Game& game) {
  TapSoon(game, "shop");
  game.Wait(0.5f);
  const auto buy = [&](const char* control) { return game.TryTap(control) && !game.TryTap("close"); };
  while (buy("buyFlares")) {
  }
  for (const char* upgrade : {"buyAmmo", "buyShield", "buyBooster"}) {
    if (game.Coins() >= kSavingsForUpgrades) buy(upgrade);
  }
  const ShopHandler& shop = *ShopHandler::instance;
  for (std::size_t next = shop.SelectedIndex() + 1;
       next < shop.shopItems.size() && shop.shopItems[next]->unlocksAtLevel <= Level(); ++next) {
    TapSoon(game, "nextPlane");
    game.Wait(0.6f);
  }
  game.Tap("play");
}

struct Tally {
  int tries = 0, continues = 0;
  float seconds = 0;  // of the last run
};

// From the pre-run screen to the game-over screen, or to the menu if the run is given up. Pays for one
// continue.
void FlyRun(Game& game, Pilot& pilot, bool mayContinue, Tally& tally) {
  ++tally.tries;
  TapSoon(game, "play");
  for (;; ++tally.continues, mayContinue = false) {
    const bool ended = pilot.Fly(kLongestRun);
    tally.seconds = Timer::instance->timer;
    if (!ended) {
      game.Back();
      return TapSoon(game, "home");
    }
    if (!game.Shows("oneMoreChanceGUI")) return;
    if (!mayContinue || game.Coins() < kSavingsForContinues) break;
    TapSoon(game, "coins");
    if (game.TryTap("close")) break;  // a run that was given up has passed its dearer continues on
  }
  TapSoon(game, "giveUp");
  game.Wait(0.5f);
}

void ChooseRotateButtons(Game& game) {
  for (const char* control : {"settings", "steering", "close"}) TapSoon(game, control);
}

}  // namespace

bool FlyCareer(const Flight& flight) {
  Game game({}, {.seed = flight.seed});
  Pilot pilot(game, flight.seed, kAttention);
  if (flight.rotateButtons) ChooseRotateButtons(game);

  for (int level = 1; MissionManager::instance->HasLevel(level); ++level) {
    Tally tally;
    while (Level() == level && tally.tries < kMostTries) {
      Shop(game);
      FlyRun(game, pilot, true, tally);
    }
    fmt::print("level {:2}: {:2} tries, {} continues, {:3.0f} s, {:4} coins\n", level, tally.tries,
               tally.continues, tally.seconds, game.Coins());
    if (Level() == level) return false;
  }
  TapSoon(game, "play");
  return game.ShowsText("FREE PLAY");
}

bool FlyUnsteered(const Flight& flight) {
  int runs = 0, wins = 0;
  for (bool more = true; more; ++runs) {
    const int level = runs + 1;
    Game game({{"PlayerLevel", level}}, {.seed = flight.seed * 1000 + level});
    Pilot passenger(game, flight.seed, 0);
    Tally tally;
    Shop(game);
    FlyRun(game, passenger, false, tally);
    if (Level() > level) fmt::print("level {:2}: won without steering\n", level);
    wins += Level() - level;
    more = MissionManager::instance->HasLevel(level + 1);
  }
  fmt::print("{} of {} runs won\n", wins, runs);
  return wins * 10 < runs;
}

}  // namespace zephrane
