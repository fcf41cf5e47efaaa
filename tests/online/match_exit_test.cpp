/*
 * Checks leaving an online match by the exit button, which the fixture has already pressed once in
 * a running match, so that a test begins with the warning showing.
 */
#include "missions/in_game_gui.h"
#include "platform/scene/clock.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

class MatchExit : public testing::Test {
 protected:
  MatchExit() {
    OpenMode(game, GameMode::multiplayer);
    StartMatch(game);
    game.Tap("exit");
  }

  Game game;
};

TEST_F(MatchExit, NeedsASecondPressWhileItsWarningShowsAndLeavesNothingBehind) {
  // Lets the first warning lapse, so the next press only brings up a new one.
  game.Wait(3.1f);
  game.Tap("exit");
  EXPECT_TRUE(game.ShowsText(Texts::areYouSureString));

  game.Tap("pause");
  game.Back();
  EXPECT_THAT(game.Screens(), testing::ElementsAre("multiPregame"));
  EXPECT_EQ(Clock::Scale(), 1);

  game.Tap("close");
  AwaitReplies(game);
  StartMatch(game);
  EXPECT_FALSE(game.ShowsText(Texts::areYouSureString));
  EXPECT_GT(InGameGUI::instance->multiTimer, 59);
}

TEST_F(MatchExit, DoesNothingOnceTheClockHasRunOut) {
  // The tap below falls within the warning's time and would otherwise leave the match.
  InGameGUI::instance->multiTimer = 0.1f;
  game.Wait(0.3f);
  game.Tap("exit");
  game.Wait(1);
  EXPECT_THAT(game.Screens(), testing::ElementsAre("multiGameOver"));
}

}  // namespace
}  // namespace zephrane
