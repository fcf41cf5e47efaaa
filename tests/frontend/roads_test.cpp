/*
 * Walks the ways between menu, shop, trial, run and result in every mode, and checks that each
 * ends on the one screen that belongs to the mode. Taps follow each other without a pause, so a
 * screen still closing has the chance to get in the way. Other tests let a trial run out or a drag
 * outlast its carousel, where late events must not change the plane or the mode.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/mode_selector.h"
#include "flight/plane.h"
#include "tests/frontend/shop_roads.h"

namespace zephrane {
namespace {

using Screens = std::vector<std::string>;

constexpr std::pair<GameMode, const char*> kScreenOfMode[] = {
    {GameMode::career, "preGameGUI"},        {GameMode::tournament, "tournamentPregame"},
    {GameMode::multiplayer, "multiPregame"}, {GameMode::single, "preGameGUIO"},
    {GameMode::survival, "preGameGUIO"},     {GameMode::timeattack, "preGameGUIO"}};

// Needs the mode's own screen to be open. Should the run not start, the ASSERT leaves this helper
// alone and the calling test goes on.
void StartRunFromItsScreen(Game& game) {
  game.Wait(0.5f);
  game.Tap("play");
  ASSERT_TRUE(game.WaitUntil([] { return GameManager::instance->gameState == GameState::game; }));
  game.Frame();
  EXPECT_EQ(game.Screens().size(), 1u);
}

void FlyToTheResult(Game& game) {
  StartRunFromItsScreen(game);
  game.CrashAt(2);
  game.Wait(0.5f);
}

// Each control is tapped straight after the one that opens its screen.
TEST(Roads, EveryOneReachesTheScreenOfItsModeAlone) {
  for (const auto& [mode, screen] : kScreenOfMode) {
    SCOPED_TRACE(static_cast<int>(mode));
    Game game({{"PlayerLevel", kQuietLevel}});
    const auto take = [&game, screen](const std::vector<std::string>& taps) {
      for (const std::string& control : taps) game.Tap(control);
      game.Wait(0.5f);
      // Compares the whole list, so a screen left open beneath or above the expected one fails as
      // well.
      EXPECT_EQ(game.Screens(), Screens{screen}) << testing::PrintToString(taps);
    };
    game.ChooseMode(mode);

    take({"play"});
    take({"shop", "play"});
    take({"shop", "back", "shop", "specialTab", "nextSpecial", "planesTab", "play"});
    FlyToTheResult(game);
    // The multiplayer result offers play where the other modes offer retry.
    take({mode == GameMode::multiplayer ? "play" : "retry"});
    FlyToTheResult(game);
    take({"shop", "play"});

    game.Tap("home");
    game.Tap("trial");
    WatchVideo(game);
    take({"play"});
    FlyToTheResult(game);
    take({"home", "play"});
  }
}

TEST(Roads, ATrialThatEndsOnTheWayLeavesThePlayerThereWithTheFirstPlane) {
  for (const auto& [mode, screen] : kScreenOfMode) {
    for (const bool inShop : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", in the shop " << inShop);
      Game game({{"PlayerLevel", kQuietLevel}});
      // Fixes which plane the trial lends, so that it differs from the Glider the player falls
      // back on.
      MakePlaneOfTheDay(game, "USA Jet");
      game.ChooseMode(mode);
      game.Tap("trial");
      WatchVideo(game);
      game.Tap("play");
      game.Wait(0.5f);
      if (inShop) OpenShop(game);
      ASSERT_EQ(PlaneInUse(), "USA Jet");

      // Ten minutes are enough to end the trial. The plane changes back under the open screen,
      // which has to stay where it is.
      game.SkipTime(600);
      game.Frame();
      EXPECT_EQ(PlaneInUse(), "Glider");
      EXPECT_EQ(game.Screens(), Screens{inShop ? "shopGUI" : screen});

      if (inShop) game.Tap("play");
      StartRunFromItsScreen(game);
      EXPECT_FALSE(Plane::instance->isFiring);
      EXPECT_TRUE(game.CanTap("fire"));
    }
  }
}

// Leaves finger 1 down, most of a page to the left of where it began.
void HoldAPageTurned(Game& game, std::string_view arrow) {
  Vec2 finger(340, game.FindControl(arrow).value().rect.Center().y);
  game.Down(1, finger);
  for (int frame = 0; frame < 10; ++frame) {
    // Ten moves of 30 pixels take the finger from x = 340 to 40.
    finger.x -= 30;
    game.Move(1, finger);
    game.Frame();
  }
}

TEST(Roads, ADragThatOutlastsItsCarouselChoosesNothing) {
  Game game;
  OpenShop(game);
  game.Tap("specialTab");
  HoldAPageTurned(game, "nextSpecial");
  // Takes the carousel away under finger 1. The release that follows must not choose the special
  // plane the drag had reached.
  game.Tap("planesTab");
  game.Up(1);
  game.Tap("play");
  EXPECT_EQ(PlaneInUse(), "Glider");

  game.Tap("home");
  HoldAPageTurned(game, "nextMode");
  // A different finger leaves the menu in mid-drag, so the mode has to stay career although the
  // next page was nearly reached.
  game.Tap("play");
  game.Up(1);
  game.Frame();
  EXPECT_EQ(game.Screens(), Screens{"preGameGUI"});
  EXPECT_EQ(ModeSelector::instance->gameMode, GameMode::career);
}

}  // namespace
}  // namespace zephrane
