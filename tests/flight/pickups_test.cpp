/*
 * Places pick-ups on the plane or calls its power-ups directly, then follows flags, speed, stock
 * and counters over time. Durations come from saved values such as scount and bcount, so a test
 * sets its own and checks shortly before and after the end. Other tests interrupt an effect by
 * exchanging or hiding the plane, or by going home and starting another run.
 */
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "flight/follow_icons.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/player_manager.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "missions/mission_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

constexpr float kLongerThanAnyPowerUp = 30;

TEST(Pickups, EachPowerUpGrantsItsEffectAndCounts) {
  EmptySky sky(GameMode::career, {{"fcount", 3}, {"FlaresBought", "true"}});
  // All five lie on the plane and are taken in the same step, so their effects must not get in
  // each other's way.
  for (const char* name : {"shield", "boost", "shockwave", "flares", "gun"}) sky.Put(name);
  sky.Step();
  EXPECT_TRUE(sky.Player().isInvulnerable && sky.Player().isSpeedBoosted && sky.Player().isInvulnerable2);
  EXPECT_EQ(sky.Count(Tag::kFlares), 1);
  // The flare from the pick-up is free and the saved stock of 3 stays whole.
  EXPECT_EQ(Store::GetInt("fcount"), 3);
  EXPECT_EQ(MissionManager::instance->powersCollected, 5);
  EXPECT_EQ(sky.Count(Tag::kBonus), 0);

  sky.Wait(kLongerThanAnyPowerUp);
  EXPECT_FALSE(sky.Player().isInvulnerable || sky.Player().isSpeedBoosted || sky.Player().isInvulnerable2);
  EXPECT_EQ(sky.Count(Tag::kFlares), 0);
}

TEST(Pickups, ACoinPaysAndCallsForTheNextButNotOnceTheRunIsOver) {
  EmptySky sky;
  const int coins = sky.Coins();
  sky.Put("coin");
  // Waits just past the delay after which the spawner brings the next coin.
  sky.Wait(SpawnerManager::instance->coinspawner->spawnSecondsOffset + 0.1f);
  EXPECT_EQ(sky.Coins(), coins + 1);
  EXPECT_EQ(sky.Score(), 10);
  EXPECT_EQ(MissionManager::instance->coinPointsCollected, 1);
  EXPECT_EQ(FollowIcons::instance->SpawnedPoint.size(), 1u);

  // From here a coin on the plane must not pay, although the plane still flies.
  GameManager::instance->gameState = GameState::gameover;
  sky.Put("coin");
  sky.Step();
  EXPECT_EQ(sky.Coins(), coins + 1);
}

TEST(PowerUps, ASecondOneStartsTheTimeAgainWithoutAddingUp) {
  EmptySky sky(GameMode::career, {{"scount", 4}, {"bcount", 4}});
  const float cruise = PlaneController::instance->SpeedMultiplier;
  // Both effects last 4 seconds. The second round starts them again at 3.8, so they still hold at
  // 7.6 and have ended by 8.0. The speed gains Speed once, not twice, and returns to exactly what
  // it was.
  for (int round = 0; round < 2; ++round) {
    sky.Player().TriggerInvulnerability();
    sky.Player().SpeedBooster();
    sky.Wait(3.8f);
    EXPECT_TRUE(sky.Player().isInvulnerable);
    EXPECT_NEAR(PlaneController::instance->SpeedMultiplier, cruise + sky.Player().Speed, 1e-4f);
  }
  sky.Wait(0.4f);
  EXPECT_FALSE(sky.Player().isInvulnerable);
  EXPECT_NEAR(PlaneController::instance->SpeedMultiplier, cruise, 1e-4f);
}

TEST(PowerUps, TheShieldBlinksInItsLastSecondButHoldsThroughout) {
  EmptySky sky(GameMode::career, {{"scount", 3}});
  const auto circleIsGone = [&] { return !sky.Player().invulnerabilityCircle->IsActive(); };
  sky.Player().TriggerInvulnerability();
  sky.Frame();
  // With a shield of 3 seconds the circle stays visible for the first 1.9 and first goes out soon
  // after.
  EXPECT_FALSE(sky.WaitUntil(circleIsGone, 1.9f));
  EXPECT_TRUE(sky.WaitUntil(circleIsGone, 0.2f));
  // The missile arrives at a moment when the circle is hidden, which proves that protection does
  // not depend on what is drawn.
  sky.Put("Missile25");
  sky.Wait(0.15f);
  ASSERT_TRUE(Plane::instance);
  EXPECT_FALSE(circleIsGone());
}

TEST(PowerUps, NoneSticksWhenThePlaneIsHiddenOrExchanged) {
  EmptySky sky;
  sky.Fly("Hawk");
  // Taken from the Hawk before any boost, as the value it must come back to.
  const float cruise = PlaneController::instance->SpeedMultiplier;
  sky.Fly("Glider");
  sky.Player().SpeedBooster();
  // The exchange happens while the Glider's boost is running. Neither the added speed nor its
  // later removal may carry over to the Hawk.
  sky.Fly("Hawk");
  sky.Wait(kLongerThanAnyPowerUp);
  EXPECT_NEAR(PlaneController::instance->SpeedMultiplier, cruise, 1e-4f);

  sky.Player().DestroyMissilesInRadiusOfPlane();
  // Hiding interrupts the shockwave. Its flag still has to clear afterwards, or the plane would
  // stay invulnerable.
  sky.Player().Owner().Hide();
  sky.Player().Owner().Show();
  sky.Wait(kLongerThanAnyPowerUp);
  EXPECT_FALSE(sky.Player().isInvulnerable2);
}

TEST(Flares, TheFlarePlanesCountNeverLeaksIntoTheStock) {
  EmptySky sky(GameMode::career, {{"fcount", 2}, {"FlaresBought", "true"}});
  const auto restartWithFlarePlane = [&](bool flown) {
    sky.Tap("pause");
    sky.Tap("home");
    // Set between the two runs, since the next StartRun decides which flare count applies.
    SaveManager::Instance->state.flarePlaneSelected = flown;
    sky.StartRun();
    sky.Tap("flare");
  };
  restartWithFlarePlane(true);
  // The flare plane brings its own flares, of which 9 remain after one is fired, while the saved 2
  // stay. Without that plane the same tap takes the saved stock from 2 to 1.
  EXPECT_EQ(PlayerManager::instance->flaresCount, 9);
  EXPECT_EQ(Store::GetInt("fcount"), 2);
  restartWithFlarePlane(false);
  EXPECT_EQ(PlayerManager::instance->flaresCount, 1);
  EXPECT_EQ(Store::GetInt("fcount"), 1);
}

}  // namespace
}  // namespace zephrane
