/*
 * Follows a run from its start through a crash or a win to the result, and then the ways between
 * the screens and the clock of the run. A reported death does not show its result at once, so
 * several tests report another event during that delay, or leave the run, and then wait long
 * enough for whatever is still pending to appear. The score, the death count and the open screens
 * then tell whether the run ended once and in the right way.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/mode_selector.h"
#include "core/score_handler.h"
#include "core/timer.h"
#include "flight/plane.h"
#include "missions/in_game_gui.h"
#include "online/multi_pregame.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using testing::ElementsAre;

// Its objectives are not met by flying for a while, so no level-up gets in the way.
const Game::Saved kLateLevel{{"PlayerLevel", 50}};

TEST(Run, OffersAContinueFromSixteenSecondsButNeverInTimeAttack) {
  struct Case {
    GameMode mode;
    float flown;
    const char* screen;
  };
  // 15.9 and 16 seconds lie on the two sides of the limit. Time attack flies 30, well past it, to
  // show that the mode and not the time refuses the continue.
  for (const auto& [mode, flown, screen] :
       {Case{GameMode::career, 15.9f, "gameOverGUI"}, Case{GameMode::career, 16, "oneMoreChanceGUI"},
        Case{GameMode::survival, 16, "oneMoreChanceGUI"}, Case{GameMode::timeattack, 30, "gameOverGUI"}}) {
    Game game(kLateLevel);
    game.StartRun(mode);
    game.CrashAt(flown);
    EXPECT_TRUE(game.Shows(screen)) << static_cast<int>(mode) << " at " << flown;
  }
}

TEST(Run, EndsAtTheFourthDeathWithItsScoreAndSeconds) {
  Game game;
  game.StartRun(GameMode::survival);
  ScoreHandler::instance->increaseScore(100);
  for (int death = 0; death < 3; ++death) {
    game.CrashAt(20);
    // Each of the first three deaths is bought off with coins, and the timer must go on from where
    // it was instead of starting at 0.
    game.Tap("coins");
    EXPECT_GE(Timer::instance->timer, 20);
  }
  game.CrashAt(20);

  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  // The 100 points plus the 20 seconds flown. The three continues are counted as games too, which
  // makes four.
  EXPECT_EQ(ScoreHandler::instance->score, 120);
  EXPECT_EQ(Store::GetInt("NUMBEROFGAMES"), 4);
  EXPECT_EQ(GameManager::instance->planeDeaths, 0);
}

TEST(Run, HandsAMatchDeathToTheResultWithoutAContinueOrTheSecondsFlown) {
  Game game;
  game.StartRun(GameMode::multiplayer);
  ScoreHandler::instance->increaseScore(7);
  // 30 seconds would earn a continue in other modes and add to the score. In a match the score
  // must stay 7, not become 37.
  game.CrashAt(30);
  EXPECT_THAT(game.Screens(), ElementsAre("multiGameOver"));
  EXPECT_EQ(ScoreHandler::instance->score, 7);
}

TEST(Run, OffersNoContinueAfterThePlayerFlewOn) {
  Game game;
  game.StartRun(GameMode::survival);
  // Set by hand in place of the player's choice. A survival crash at 20 seconds would otherwise
  // offer the continue.
  GUIManager::instance->inGameGUIC->continueGame = true;
  game.CrashAt(20);
  EXPECT_TRUE(game.Shows("gameOverGUI"));
}

TEST(Run, EndsOnceHoweverOftenTheDeathIsReported) {
  Game game(kLateLevel);
  game.StartRun();
  GameManager& manager = *GameManager::instance;
  Timer::instance->timer = 20.1f;

  // The death is reported twice at once, then by the plane after the delay, and again after the
  // run has been given up, this time along with a win. Only the first may count.
  manager.GameOver(1);
  manager.GameOver(1);
  game.Wait(1.5f);
  Plane::instance->Explode();  // it outlived the run
  game.Wait(1.5f);
  EXPECT_TRUE(game.Shows("oneMoreChanceGUI"));
  EXPECT_EQ(manager.planeDeaths, 1);

  game.Tap("giveUp");
  game.Frame();
  manager.GameOver(1);
  manager.GameOverWin(0);
  game.Wait(2);
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  // Seconds added a second time would bring the score to about 40.
  EXPECT_EQ(ScoreHandler::instance->score, 21);
}

TEST(Run, AWinTakesThePlaceOfAWaitingDeath) {
  Game game(kLateLevel);
  game.StartRun();
  Timer::instance->timer = 20.1f;
  Plane::instance->Explode();
  // Has to come before any time passes, while the death is still waiting. The run is past 16
  // seconds, so if the death won, the continue screen would show instead.
  GameManager::instance->GameOverWin(0);
  game.Wait(2);

  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  EXPECT_EQ(ScoreHandler::instance->score, 20);
}

TEST(Run, AWaitingDeathDoesNotFollowThePlayerOutOfAMatch) {
  Game game;
  game.StartRun(GameMode::multiplayer);
  GameManager::instance->GameOver(1);
  GUIManager::instance->inGameGUI->Owner().Hide();  // as a lost connection does
  GUIManager::instance->multiPregame->Owner().Show();
  // Outlasts the delay of the death reported above. If that death were still pending, it would
  // open a result over the lobby and change the game's state.
  game.Wait(2);

  EXPECT_THAT(game.Screens(), ElementsAre("multiPregame"));
  EXPECT_EQ(GameManager::instance->gameState, GameState::menu);
}

TEST(Roads, LeadToTheScreenOfTheModeAndToNoOther) {
  // One game serves all modes, so each round has to end on the main menu, where the next mode is
  // chosen.
  Game game(kLateLevel);
  for (const auto& [mode, screen] : {std::pair{GameMode::career, "preGameGUI"},
                                     {GameMode::tournament, "tournamentPregame"},
                                     {GameMode::multiplayer, "multiPregame"},
                                     {GameMode::single, "preGameGUIO"},
                                     {GameMode::survival, "preGameGUIO"},
                                     {GameMode::timeattack, "preGameGUIO"}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    game.ChooseMode(mode);
    game.Tap("play");
    game.Wait(0.5f);
    EXPECT_THAT(game.Screens(), ElementsAre(screen));

    // A detour through the shop, whose own "play" must lead back to the screen of the same mode.
    game.Tap("shop");
    game.Wait(0.5f);
    game.Tap("play");
    game.Wait(0.5f);
    EXPECT_THAT(game.Screens(), ElementsAre(screen));

    // A match ends on a result screen of its own, so it takes no part in the retry.
    if (mode != GameMode::multiplayer) {
      game.Tap("play");
      // One second is too short for a continue, so the result with "retry" comes directly after
      // the crash.
      game.CrashAt(1);
      game.Wait(0.5f);
      game.Tap("retry");
      game.Wait(0.5f);
      EXPECT_THAT(game.Screens(), ElementsAre(screen));
    }
    game.Tap("home");
    game.Wait(0.5f);
    EXPECT_THAT(game.Screens(), ElementsAre("mainMenuGUI"));
  }
}

TEST(Carousel, ShowsTheLevelOnTheCareerPageAlone) {
  Game game;
  // The career stands between two other modes, so the level has to appear and then vanish again.
  for (const GameMode mode : {GameMode::survival, GameMode::career, GameMode::tournament}) {
    game.ChooseMode(mode);
    EXPECT_EQ(ModeSelector::instance->levelGo->IsShown(), mode == GameMode::career) << static_cast<int>(mode);
  }
}

TEST(RunClock, CountsOnlyWhileTheRunIsFlown) {
  Game game;
  EXPECT_EQ(Timer::instance->timer, 0);
  game.StartRun(GameMode::survival);
  game.Wait(1);
  game.Tap("pause");
  game.Wait(3);
  // One second flown and three paused. The tolerance leaves room for the frames around the taps.
  EXPECT_NEAR(Timer::instance->timer, 1, 0.1);
}

TEST(RunClock, IsWrittenByItsPattern) {
  for (const auto& [pattern, text] : {std::pair{"#00:00", "01:05"},
                                      {"#0:00.0", "1:05.2"},
                                      {"0:00.000", "1:05.250"},
                                      {"00.00", "05:25"},
                                      {"#0.0", "5:2"},
                                      {"00:00", "error"}}) {
    // 65.25 is exact in binary, so no digit depends on rounding. It is 1 minute, 5 seconds and 250
    // thousandths: patterns without minutes drop the 1, a point between seconds and fraction can
    // come out as a colon, and a pattern that is not known gives "error".
    EXPECT_EQ(Timer::FloatToTime(65.25f, pattern), text);
  }
}

}  // namespace
}  // namespace zephrane
