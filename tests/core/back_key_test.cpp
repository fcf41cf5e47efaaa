/*
 * Plays the game through taps, back presses and changes of focus, and checks which screens are
 * open, whether the game has quit and how fast its clock runs. A back press is expected to undo
 * one thing at a time: a popup before its screen, a screen before the menu, and only on the bare
 * menu the game itself. Popups that are hard to reach by playing are shown directly. Each test
 * builds its own game, so nothing carries over between them.
 */
#include <gmock/gmock.h>

#include "core/gui_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/main_menu_gui.h"
#include "missions/in_game_gui.h"
#include "online/multi_pregame.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using testing::ElementsAre;

// Half a second passes after each tap, which gives the screen it opens time to appear before the
// next control is looked for.
void TapAll(Game& game, const std::vector<std::string>& controls) {
  for (const std::string& control : controls) {
    game.Tap(control);
    game.Wait(0.5f);
  }
}

TEST(BackKey, LeadsFromEveryScreenToTheMenuAndThenQuits) {
  // The taps lead away from the main menu, and `presses` is how many back presses must lead there
  // again. The tutorial over the settings takes two, but the shop opened from a pre-run screen
  // takes one, because back skips that screen.
  struct Road {
    GameMode mode;
    std::vector<std::string> taps;
    int presses;
  };
  for (const auto& [mode, taps, presses] : {Road{GameMode::career, {"settings"}, 1},
                                            {GameMode::career, {"settings", "tutorial"}, 2},
                                            {GameMode::career, {"trial"}, 1},
                                            {GameMode::career, {"leaderboard"}, 1},
                                            {GameMode::career, {"shop"}, 1},
                                            {GameMode::career, {"play"}, 1},
                                            {GameMode::career, {"play", "shop"}, 1},
                                            {GameMode::tournament, {"play"}, 1},
                                            {GameMode::multiplayer, {"play"}, 1},
                                            {GameMode::multiplayer, {"shop", "play"}, 1},
                                            {GameMode::survival, {"shop", "play"}, 1}}) {
    SCOPED_TRACE(testing::PrintToString(taps));
    Game game;
    game.ChooseMode(mode);
    TapAll(game, taps);
    for (int press = 0; press < presses; ++press) game.Back();
    EXPECT_THAT(game.Screens(), ElementsAre("mainMenuGUI"));
    // The presses so far must stop at the menu. Only one more may quit, so a road that is a press
    // shorter than stated fails here.
    EXPECT_FALSE(game.HasQuit());
    game.Back();
    EXPECT_TRUE(game.HasQuit());
  }
}

TEST(BackKey, ClosesAPopupAndLeavesItsScreenOpen) {
  Game game;
  const GUIManager& gui = *GUIManager::instance;
  // Shows the popup itself, then expects one press to close it and nothing else. On the main menu
  // this matters most, since there a press without a popup quits.
  const auto expectClosed = [&](Object* popup, const char* screen) {
    popup->Show();
    game.Back();
    EXPECT_FALSE(popup->IsShown()) << popup->name;
    EXPECT_THAT(game.Screens(), ElementsAre(screen));
    EXPECT_FALSE(game.HasQuit());
  };
  expectClosed(gui.mainMenuGUI->popupPanel, "mainMenuGUI");

  game.ChooseMode(GameMode::multiplayer);
  TapAll(game, {"play"});
  expectClosed(gui.multiPregame->connPopup, "multiPregame");
  expectClosed(gui.multiPregame->coinsPopup, "multiPregame");

  TapAll(game, {"shop"});
  expectClosed(BuyPowerUps::instance->popupPanel, "shopGUI");
}

TEST(BackKey, DoesNothingOnAPreRunScreenThatKeptTheMenusState) {
  Game game;
  game.ChooseMode(GameMode::single);
  game.Tap("play");
  game.Back();
  // The press neither leads to the menu nor quits. The first test covers the road through the
  // shop, where the key does lead back.
  EXPECT_THAT(game.Screens(), ElementsAre("preGameGUIO"));
  EXPECT_FALSE(game.HasQuit());
}

