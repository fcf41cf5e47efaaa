/*
 * Checks the screen that follows a run: the coins it pays, the unlocks it announces and, in a
 * tournament, the posting of the score. The tests set scores, targets and unlock levels in the
 * live instances before the run ends, so that the screen finds them there. Runs end through
 * CrashAt or, where a new level has to be reached, through WinLevel.
 */
#include "core/game_manager.h"
#include "core/score_handler.h"
#include "frontend/buy_power_ups.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item.h"
#include "missions/game_over_gui.h"
#include "platform/scene/object.h"
#include "tests/missions/career.h"

namespace zephrane {
namespace {

TEST(GameOver, PaysAQuarterOfTheScoreAndOnceMoreForAVideo) {
  Career game(6, {.time = 30, .kills = 1});
  game.StartRun();
  game.SetCoins(0);
  Missions().enemyPlanesDestroyed = 1;
  // 87 points and 12 seconds flown make 99, and a quarter of that, rounded down, is 24. The video
  // pays the same 24 again.
  ScoreHandler::instance->increaseScore(87);
  game.CrashAt(12);
  EXPECT_EQ(game.Coins(), 24);
  // The kill is done, but 12 seconds of the 30 are not enough, so the level must stay.
  EXPECT_EQ(StoredLevel(), 6);

  game.Tap("video");
  game.WatchVideo();
  EXPECT_EQ(game.Coins(), 48);
  EXPECT_FALSE(game.CanTap("video"));
  for (const char* text : {"Game Over", "30 secs (12 secs)", "48 Coins Awarded!"})
    EXPECT_TRUE(game.ShowsText(text)) << text;

  game.Tap("retry");
  game.Tap("play");
  game.CrashAt(3);
  EXPECT_TRUE(game.CanTap("video"));
  EXPECT_TRUE(game.ShowsText("Destroy 1 Enemies (0/1)"));
}

TEST(GameOver, AnnouncesWhatTheNewLevelBrings) {
  Career game(10);
  BuyPowerUps& shop = *BuyPowerUps::instance;
  // Index 2 is stage 3, set to unlock at the level about to be reached. The shield and ammo stages
  // and the planes other than Hawk get levels below 11, so they count as unlocked earlier and add
  // no news.
  shop.flaresUnlocksAtLevel = shop.boosterUpgradeUnlocksAtLevel[2] = 11;
  shop.shieldUpgradesUnlocksAtLevel = shop.ammoUpgradeUnlocksAtLevel = {1, 2, 3, 4, 5};
  shop.boosterUpgradeUnlocksAtLevel[1] = 2;
  for (ShopItem* plane : ShopHandler::instance->shopItems)
    plane->unlocksAtLevel = plane->Name() == "Hawk" ? 11 : 1;

  game.WinLevel();
  EXPECT_TRUE(game.ShowsText("New Plane available - Hawk"));
  EXPECT_TRUE(game.ShowsText("Upgrade Power-ups (Stage 3)"));

  game.Tap("play");
  game.Tap("play");
  game.Tap("flare");
  EXPECT_EQ(Store::GetInt("fcount"), 4) << "five were given";
  // This run ends at level 11 as it began, so the notices of the win must be gone.
  game.CrashAt(1);
  EXPECT_FALSE(game.ShowsText("Unlocked"));
}

TEST(GameOver, TheBadgeIsForWhatTheShopSellsAndTheBackgroundNotForAGunStageAlone) {
  struct Case {
    int newLevel;
    bool heading, background, badge;
  };
  // The gun, a plane, a stage of the gun, and nothing.
  for (const auto& [newLevel, heading, background, badge] : {Case{4, true, true, false},
                                                             {6, true, true, true},
                                                             {7, true, false, true},
                                                             {10, false, false, false}}) {
    SCOPED_TRACE(newLevel);
    // One level lower, as the win raises it to newLevel.
    Career game(newLevel - 1);
    BuyPowerUps& shop = *BuyPowerUps::instance;
    // Moves the stages beyond level 10, except the ammo stage at 7, and the planes to 6, so that
    // no case mixes two kinds of unlock. The gun's level is not set here, so the case of level 4
    // rests on the game's own value.
    shop.shieldUpgradesUnlocksAtLevel = shop.boosterUpgradeUnlocksAtLevel = {20, 21, 22, 23, 24};
    shop.ammoUpgradeUnlocksAtLevel = {7, 21, 22, 23, 24};
    for (ShopItem* plane : ShopHandler::instance->shopItems) plane->unlocksAtLevel = 6;

    game.WinLevel();
    const UnlockNotices& notices = GameOverGUI::instance->notices;
    EXPECT_EQ(game.ShowsText("New Item(s) Unlocked"), heading);
    EXPECT_EQ(notices.NewItemsUnlockedBG->IsActive(), background);
    EXPECT_EQ(notices.shopNotifier->IsActive(), badge);
  }
}

TEST(GameOver, ATournamentRunIsPostedAndPaidByItsOwnScore) {
  Career game(6);
  game.StartRun(GameMode::tournament);
  game.SetCoins(0);
  // The two scores differ so that the payment shows which one counted: 200 / 4 is 50, while 400
  // would give at least 100.
  GUIManager::instance->inGameGUI->tscore = 200;
  ScoreHandler::instance->increaseScore(400);
  game.CrashAt(5);
  EXPECT_EQ(game.Coins(), 50);
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("Score Submitted!"); }));
  EXPECT_FALSE(game.ShowsText("Collect"));
}

TEST(GameOver, SaysSoWhenTheScoreCannotBePosted) {
  Career game(6, {}, {.server = "https://127.0.0.1:1"});
  game.ChooseMode(GameMode::tournament);
  GameManager::instance->StartGame(true, true);
  game.CrashAt(5);
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("Error in Submitting Score"); }));
}

}  // namespace

}  // namespace zephrane
