/*
 * Opens the tutorial from the options, the run, the pause screen and a level's own lesson, and
 * checks where closing it leads. Two things show whether the return is right: the list of open
 * screens, and Clock::Scale(), which is 0 while the tutorial or the pause screen holds the game
 * and 1 when play or the menu goes on. ControlNames tells the kinds of page apart by the buttons
 * they offer.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "frontend/tutorial_gui.h"
#include "missions/mission_manager.h"
#include "platform/scene/clock.h"
#include "platform/ui/image.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using Names = std::vector<std::string>;

// The names are sorted, so expected lists must be in alphabetical order. A control that appears
// twice also stands twice in the list.
Names ControlNames(const Game& game) {
  Names names;
  for (const auto& control : game.Controls()) names.push_back(control.name);
  std::ranges::sort(names);
  return names;
}

// Closes nothing that opens along with the run, so a lesson stays on the screen for the test to
// look at.
void OpenRun(Game& game) {
  game.Tap("play");
  game.Tap("play");
  game.Wait(0.2f);
}

TEST(Tutorial, PagesToTheEndAndBackAndReopensAtTheStart) {
  Game game;
  EXPECT_FALSE(TutorialGUI::instance->tutorialShown());
  game.Tap("tutorial");
  EXPECT_TRUE(TutorialGUI::instance->tutorialShown());
  EXPECT_EQ(ControlNames(game), (Names{"home", "next", "skip"}));

  int page = 1;
  for (const char* header : {"TO TURN", "AVOID ENEMIES", "SHOOT ENEMY JETS", "COLLECT COINS",
                             "COLLECT HEALTH", "COLLECT POWER UPS"}) {
    EXPECT_TRUE(game.ShowsText(header)) << header;
    EXPECT_TRUE(game.ShowsText(std::to_string(page) + " / 7"));
    // The increment belongs to this last use of page: the first round looks for 1 / 7 and page1,
    // and leaves 2 for the next.
    EXPECT_EQ(TutorialGUI::instance->TutorialPages->picture.Name(), "page" + std::to_string(page++));
    game.Tap("next");
  }
  EXPECT_TRUE(game.ShowsText("PRESS F TO DEPLOY FLARES"));
  EXPECT_FALSE(game.ShowsText(" / 7"));
  EXPECT_EQ(ControlNames(game), (Names{"continue", "home", "previous"}));

  game.Tap("previous");
  EXPECT_TRUE(game.ShowsText("6 / 7"));
  EXPECT_EQ(ControlNames(game), (Names{"home", "next", "previous", "skip"}));

  game.Tap("skip");
  game.Tap("tutorial");
  EXPECT_TRUE(game.ShowsText("1 / 7"));
  EXPECT_FALSE(game.CanTap("previous"));
}

TEST(Tutorial, ClosesToTheOptionsOverTheMenu) {
  Game game;
  game.Tap("tutorial");
  EXPECT_EQ(Clock::Scale(), 0);
  game.Back();
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(game.Screens(), Names{"mainMenuGUI"});
  // The options do not appear in the list of screens, so one of their controls has to show that
  // they are still open.
  EXPECT_TRUE(game.CanTap("vibration"));
}

TEST(Tutorial, ClosesIntoTheRunOrOntoThePauseScreen) {
  Game game;
  OpenRun(game);  // the first level opens the tutorial by itself
  EXPECT_EQ(Clock::Scale(), 0);
  game.Tap("skip");
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(game.Screens(), Names{"inGameGUIC"});

  game.Tap("tutorial");  // the run's own button
  EXPECT_EQ(Clock::Scale(), 0);
  game.Tap("skip");
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(game.Screens(), Names{"inGameGUIC"});

  game.Tap("pause");
  game.Tap("tutorial");
  game.Tap("skip");
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_TRUE(game.CanTap("resume"));
}

TEST(Tutorial, ALevelShowsItsOnePageAndThePagesComeBackAfterwards) {
  for (auto [level, header, arrow] : {std::tuple{3, "COLLECT COINS", true},
                                      {4, "SHOOT ENEMY JETS", false},
                                      {5, "COLLECT POWER UPS", true}}) {
    SCOPED_TRACE(level);
    Game game({{"PlayerLevel", level}});
    OpenRun(game);
    EXPECT_TRUE(game.ShowsText(header));
    EXPECT_TRUE(game.ShowsText("CONTINUE"));
    EXPECT_EQ(game.ShowsText("Follow the Arrow"), arrow);
    EXPECT_EQ(ControlNames(game), (Names{"home", "skip"}));

    game.Tap("skip");
    // The lesson and this button open the same tutorial, so the lesson's single page and arrow
    // must not stick to it.
    game.Tap("pause");
    game.Tap("tutorial");
    EXPECT_TRUE(game.ShowsText("1 / 7"));
    EXPECT_FALSE(game.ShowsText("Follow the Arrow"));
    EXPECT_TRUE(game.CanTap("next"));
  }
}

TEST(Tutorial, ALessonThatOpensOverThePauseScreenLeavesTheRunPaused) {
  Game game({{"PlayerLevel", 3}});
  game.Tap("play");
  // A bare press and lift instead of Tap, so that Back arrives before the lesson has opened. The
  // pause screen then comes first, and the lesson lands on top of it.
  game.Down(0, game.FindControl("play").value().rect.Center());
  game.Up(0);
  game.Back();
  game.Tap("skip");
  EXPECT_EQ(game.Screens(), (Names{"pauseGUI", "inGameGUIC"}));
  EXPECT_EQ(Clock::Scale(), 0);
}

TEST(Tutorial, HomeLeavesARunAsThePauseScreenDoes) {
  Game game({{"PlayerLevel", 6}});
  game.StartRun();
  // Leaves the traces of a run, with a game over already asked for. Home has to clear them, and
  // the game over must not come up over the menu during the two seconds of waiting.
  MissionManager::instance->coinPointsCollected = 2;
  MissionManager::instance->gameCompleted = true;
  GameManager::instance->GameOver(1);
  game.Tap("pause");
  game.Tap("tutorial");
  game.Tap("home");
  game.Wait(2);

  EXPECT_EQ(game.Screens(), Names{"mainMenuGUI"});
  EXPECT_EQ(GameManager::instance->gameState, GameState::menu);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(MissionManager::instance->coinPointsCollected, 0);
  EXPECT_FALSE(MissionManager::instance->gameCompleted);
}

}  // namespace
}  // namespace zephrane
