/*
 * Plays the shop as a player would, with taps and finger drags, then reads the outcome from the
 * live instances: the position of the row, the plane in use and the plane in the scene. Each test
 * makes its own Game first, because the helpers reach everything through static instance pointers.
 * Drag leaves the finger down, so a test can look at the row in mid-drag before Release lets it
 * coast and settle.
 */
#include <gtest/gtest.h>

#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/plane_properties.h"
#include "frontend/scroll_handler.h"
#include "frontend/shop_camera.h"
#include "platform/data/data_files.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "tests/frontend/shop_roads.h"

namespace zephrane {
namespace {

constexpr float kRowY = 240;

// Leaves the finger down. It may run on beyond the edge of the window, as a mouse does.
void Drag(Game& game, float perFrame, int frames) {
  Vec2 finger(225, kRowY);
  game.Down(0, finger);
  game.Frame();
  for (int frame = 0; frame < frames; ++frame) {
    finger.x += perFrame;
    game.Move(0, finger);
    game.Frame();
  }
}

void Release(Game& game) {
  game.Up(0);
  game.Frame();
}

float RowX() { return ShopHandler::instance->shopItems.front()->Owner().Position().x; }

void ExpectFlying(const Json& plane) {
  const std::string name = plane["name"].String();
  EXPECT_EQ(PlaneInUse(), name);
  const auto& controller = *Plane::instance->Owner().Find<PlaneController>();
  EXPECT_EQ(controller.SpeedMultiplier, plane["speed"].Float()) << name;
  EXPECT_EQ(controller.steeringPower, plane["steering"].Float()) << name;
  EXPECT_EQ(PlaneProperties::instance->planeSprite->picture, Picture::Load(plane["picture"].String()))
      << name;
}

TEST(Shop, EveryPlaneCanBeChosenFlownAndFoundAgain) {
  Game game({{"PlayerLevel", kQuietLevel}});
  const Json planes = DataFiles::Load("planes.json");
  ASSERT_EQ(planes["row"].Size(), 17u);
  ASSERT_EQ(planes["special"].Size(), 5u);

  // Places 0 to 16 are the row and 17 to 21 the special pages, so place 19 is special page 2. The
  // steps are counted from the first plane, so the shop must open there even though the restart
  // has just brought back another choice.
  for (int place = 0; place < 22; ++place) {
    const Json plane = place < 17 ? planes["row"][place] : planes["special"][place - 17];
    OpenShop(game);
    if (place < 17) {
      for (int step = 0; step < place; ++step) game.Tap("nextPlane");
      EXPECT_EQ(game.CanTap("previousPlane"), place > 0);
      EXPECT_EQ(game.CanTap("nextPlane"), place < 16);
    } else {
      TurnToSpecialPage(game, place - 17);
    }
    game.Frame();
    EXPECT_TRUE(game.ShowsText(plane["name"].String()));
    TakeOff(game);
    EXPECT_TRUE(game.Shows("inGameGUIC"));
    ExpectFlying(plane);
    game.Restart();
    ExpectFlying(plane);
  }
}

TEST(Shop, AnUnknownSavedPlaneFallsBackToTheFirst) {
  // This word is a key in planes.json, where it holds a list, so a lookup that took such keys for
  // plane names would be caught here.
  Game game({{"SHOPITEMTOUSE", std::string("row")}});
  EXPECT_EQ(PlaneInUse(), "Glider");
}

TEST(Shop, TheRowFollowsADragAndSettlesOnTheNearestPlane) {
  Game game;
  ShopItemProperties& second = *ShopHandler::instance->shopItemsProperties[1];
  second.SpeedMultiplier = 6.5f;
  second.steeringPower = 200;
  second.fireRate = 1;
  OpenShop(game);
  // Twenty frames of 10 pixels carry the first plane from 225 to 25 on the screen. It stays the
  // selected one while the finger is down.
  Drag(game, -10, 20);
  const Vec3 glider = ShopHandler::instance->selectedItem->Owner().Position();
  EXPECT_NEAR(ShopCamera::instance->currentCamera->WorldToScreen(glider).x, 225 - 200, 0.5);
  EXPECT_TRUE(game.ShowsText("Glider"));

  Release(game);
  game.Wait(2);
  EXPECT_TRUE(game.ShowsText("Super Jet"));
  for (const char* stat : {"+20%", "+25%", "+50%"}) EXPECT_TRUE(game.ShowsText(stat)) << stat;
  EXPECT_NEAR(ShopHandler::instance->selectedItem->Owner().Position().x, 0, 0.01);

  // A flick coasts, but never beyond the end.
  Drag(game, 150, 2);
  Release(game);
  game.Wait(2);
  EXPECT_NEAR(RowX(), 0, 0.01);
  EXPECT_TRUE(game.ShowsText("+0%"));
}

TEST(Shop, AnOrdinarySwipeTurnsOnePlaneInAWindowOfAnySize) {
  for (const int width : {450, 1125}) {
    Game game({}, {.width = width, .height = width * 16 / 9});
    OpenShop(game);
    EXPECT_TRUE(game.ShowsText("more planes"));
    // As shares of the screen, each in a fifth of a second.
    for (auto [swipe, plane] : {std::pair{-0.45f, 1}, {-0.33f, 2}, {-0.55f, 3}, {0.4f, 2}, {0.1f, 2}}) {
      // At a width of 450, a swipe of -0.45 is 16.875 pixels a frame, 202.5 in all. The last
      // swipe, a tenth of the width, is too short to turn a plane, so the row falls back to plane
      // 2.
      Drag(game, swipe * width / 12, 12);
      Release(game);
      game.Wait(0.6f);
      EXPECT_EQ(ShopHandler::instance->SelectedIndex(), plane) << swipe << " of " << width;
      EXPECT_FALSE(game.ShowsText("more planes"));
    }
  }
}

// From 12 the speed goes to 9 and 6; the next step would give 3, which is below 5 and becomes 0.
// From -8 it goes to -5, which still coasts because its size is not below 5.
TEST(Shop, CoastingSlowsByThreeAFrameAndStopsBelowFive) {
  const std::pair<float, std::vector<float>> cases[] = {{12, {9, 6, 0}}, {7.5f, {0}}, {-8, {-5, 0}}};
  Game game({}, {.width = 1125, .height = 2436});
  OpenShop(game);
  game.Tap("nextPlane");
  for (const auto& [lastMove, speeds] : cases) {
    game.Wait(1);
    Drag(game, lastMove, 2);
    // Release would run a frame of its own and so swallow the first speed of the list.
    game.Up(0);
    for (float speed : speeds) {
      game.Frame();
      EXPECT_EQ(ScrollHandler::instance->scrollPower, speed) << lastMove;
    }
  }
}

TEST(Shop, OnlyADragOnTheOpenRowMovesIt) {
  Game game;
  OpenShop(game);
  Drag(game, -16, 2);
  Release(game);
  game.Wait(2);
  // The last drag ended at 225 - 32 = 193, so this press at 225 must not be read as a move of 32
  // pixels.
  game.Down(0, {225, kRowY});
  game.Frame();
  EXPECT_NEAR(RowX(), 0, 0.01) << "a press was given the last drag's movement";
  Release(game);

  for (const char* away : {"specialTab", "back"}) {
    game.Tap(away);
    Drag(game, -40, 20);
    Release(game);
    EXPECT_NEAR(RowX(), 0, 0.01) << away;
  }
}

TEST(Shop, PlayFliesThePlaneThatIsShowing) {
  Game game({{"PlayerLevel", kQuietLevel}});
  OpenShop(game);
  TurnToSpecialPage(game, 2);
  game.Wait(2);  // nothing may undo a choice made just after the first opening
  game.Tap("play");
  EXPECT_EQ(PlaneInUse(), "USA Jet");

  game.Wait(0.5f);
  OpenShop(game);
  Drag(game, -24, 11);
  Release(game);
  // The row must still be coasting here, or the tap on play would not show that the choice is made
  // without waiting for it to settle.
  ASSERT_NE(ScrollHandler::instance->scrollPower, 0);
  game.Tap("play");
  EXPECT_EQ(PlaneInUse(), "Super Jet");
}

TEST(Shop, TheFreeCoinsVideoPaysOnlyWhenWatchedToTheEnd) {
  Game game;
  const int coins = game.Coins();
  OpenShop(game);
  WatchVideo(game, false);
  EXPECT_EQ(game.Coins(), coins);
  WatchVideo(game);
  EXPECT_EQ(game.Coins(), coins + 15);
}

}  // namespace
}  // namespace zephrane