TEST(BackKey, PausesARunAndClosesOneThingAtATime) {
  Game game;
  game.StartRun();
  game.Back();
  game.Tap("tutorial");
  game.Back();
  // The tutorial lies over the pause screen, so this press closes it alone and the clock stays
  // stopped. The next one resumes the run.
  EXPECT_FALSE(game.Shows("tutorialGUI"));
  EXPECT_TRUE(game.Shows("pauseGUI"));
  EXPECT_EQ(Clock::Scale(), 0);

  game.Back();
  EXPECT_THAT(game.Screens(), ElementsAre("inGameGUIC"));
  EXPECT_EQ(Clock::Scale(), 1);

  // The prompt is shown and the clock stopped by hand, so that no level has to be completed. Back
  // must then end on the pause screen, not in a moving run.
  Object& prompt = *GUIManager::instance->inGameGUIC->levelUpOrContinueGo;
  prompt.Show();
  Clock::SetScale(0);
  game.Back();
  EXPECT_FALSE(prompt.IsShown());
  EXPECT_TRUE(game.Shows("pauseGUI"));
}

TEST(BackKey, ClosesThePopupThenDeclinesTheContinueThenGoesHome) {
  Game game;
  // Without coins the continue cannot be paid for, so tapping "coins" opens a popup. The crash at
  // 20 seconds is late enough for the continue to be offered at all.
  Store::SetInt("SPECIALPOINTS", 0);
  game.StartRun(GameMode::survival);
  game.CrashAt(20);
  game.Tap("coins");

  game.Back();
  EXPECT_TRUE(game.CanTap("giveUp"));
  game.Back();
  game.Frame();
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  game.Back();
  EXPECT_THAT(game.Screens(), ElementsAre("mainMenuGUI"));
}

TEST(BackKey, LeadsFromAMatchResultToTheLobby) {
  Game game;
  game.StartRun(GameMode::multiplayer);
  game.CrashAt(5);
  // An assertion that ends the test, because a press on any other screen would say nothing about
  // the match result.
  ASSERT_THAT(game.Screens(), ElementsAre("multiGameOver"));
  game.Back();
  EXPECT_THAT(game.Screens(), ElementsAre("multiPregame"));
}

TEST(BackKey, LeavesAMatchOnlyAtTheSecondPressOnTheMatchItself) {
  Game game;
  game.StartRun(GameMode::multiplayer);
  TapAll(game, {"pause", "tutorial"});
  // This press only closes the tutorial, so it must not count as the first of the two that leave
  // the match.
  game.Back();
  game.Tap("resume");

  game.Back();
  EXPECT_THAT(game.Screens(), ElementsAre("inGameGUI"));
  game.Back();
  EXPECT_THAT(game.Screens(), ElementsAre("multiPregame"));
  game.Back();
  EXPECT_TRUE(game.CanTap("settings")) << "no popup is left over the menu";
}

TEST(Focus, StopsTheGameAndOnlyARunWaitsToBeResumed) {
  Game game;
  // Changes the focus, lets one frame pass so that the game can react, and returns the clock's
  // scale.
  const auto scaleWith = [&](bool focus) {
    game.SetFocus(focus);
    game.Frame();
    return Clock::Scale();
  };
  EXPECT_EQ(scaleWith(false), 0);
  // On the menu the clock starts again with the focus. In a run it stays at 0 until "resume" is
  // tapped, so the player does not come back to a plane already in motion.
  EXPECT_EQ(scaleWith(true), 1);

  game.StartRun();
  EXPECT_EQ(scaleWith(false), 0);
  EXPECT_EQ(scaleWith(true), 0);
  game.Tap("resume");
  EXPECT_EQ(Clock::Scale(), 1);

  GUIManager::instance->inGameGUIC->levelUpOrContinueGo->Show();
  EXPECT_EQ(scaleWith(false), 0);
  EXPECT_FALSE(game.Shows("pauseGUI")) << "the level-up prompt stays on top";
}

}  // namespace
}  // namespace zephrane
