/*
 * Checks that a video rewards the screen that asked for it and no other. A test first asks for a
 * video, through AskForFreeCoins or a screen's own button, then calls WatchToTheEnd or CloseEarly
 * to let it play and learn the coins it brought. Where the reward is something else, the continue
 * button or the trial flag shows it.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/ads_manager.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

// Each gives the coins that the video, just asked for, has paid.
int WatchToTheEnd(Game& game) {
  // Read after the request but before the payment, so the difference is what this video paid. 5.2
  // seconds reach past its end, while the 4.5 in CloseEarly fall short of it.
  const int before = game.Coins();
  game.Wait(5.2f);
  return game.Coins() - before;
}

int CloseEarly(Game& game) {
  const int before = game.Coins();
  game.Wait(4.5f);
  game.Tap("close");
  game.Wait(1);
  return game.Coins() - before;
}

void AskForFreeCoins() { AdsManager::instance->ShowRewardVideo(); }

void EndARunWithABonusOfTwelve(Game& game) {
  game.StartRun(GameMode::survival);
  // A quarter of 48 is the bonus of 12. The crash comes at second 0 because seconds flown would
  // add to the score.
  ScoreHandler::instance->increaseScore(48);
  game.CrashAt(0);
  game.Wait(0.5f);
}

bool IsOnTrial() { return SaveManager::Instance->state.isTrial; }

TEST(Videos, PayFifteenCoinsWhenNoScreenClaimsThem) {
  Game game;
  AskForFreeCoins();
  EXPECT_EQ(CloseEarly(game), 0);
  AskForFreeCoins();
  EXPECT_EQ(WatchToTheEnd(game), 15);
  EXPECT_EQ(WatchToTheEnd(game), 0);

  AskForFreeCoins();
  // Back has to end the video unpaid without also quitting the game behind it.
  game.Back();
  EXPECT_EQ(WatchToTheEnd(game), 0);
  EXPECT_FALSE(game.HasQuit());
}

TEST(Videos, PayAContinue) {
  Game game;
  game.StartRun(GameMode::survival);
  game.CrashAt(20);
  game.Tap("video");
  EXPECT_EQ(CloseEarly(game), 0);
  EXPECT_FALSE(game.CanTap("continue"));

  AskForFreeCoins();
  EXPECT_EQ(WatchToTheEnd(game), 15);
  EXPECT_FALSE(game.CanTap("continue"));

  // The two videos before this took over ten seconds, so the tap also needs the screen's countdown
  // not to have run out meanwhile.
  game.Tap("video");
  EXPECT_EQ(WatchToTheEnd(game), 0);
  game.Tap("continue");
  EXPECT_EQ(GameManager::instance->gameState, GameState::game);
}

TEST(Videos, PayTheGameOverBonusOnceMore) {
  Game game;
  EndARunWithABonusOfTwelve(game);
  game.Tap("video");
  EXPECT_EQ(CloseEarly(game), 0);

  game.Tap("video");
  EXPECT_EQ(WatchToTheEnd(game), 12);
  EXPECT_TRUE(game.ShowsText("24 Coins Awarded!"));
  EXPECT_FALSE(game.CanTap("video"));

  game.Tap("home");
  AskForFreeCoins();
  EXPECT_EQ(WatchToTheEnd(game), 15);
}

TEST(VideosInChinese, PutTheBonusCoinsInsideTheSentence) {
  Rig::Options options;
  options.locale = "zh_CN";
  Game game(Game::Saved(), options);
  EndARunWithABonusOfTwelve(game);
  game.Tap("video");
  WatchToTheEnd(game);
  EXPECT_TRUE(game.ShowsText("获得24枚硬币"));
}

TEST(Videos, StartATrialOnlyWhenItsOwnVideoIsWatched) {
  Game game;
  game.Tap("trial");
  game.Tap("video");
  EXPECT_EQ(CloseEarly(game), 0);
  AskForFreeCoins();
  WatchToTheEnd(game);
  EXPECT_FALSE(IsOnTrial());

  game.Tap("video");
  // If the request outlived the restart, the free coins video below would start the trial.
  game.Restart();  // in the middle of the video
  AskForFreeCoins();
  WatchToTheEnd(game);
  EXPECT_FALSE(IsOnTrial());

  game.Tap("trial");
  game.Tap("video");
  EXPECT_EQ(WatchToTheEnd(game), 15);
  EXPECT_TRUE(IsOnTrial());
}

TEST(Videos, ApologiseWhenThereIsNoneAndForgetTheRequest) {
  Rig::Options options;
  options.videos = false;
  Game game(Game::Saved(), options);
  game.Tap("trial");
  game.Tap("video");

  EXPECT_TRUE(game.ShowsText("Oops"));
  EXPECT_EQ(SaveManager::Instance->state.rewardAdId, 0);
  game.Tap("close");
  EXPECT_FALSE(game.ShowsText("Oops"));
  EXPECT_EQ(WatchToTheEnd(game), 0);
}

}  // namespace
}  // namespace zephrane
