/*
 * Follows levels from the preview to the win and checks what is shown, paid and stored on the way.
 * The tests write coins, kills and time straight into the mission and timer instances, then run
 * frames so that the game reacts. A level is won here either with the levelUp button of the prompt
 * or by a death once the targets are met, and both ways must raise the stored level by one.
 */
#include "tests/missions/career.h"

#include <climits>

#include "core/score_handler.h"
#include "core/timer.h"
#include "flight/plane.h"
#include "platform/audio/audio.h"
#include "platform/scene/clock.h"

namespace zephrane {
namespace {

TEST(CareerRoad, ALevelIsPreviewedFlownAndWon) {
  Career game(7, {.time = 30, .coins = 2});
  game.Tap("play");
  EXPECT_TRUE(game.ShowsText("Survive in air for 30 secs"));
  EXPECT_TRUE(game.ShowsText("Collect 2 Coins"));

  game.Tap("play");
  game.Fly(3);
  Missions().coinPointsCollected = 2;
  game.Frame();
  for (const char* text : {"Level 7", "00:03", "3/30 sec.", "2/2", "Coins Objective Complete"})
    EXPECT_TRUE(game.ShowsText(text)) << text;

  // Meets the last target by hand. The prompt follows about two seconds later: not yet after 1.9,
  // but there after 2.2.
  Timer::instance->timer = 30;
  game.Fly(1.9f);
  EXPECT_FALSE(game.CanTap("levelUp"));
  game.Fly(0.3f);
  EXPECT_EQ(Clock::Scale(), 0);

  const int coins = game.Coins();
  game.Tap("levelUp");
  game.Wait(0.1f);
  EXPECT_THAT(game.Screens(), ElementsAre("gameOverGUI"));
  EXPECT_TRUE(game.ShowsText("Level 7 Completed"));
  EXPECT_FALSE(game.CanTap("retry"));
  EXPECT_EQ(StoredLevel(), 8);
  // The 30 seconds set and the 2.2 flown score 32, and a quarter of that is 8 coins.
  EXPECT_EQ(game.Coins(), coins + 32 / 4);
  EXPECT_EQ(Audio::TimesPlayed("win"), 1);
  EXPECT_EQ(Audio::TimesPlayed("gameOver"), 0);

  game.Tap("play");
  EXPECT_THAT(game.Screens(), ElementsAre("preGameGUI"));
  EXPECT_TRUE(game.ShowsText("Level 8"));
  EXPECT_EQ(Missions().coinPointsCollected, 0);
}

TEST(CareerRoad, AfterFlyingOnTheNextDeathWinsTheLevel) {
  Career game(2);
  game.StartRun();
  game.FlyToThePrompt();
  game.Tap("continue");
  // The targets are still met, so a prompt that looked at them alone would open again within these
  // three seconds.
  game.Fly(3);
  EXPECT_TRUE(game.CanTap("pause")) << "the prompt opens once";

  game.CrashAt(40);
  EXPECT_TRUE(game.ShowsText("Level 2 Completed"));
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_EQ(Audio::TimesPlayed("gameOver"), 1);
}

TEST(CareerRoad, ALevelUpTakenAfterADeathWinsOnce) {
  Career game(2);
  game.StartRun();
  Missions().coinPointsCollected = 2;
  // The plane dies before the prompt is due, and the prompt still opens during the 0.7 seconds
  // that follow. The win could now come from both the button and the death, but may count once.
  game.Fly(1.5f);
  Plane::instance->Explode();
  game.Wait(0.7f);
  ASSERT_FALSE(Plane::instance);

  game.Tap("levelUp");
  game.Wait(2);
  EXPECT_TRUE(game.ShowsText("Level 2 Completed"));
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_EQ(ScoreHandler::instance->score, 2) << "the seconds flown, added once";
}

TEST(CareerRoad, EveryWayOnFromTheLastLevelLeadsToFreePlay) {
  for (const std::string_view first : {"play", "shop", "home"}) {
    SCOPED_TRACE(first);
    Career game(50);
    game.WinLevel();
    game.Tap(first);
    game.Wait(0.5f);
    // Play on the game over screen leads straight on, while the shop and the menu need a play of
    // their own.
    if (first != "play") game.Tap("play");
    EXPECT_THAT(game.Screens(), ElementsAre("preGameGUI"));
    EXPECT_TRUE(game.ShowsText("FREE PLAY"));

    game.Tap("play");
    game.Fly(3);
    EXPECT_FALSE(game.ShowsText("Level"));
    game.Tap("pause");
    game.Tap("resume");
    game.CrashAt(5);
    EXPECT_TRUE(game.CanTap("retry"));
    EXPECT_EQ(StoredLevel(), 51);
  }
}

TEST(CareerRoad, AWinIsStoredWholeInTheFrameOfTheLevelUp) {
  Career game(7);
  game.StartRun();
  game.FlyToThePrompt();
  game.SetCoins(0);
  ScoreHandler::instance->increaseScore(100);
  game.Tap("levelUp");

  // Restarted at once, so the new level and the coins must already be in the store.
  game.Restart();
  EXPECT_EQ(StoredLevel(), 8);
  // 100 points and 2 seconds flown make 102, and a quarter of that, rounded down, is 25.
  EXPECT_EQ(game.Coins(), 25);
  game.StartRun();
  EXPECT_TRUE(game.CanTap("flare")) << "level 8 brings them";
}

TEST(CareerRoad, AStoredLevelThatIsNoLevelStartsAtTheFirst) {
  // A plain Game, because Career looks up its tables at level - 1, which does not exist for such
  // levels. The first level therefore keeps its own targets, and the 100 kills and 600 seconds
  // below must be enough for them.
  for (const Game::Saved::mapped_type& stored : std::vector<Game::Saved::mapped_type>{0, INT_MIN, "x"}) {
    Game game({{"PlayerLevel", stored}});
    game.StartRun();
    EXPECT_TRUE(game.ShowsText("Level 1"));
    Missions().enemyPlanesDestroyed = 100;
    game.CrashAt(600);
    EXPECT_EQ(StoredLevel(), 2);
  }
}

TEST(CareerRoad, AnyLevelPastTheLastIsFreePlay) {
  // Adding one to this level would overflow, so it has to come through the crash unchanged.
  Game game({{"PlayerLevel", INT_MAX}});
  game.StartRun();
  game.Wait(3);
  game.CrashAt(3);
  game.Tap("retry");
  EXPECT_TRUE(game.ShowsText("FREE PLAY"));
  EXPECT_EQ(StoredLevel(), INT_MAX);
}

TEST(CareerRoad, KillsInAMatchDoNotCountForTheNextLevel) {
  Career game(6, {.kills = 1});
  game.StartRun(GameMode::multiplayer);
  Missions().enemyPlanesDestroyed = 1;  // as ramming with the shield does in every mode
  game.CrashAt(5);
  game.Tap("home");
  game.StartRun();
  EXPECT_TRUE(game.ShowsText("0/1"));
}

TEST(CareerRoad, ALessonOpensOnceAtItsLevel) {
  for (auto [level, teaches] : {std::pair{1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {8, true}}) {
    SCOPED_TRACE(level);
    Career game(level);
    game.Tap("play");
    game.Tap("play");
    game.Frame();
    ASSERT_EQ(game.Shows("tutorialGUI"), teaches);
    EXPECT_EQ(game.ShowsText("Follow the Arrow"), level == 3 || level == 5);
    if (teaches) game.Back();

    // A crash after one second leads to the game over screen without the offer of a continue, so
    // retry can be tapped directly.
    game.CrashAt(1);
    game.Tap("retry");
    game.Tap("play");
    game.Frame();
    EXPECT_THAT(game.Screens(), ElementsAre("inGameGUIC"));
  }
}

}  // namespace

}  // namespace zephrane
