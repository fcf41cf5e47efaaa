/*
 * Tests the screen that offers to carry on a crashed run for coins or for a video. Crashed brings
 * each test there with a chosen sum, and the test then taps the controls or lets the countdown
 * run. The coin target is never reached, since a death with the targets met would win the level
 * instead.
 */
#include "core/game_manager.h"
#include "core/score_handler.h"
#include "core/timer.h"
#include "flight/plane.h"
#include "tests/missions/career.h"

namespace zephrane {
namespace {

// At the first continue screen, 20 seconds into a run.
struct Crashed : Career {
  explicit Crashed(int coins, Options options = {}) : Career(6, {.coins = 2}, std::move(options)) {
    StartRun();
    CrashAt(20);
    SetCoins(coins);
  }
};

TEST(Continue, ThreeAreSoldAtRisingPricesAndKeepTheRun) {
  // 350 is 50 + 100 + 200, so the third continue takes the last coin. The single coin point set
  // below must outlast all three.
  Crashed game(350);
  Missions().coinPointsCollected = 1;
  for (auto [price, left] : {std::pair{"50 Coins", 300}, {"100 Coins", 200}, {"200 Coins", 0}}) {
    EXPECT_TRUE(game.ShowsText(price));
    EXPECT_EQ(game.CanTap("video"), left == 300);
    game.Tap("coins");
    EXPECT_EQ(game.Coins(), left);
    EXPECT_TRUE(game.CanTap("pause"));
    EXPECT_GE(Timer::instance->timer, 20);
    game.CrashAt(20);
  }
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  EXPECT_TRUE(game.ShowsText("Collect 2 Coins (1/2 done)"));
}

TEST(Continue, TheCountdownGivesUp) {
  Crashed game(500);
  // The countdown ends about five seconds in: still open at 4.8, over at 5.2.
  game.Wait(4.8f);
  EXPECT_TRUE(game.CanTap("coins"));
  game.Wait(0.4f);
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
}

TEST(Continue, NothingIsTakenForOneThatIsRefused) {
  Crashed game(500);
  // Set while the screen is already open, so the refusal comes after the tap. The price may be
  // taken only once the continue is granted.
  GameManager::instance->oneMoreChanceUsed = true;
  game.Tap("coins");
  EXPECT_EQ(game.Coins(), 500);
}

TEST(Continue, FreeCoinsCanMakeUpThePrice) {
  // One coin short of the price. The free video makes it 49 + 15 = 64, and paying 50 leaves 14.
  Crashed game(49);
  game.Tap("video");  // given up on, so it must not claim the next video
  game.Tap("close");
  game.Wait(2);

  game.Tap("coins");
  EXPECT_TRUE(game.ShowsText("Not Enough Coins"));
  game.Tap("freeCoins");
  game.WatchVideo();
  EXPECT_EQ(game.Coins(), 64);
  game.Tap("coins");
  EXPECT_EQ(game.Coins(), 14);
  EXPECT_THAT(game.Screens(), ElementsAre("inGameGUIC"));
}

TEST(Continue, AWatchedVideoPaysForTheFirst) {
  Crashed game(500);
  game.Tap("video");
  game.WatchVideo();
  // Twice the length of the countdown, which must not give up a continue that is already paid for.
  game.Wait(10);
  EXPECT_FALSE(game.CanTap("coins"));
  EXPECT_FALSE(game.CanTap("giveUp"));
  game.Tap("continue");
  EXPECT_TRUE(Plane::instance);
  EXPECT_EQ(game.Coins(), 500);
}

TEST(Continue, EachShowingStartsAfresh) {
  Crashed game(0);
  game.Tap("video");
  game.WatchVideo();
  // Leaves the paid continue unused, so the next showing would still offer it if nothing were
  // reset.
  game.Back();
  game.Wait(2);
  game.Tap("retry");
  game.Tap("play");
  game.CrashAt(20);
  for (const char* control : {"coins", "video", "giveUp"}) EXPECT_TRUE(game.CanTap(control)) << control;
  EXPECT_FALSE(game.CanTap("continue"));
  game.Wait(5.2f);
  EXPECT_TRUE(game.Shows("gameOverGUI"));
}

TEST(Continue, SaysSoWhenThereIsNoVideo) {
  Crashed game(500, {.videos = false});
  EXPECT_FALSE(game.CanTap("video"));
  EXPECT_TRUE(game.ShowsText("No Videos Available"));
}

}  // namespace

}  // namespace zephrane
