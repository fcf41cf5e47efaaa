/*
 * Buys power-ups in the shop and checks four things that have to agree: the coins, the lit dots,
 * the stored counts and the values on the plane. Expected prices and effects mostly come from
 * upgrades.json or the shop's own cost list. Some purchases are made while no plane exists, so
 * they must reach the next one at take-off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flight/plane.h"
#include "flight/player_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/shop_item_container.h"
#include "platform/data/data_files.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "tests/frontend/shop_roads.h"

namespace zephrane {
namespace {

// Ties one power-up together: the button to tap, its keys in upgrades.json for price and effect,
// the Plane field the effect lands in, and its row in the shop. The member pointers let one loop
// serve all kinds.
struct Kind {
  const char *control, *table, *seconds;
  float Plane::*effect;
  BuyPowerUps::Row BuyPowerUps::*row;
};
constexpr Kind kKinds[] = {
    {"buyShield", "shield", "shieldAndBoostSeconds", &Plane::InvulnerabilityBonusTime, &BuyPowerUps::shield},
    {"buyBooster", "boost", "shieldAndBoostSeconds", &Plane::SpeedIncreaseTimer, &BuyPowerUps::booster},
    {"buyAmmo", "gun", "gunReloadSeconds", &Plane::reloadTime, &BuyPowerUps::ammo}};

int LitDots(const Kind& kind) {
  const auto& dots = (*BuyPowerUps::instance.*kind.row).dots;
  // A dot counts as lit when its picture is something other than dot_empty, so lit dots may differ
  // in look.
  return std::ranges::count_if(dots, [](const Image* dot) { return dot->picture.Name() != "dot_empty"; });
}

void SetCoins(Game& game, int coins) {
  Store::SetInt("SPECIALPOINTS", coins);
  game.Frame();
}

TEST(PowerUps, EveryStageIsPaidOnceAndTakesEffect) {
  Game game({{"PlayerLevel", 45}, {"SPECIALPOINTS", 20000}});
  const Json table = DataFiles::Load("upgrades.json");
  OpenShop(game);
  for (const Kind& kind : kKinds) {
    // Stage counts the purchases already made: with 2 dots lit, the tap costs cost[2] and sets the
    // effect to entry 2. After the fifth the button can no longer be tapped.
    for (int stage = 0; stage < 5; ++stage) {
      EXPECT_EQ(LitDots(kind), stage) << kind.table;
      const int coins = game.Coins();
      game.Tap(kind.control);
      EXPECT_EQ(game.Coins(), coins - table[kind.table]["cost"][stage].Int()) << kind.table;
      EXPECT_EQ(*Plane::instance.*kind.effect, table[kind.seconds][stage].Int()) << kind.table;
    }
    EXPECT_FALSE(game.CanTap(kind.control));
  }

  game.Restart();
  OpenShop(game);
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(*Plane::instance.*kind.effect, table[kind.seconds][4].Int()) << kind.table;
    EXPECT_EQ(LitDots(kind), 5) << kind.table;
    EXPECT_FALSE(game.CanTap(kind.control)) << kind.table;
  }
}

TEST(PowerUps, AStageNeedsItsLevelAndItsFullPrice) {
  Game game({{"PlayerLevel", 5}});
  const int cost = BuyPowerUps::instance->shieldCost[0];
  // One coin short, so the tap must bring the message and leave both coins and shieldIndex alone.
  // The exact price further down succeeds and leaves 0.
  SetCoins(game, cost - 1);
  OpenShop(game);
  EXPECT_FALSE(game.CanTap("buyFlares"));
  EXPECT_TRUE(game.ShowsText("Unlocks at Level 8"));

  game.Tap("specialTab");
  game.Tap("buyShield");
  EXPECT_TRUE(game.ShowsText("not enough coins"));
  EXPECT_EQ(game.Coins(), cost - 1);
  EXPECT_EQ(Store::GetInt("shieldIndex"), 0);
  game.Back();
  EXPECT_TRUE(game.Shows("shopGUI"));
  EXPECT_FALSE(ShopItemContainer::instance->Owner().IsShown())
      << "the row came back behind the special plane";

  SetCoins(game, cost);
  game.Tap("buyShield");
  EXPECT_EQ(game.Coins(), 0);
  EXPECT_FALSE(game.CanTap("buyShield"));
  EXPECT_TRUE(game.ShowsText("Unlocks at Level 11"));
}

TEST(PowerUps, APurchaseMadeWithoutAPlaneIsKept) {
  Game game({{"PlayerLevel", 45}, {"SPECIALPOINTS", 5000}, {"shieldIndex", 4}, {"scount", 6}});
  game.StartRun();
  game.CrashAt(3);
  game.Wait(1);
  OpenShop(game);
  // The crash has left no plane for the purchases to act on, so they have to be kept and applied
  // at take-off.
  ASSERT_FALSE(Plane::instance);
  game.Tap("buyShield");
  game.Tap("buyAmmo");
  EXPECT_EQ(LitDots(kKinds[0]), 5);
  EXPECT_FALSE(game.CanTap("buyShield"));

  TakeOff(game);
  // shieldIndex 4 plus this purchase is the fifth shield stage, while the ammo has reached its
  // first.
  EXPECT_EQ(Plane::instance->InvulnerabilityBonusTime, 8);
  EXPECT_EQ(Plane::instance->reloadTime, 25);
}

TEST(PowerUps, TheFlarePlaneNeverTouchesTheStockOfFlares) {
  Game game({{"PlayerLevel", kQuietLevel}, {"fcount", 3}, {"FlaresBought", std::string("true")}});
  game.ChooseMode(GameMode::survival);
  OpenShop(game);
  TurnToSpecialPage(game, 1);
  TakeOff(game);
  // This plane brings 10 flares of its own although the store holds 3, and the shop must still
  // show 3/5 after the flight.
  ASSERT_EQ(PlayerManager::instance->flaresCount, 10);
  game.CrashAt(3);
  game.Wait(1);

  OpenShop(game);
  const int coins = game.Coins();
  EXPECT_TRUE(game.ShowsText("3/5"));
  game.Tap("buyFlares");
  game.Tap("buyFlares");
  EXPECT_TRUE(game.ShowsText("5/5"));
  EXPECT_FALSE(game.CanTap("buyFlares"));
  // Two flares at 10 coins each.
  EXPECT_EQ(game.Coins(), coins - 20);

  TakeOff(game);
  game.Tap("flare");
  // On this flight the tap draws on the stock, from 5 to 4.
  EXPECT_EQ(Store::GetInt("fcount"), 4);
}

}  // namespace
}  // namespace zephrane
