/*
 * Checks the wording of mission objectives, the level table and its loader. A Career gives one
 * level its targets, the counters in MissionManager are set by hand, and Reports turns that
 * level's objectives into the lines a player reads, with or without progress. The level tests walk
 * the game's own fifty levels through ObjectivesOf and hold them against unlock levels taken
 * partly from the shop.
 */
#include "frontend/buy_power_ups.h"
#include "missions/objective.h"
#include "missions/weapon_controls.h"
#include "platform/base/failure.h"
#include "platform/data/json.h"
#include "tests/missions/career.h"

namespace zephrane {
namespace {

std::vector<std::string> Reports(int level, bool isMet) {
  std::vector<std::string> lines;
  for (const Objective& objective : ObjectivesOf(level)) lines.push_back(objective.Report(isMet));
  return lines;
}

TEST(Objectives, EachIsWordedWithItsOwnTargetAndCounter) {
  Career game(2, {60, 3, 5, 10, 50, 4});
  MissionManager& missions = Missions();
  missions.timeSurvived = 12;
  missions.powersCollected = 1;
  missions.enemyPlanesDestroyByFlares = 2;
  missions.enemyPlanesDestroyed = 4;
  missions.coinPointsCollected = 20;
  missions.enemyPlanesDestroyByAmmo = 3;
  EXPECT_THAT(Reports(2, false),
              ElementsAre("Survive in air for 60 secs (12 secs)", "Collect 3 Power-ups (1/3 done)\n",
                          "Destroy 5 Enemies with Flares (2/5)\n", "Destroy 10 Enemies (4/10)\n",
                          "Collect 50 Coins (20/50 done)\n", "Destroy 4 Enemies with Gun (3/4)\n"));

  // Level 2 sits at index 1. A target of "0" takes its objective off the list, which leaves four
  // of the six, and a target of "1" switches to the singular "Power-up".
  missions.missionsObjectives1Time[1] = missions.missionsObjectives3Flares[1] = "0";
  missions.missionsObjectives2Power[1] = "1";
  EXPECT_THAT(Reports(2, true), ElementsAre("Collect 1 Power-up", "Destroy 10 Enemies\n",
                                            "Collect 50 Coins\n", "Destroy 4 Enemies with Gun\n"));
  EXPECT_THAT(Reports(0, true), ElementsAre());
  EXPECT_THAT(Reports(51, true), ElementsAre());
}

TEST(Objectives, JapanesePutsTheVerbAfterTheSeconds) {
  Career game(2, {.time = 45}, {.locale = "ja"});
  EXPECT_EQ(ObjectivesOf(2).at(0).Sentence(), "空中で45秒を生存する");
}

TEST(Levels, AskOnlyForWhatThePlayerHasBeenGiven) {
  Game game;
  const BuyPowerUps& shop = *BuyPowerUps::instance;
  // Indexed by the integer value of ObjectiveKind, so the order here has to follow that enum.
  const std::array firstLevelOfKind{1, 5, shop.flaresUnlocksAtLevel, 1, 3, kGunUnlocksAtLevel};
  ASSERT_EQ(Missions().LevelCount(), 50);
  for (int level = 1; level <= 50; ++level) {
    SCOPED_TRACE(level);
    const std::vector<Objective> objectives = ObjectivesOf(level);
    EXPECT_THAT(objectives.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
    for (const Objective& objective : objectives) {
      EXPECT_GE(level, firstLevelOfKind[static_cast<int>(objective.kind)]);
      if (objective.kind != ObjectiveKind::flareKills) continue;
      EXPECT_LE(std::stoi(objective.target), shop.flaresMaxLimit);
    }
  }
}

TEST(Levels, AMisspeltObjectiveIsRefused) {
  // The text parses as JSON; it is the key "coin" that LoadLevels must reject by throwing.
  MissionManager missions;
  EXPECT_THROW(LoadLevels(*Json::Parse(R"([{"time": 20, "coin": 3}])"), missions), Failure);
}

}  // namespace

}  // namespace zephrane
