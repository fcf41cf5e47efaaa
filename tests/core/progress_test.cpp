/*
 * Checks what the player keeps: coins, scores and the saved record. Progress lives both in loose
 * keys of the Store and in one serialized record under "save", which is written every frame from
 * memory together with a snapshot of some loose keys. The tests change one side directly and then
 * look at the other, and use extreme or damaged values to find where numbers are capped and what
 * is recovered.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/save_helper.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/shop_handler.h"
#include "platform/store/store.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

TEST(DailyBonus, IsPaidOnceForEachDayOnWhichTheGameStarts) {
  Game game;
  EXPECT_EQ(game.Coins(), 500);

  game.SkipTime(11 * 3600);
  game.Restart();
  EXPECT_EQ(game.Coins(), 500);

  // The day changes while the game is running, which pays nothing by itself. Only the restart
  // after it brings the second 500.
  game.SkipTime(2 * 3600);  // past midnight
  game.Wait(2);
  EXPECT_EQ(game.Coins(), 500);
  game.Restart();
  EXPECT_EQ(game.Coins(), 1000);
}

TEST(SavedRecord, SurvivesTheRoundTripWhateverItHolds) {
  SaveState record;
  // The numbers sit at the edges of their types: a float that needs all its digits, and integers
  // that a narrower or differently signed type would spoil.
  record.speed = 5.4321098f;
  record.trytime = UINT64_MAX;
  record.multiWins = INT_MIN;
  record.overlay = false;
  record.plane = "";
  // The names hold markup, nothing but blanks, line ends that XML readers tend to change,
  // multi-byte letters and a zero byte. The last needs its length given, because a plain literal
  // would end at the zero.
  for (const std::string& name : std::vector<std::string>{"<a b=\"c\">&amp;]]>", "  ", "a\r\n\tb",
                                                          "パイロット", std::string("\0\x01\xff", 3)}) {
    record.globalPlayerName = name;
    EXPECT_EQ(SaveHelper::Deserialize(SaveHelper::Serialize(record)), record) << name;
  }
}

TEST(SavedRecord, LosesOnlyTheFieldsThatCannotBeRead) {
  // Each field but one is unreadable in its own way: a word, a NaN, a trailing letter, a number
  // too large, a negative for an unsigned field, a bad hex digit, an odd count of hex digits. They
  // keep their defaults, and " 7 " is still read as 7 despite the blanks.
  const auto record = SaveHelper::Deserialize(
      "<SaveState><speed>fast</speed><firerate>nan</firerate><flareCount>9x</"
      "flareCount><rewardNo>99999999999</rewardNo>"
      "<trytime>-1</trytime><overlay>no</overlay><unknown>1</unknown><multiWins> 7 </multiWins>"
      "<globalPlayerName hex='true'>4z</globalPlayerName><globalPlayerID "
      "hex='true'>414</globalPlayerID></SaveState>");
  SaveState expected;
  expected.multiWins = 7;
  EXPECT_EQ(record, expected);
}

TEST(SavedRecord, IsSetAsideWhenDamagedAndTheLooseKeysStay) {
  const std::string damaged = "<SaveState><multiWins>7</mul";
  Game game({{"save", damaged}, {"SPECIALPOINTS", 120}, {"PlayerLevel", 9}});
  // The second start must neither overwrite the copy that was set aside nor pay the bonus again,
  // so the balance is 120 plus a single 500.
  game.Restart();

  EXPECT_EQ(Store::GetString("saveDamaged"), damaged);
  EXPECT_EQ(SaveHelper::Deserialize(Store::GetString("save")).value().multiWins, 0);
  EXPECT_EQ(game.Coins(), 120 + 500);
  EXPECT_EQ(Store::GetInt("PlayerLevel"), 9);
}

TEST(SavedRecord, IsStoredEveryFrameWithItsSnapshot) {
  Game game({{"SHOPITEMTOUSE", "Apache"}});
  const auto stored = [] { return SaveHelper::Deserialize(Store::GetString("save")).value(); };

  // With the record deleted, only a fresh write in the next frame can bring it back.
  Store::Delete("save");
  game.Frame();
  EXPECT_EQ(stored().plane, "Apache");

  SaveManager::Instance->state.multiWins = 3;
  Store::SetInt("scount", 12);
  // Without a chosen item the snapshot must keep the plane it had, not clear it.
  ShopHandler::instance->shopItemToUse = nullptr;
  SaveManager::Instance->OnFrame();
  EXPECT_EQ(stored().multiWins, 3);
  EXPECT_EQ(stored().bonusSTime, 12);
  EXPECT_EQ(stored().plane, "Apache");
}

TEST(DeveloperKeys, GiveCoinsAndTheLastLevelAndWipeRecords) {
  Game game({{"PlayerLevel", 9}, {"HIGHSCORE", 70}, {"BESTTIMETA", 40}});
  const auto press = [&](Key key) {
    game.PressKey(key);
    game.Wait(0.1f);
  };
  press(Key::c);
  EXPECT_EQ(game.Coins(), 100'500);
  press(Key::i);
  EXPECT_EQ(Store::GetInt("PlayerLevel"), 50);
  press(Key::r);
  EXPECT_EQ(Store::GetInt("BESTTIMETA"), 0);
  EXPECT_EQ(Store::GetInt("HIGHSCORE"), 70);

  // Key d empties the Store, but the record is written again from memory in the following frames,
  // so the 3 survives while coins and level start over.
  SaveManager::Instance->state.multiWins = 3;
  press(Key::d);
  EXPECT_EQ(game.Coins(), 0);
  EXPECT_EQ(SaveHelper::Deserialize(Store::GetString("save")).value().multiWins, 3) << "stored from memory";
  game.StartRun();
  EXPECT_TRUE(game.ShowsText("Level 1"));
}

TEST(Coins, ChangeFromTheStoredBalanceAndNeverWrap) {
  Game game;
  ScoreHandler& scores = *ScoreHandler::instance;

  // The balance is written behind the handler's back, so a copy kept in the handler would give a
  // wrong sum here.
  Store::SetInt("SPECIALPOINTS", 1000);
  scores.increaseSpecialPoints(1);
  EXPECT_EQ(game.Coins(), 1001);
  Store::SetInt("SPECIALPOINTS", 120);
  scores.removeSpecialPoints(50);
  EXPECT_EQ(game.Coins(), 70);

  // 70 less 71 stops at 0, and one coin more than INT_MAX stays at INT_MAX.
  scores.removeSpecialPoints(71);
  EXPECT_EQ(game.Coins(), 0);
  scores.increaseSpecialPoints(INT_MAX);
  scores.increaseSpecialPoints(1);
  EXPECT_EQ(game.Coins(), INT_MAX);
}

TEST(Score, StaysInRangeAndOnlyTheCareerSetsTheBest) {
  Game game;
  ScoreHandler& scores = *ScoreHandler::instance;

  scores.increaseScore(3);
  scores.increaseScore(-5);
  EXPECT_EQ(scores.score, 0);
  // 3 and then -5 leave the run's score at 0, but the lifetime sum really goes down to -2. Adding
  // INT_MAX to that gives two less than the limit, and the 10 after it reaches the cap.
  EXPECT_EQ(Store::GetInt("LIFETIMESCORE"), -2);

  game.ChooseMode(GameMode::survival);
  scores.increaseScore(INT_MAX);
  scores.increaseScore(10);
  EXPECT_EQ(scores.score, INT_MAX);
  EXPECT_EQ(Store::GetInt("LIFETIMESCORE"), INT_MAX);
  EXPECT_EQ(Store::GetInt("HIGHSCORE"), 3);
}

}  // namespace
}  // namespace zephrane
