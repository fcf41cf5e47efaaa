/*
 * Plays short careers and pauses them, to check what a pause holds, what it shows, and what is
 * left after going home from it. Counters are written straight into MissionManager, then the game
 * is driven by taps and frames, and the open screens, stored level or timer are read back.
 */
#include "core/timer.h"
#include "flight/plane.h"
#include "platform/audio/audio.h"
#include "tests/missions/career.h"

namespace zephrane {
namespace {

TEST(Pause, StopsTheRunAndReportsIt) {
  Career game(6, {.time = 30, .kills = 3, .coins = 2});
  game.StartRun();
  Missions().enemyPlanesDestroyed = 4;
  Missions().coinPointsCollected = 1;
  game.Fly(2.5f);
  game.Tap("pause");
  game.Wait(5);
  EXPECT_TRUE(game.ShowsText("Survive in air for 30 secs (2 secs)"));
  EXPECT_TRUE(game.ShowsText("Collect 2 Coins (1/2 done)"));
  // Four kills meet the target of three, so the line drops its counter, while the coins still show
  // 1/2.
  EXPECT_TRUE(game.ShowsText("Destroy 3 Enemies"));
  EXPECT_FALSE(game.ShowsText("Destroy 3 Enemies ("));

  game.Tap("resume");
  game.Fly(1);
  // The 2.5 seconds before the pause plus 1 after it; the 5 paused seconds must not count.
  EXPECT_NEAR(Timer::instance->timer, 3.5f, 0.2f);
}

TEST(Pause, HomeJustAfterACrashLeavesNothingOfTheRun) {
  Career game(6, {.kills = 1, .coins = 2});
  game.StartRun();
  Missions().enemyPlanesDestroyed = 1;
  game.Frame();
  Plane::instance->Explode();
  game.Wait(0.3f);
  game.Tap("pause");
  game.Tap("home");
  game.Wait(2);
  EXPECT_THAT(game.Screens(), ElementsAre("mainMenuGUI"));

  game.StartRun();
  game.FlyToThePrompt();
  EXPECT_FALSE(game.CanTap("levelUp")) << "the kill belongs to the run that was left";
  Missions().enemyPlanesDestroyed = 1;
  game.FlyToThePrompt();
  EXPECT_TRUE(game.CanTap("levelUp"));
}

TEST(Pause, CannotHoldUpALevelUpThatWasTaken) {
  Career game(6);
  game.StartRun();
  game.FlyToThePrompt();
  // The press gets a frame of its own, so that the release and Back fall together in the next one.
  game.Down(1, game.FindControl("levelUp").value().rect.Center());
  game.Frame();
  game.Up(1);
  game.Back();  // in the same frame
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  EXPECT_EQ(StoredLevel(), 7);
}

TEST(Pause, TheSoundSwitchIsKept) {
  Career game(2);
  game.StartRun();
  game.Tap("pause");
  game.Tap("sound");
  EXPECT_EQ(Audio::MasterVolume(), 0);
  game.Restart();
  EXPECT_EQ(Audio::MasterVolume(), 0);
}

}  // namespace

}  // namespace zephrane
