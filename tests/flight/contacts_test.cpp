/*
 * Drives collisions in an EmptySky: a test places named objects on the plane or far from it, lets
 * a short time pass, then reads what the contact did to handles, score, mission counters and GUI.
 * A Handle tests false once its object is destroyed, which is how a kill is seen. Score and kill
 * counters live in singletons, and the two Take helpers reset them as they read, so one sky can
 * serve several rows. Where a case ends the run, the loop builds a fresh EmptySky for it.
 */
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/score_handler.h"
#include "flight/follow_icons.h"
#include "flight/gunship.h"
#include "flight/hazard.h"
#include "flight/item_destroyer.h"
#include "flight/plane.h"
#include "flight/tags.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "platform/audio/audio.h"
#include "platform/physics/trigger.h"
#include "platform/render/bar.h"
#include "platform/render/emitter.h"
#include "platform/scene/object.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

// Enemy planes destroyed: in all, by flares, by the gun, by each other.
using Kills = std::array<int, 4>;

// Reads and zeroes the four counters, so the next call reports just what happened since. The order
// of the initialisers must match the order given for Kills.
Kills TakeKills() {
  MissionManager& run = *MissionManager::instance;
  return {std::exchange(run.enemyPlanesDestroyed, 0), std::exchange(run.enemyPlanesDestroyByFlares, 0),
          std::exchange(run.enemyPlanesDestroyByAmmo, 0),
          std::exchange(run.enemyplanesDestroyedByCollidingIntoEachOther, 0)};
}

int TakeScore() { return std::exchange(ScoreHandler::instance->score, 0); }

TEST(Contacts, HazardsScoreAndCountByWhatHitsThem) {
  struct Row {
    const char *hazard, *hitBy;
    // Points are the sum over the hits. Enemy3 takes four bullets at 30 each, so 120, yet counts
    // as one kill.
    int hits, points;
    Kills kills;
  };
  const Row rows[] = {
      {"Missile25", "Flare", 1, 5, {}},
      {"Missile34", "Flare", 1, 10, {}},
      {"Missile40", "Flare", 1, 15, {}},
      {"Missile32", "Flare", 1, 20, {}},
      {"Missile52", "Flare", 1, 25, {}},
      {"Missile25", "PlayerBullet", 1, 5, {}},
      {"Missile32", "PlayerBullet", 1, 20, {}},
      {"Missile25", "EnemyBullet", 1, 0, {}},
      {"Missile25", "Missile52", 1, 40, {}},
      {"Enemy3", "Missile52", 1, 10, {1, 0, 0, 0}},
      {"Enemy3", "Enemy2", 1, 40, {2, 0, 0, 2}},
      {"Enemy1", "Flare", 1, 10, {1, 1, 0, 0}},
      {"Helicopter", "Flare", 1, 15, {1, 1, 0, 0}},
      {"Enemy2", "Flare", 1, 20, {1, 1, 0, 0}},
      {"Enemy3", "Flare", 1, 25, {1, 1, 0, 0}},
      {"Enemy1", "PlayerBullet", 1, 15, {1, 0, 1, 0}},
      {"Helicopter", "PlayerBullet", 1, 20, {1, 0, 1, 0}},
      {"Enemy2", "PlayerBullet", 2, 2 * 25, {1, 0, 1, 0}},
      {"Enemy3", "PlayerBullet", 4, 4 * 30, {1, 0, 1, 0}},
      {"Enemy1", "EnemyBullet", 1, 0, {1, 0, 0, 0}},
      {"Enemy3", "EnemyBullet", 4, 0, {1, 0, 0, 0}},
  };
  EmptySky sky;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.hazard) + " hit by " + row.hitBy);
    // At kAside the plane itself takes no part in the contact.
    const Handle<Object> hazard = sky.Put(row.hazard, kAside);
    for (int hit = 0; hit < row.hits; ++hit) {
      // The hazard has to outlast each hit before the last, so a row with too high a hit count
      // fails here and not on a dead handle.
      ASSERT_TRUE(hazard);
      // Put without an offset places the object on the plane. It is moved to where the hazard is
      // now before time runs again, so it meets the hazard and not the plane.
      sky.Put(row.hitBy).SetPosition(hazard->Position());
      sky.Step();
    }
    EXPECT_FALSE(hazard);
    EXPECT_EQ(TakeScore(), row.points);
    EXPECT_EQ(TakeKills(), row.kills);
    // Whatever the row left over, such as a missile that outlived its target, must not touch the
    // next hazard.
    ItemDestroyer::instance->ClearAllItems();
    sky.Step();
  }
}

TEST(Contacts, AShieldedPlaneRamsForPoints) {
  struct Row {
    const char* hazard;
    int points, kills;
  };
  const Row rows[] = {{"Missile25", 5, 0},  {"Missile34", 10, 0}, {"Missile40", 15, 0},  {"Missile32", 20, 0},
                      {"Missile52", 25, 0}, {"Enemy1", 10, 1},    {"Helicopter", 15, 1}, {"Enemy2", 20, 1},
                      {"Enemy3", 25, 1},    {"EnemyBullet", 0, 0}};
  EmptySky sky;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hazard);
    // Renewed for each row, so no row depends on how long one shield lasts.
    sky.Player().TriggerInvulnerability();
    const Handle<Object> hazard = sky.Put(row.hazard);
    sky.Step();
    EXPECT_FALSE(hazard);
    ASSERT_TRUE(Plane::instance);
    EXPECT_EQ(sky.Player().planeCurrentLife, 20);
    EXPECT_EQ(TakeScore(), row.points);
    // Ramming raises the total alone. The counters for flares, gun and mutual collisions stay at
    // zero.
    EXPECT_EQ(TakeKills(), (Kills{row.kills}));
  }
}

// The hazards stand on opposite sides at exactly the radius of the shockwave's trigger, so the
// test covers its edge and not just its middle. Kills by shockwave leave both the score and the
// mission counters untouched.
TEST(Contacts, TheShockwaveDestroysAtADistanceForNothing) {
  EmptySky sky;
  sky.Player().DestroyMissilesInRadiusOfPlane();
  const Vec3 rim = kRight * sky.Player().biginvulnerabilityCircle->Find<Trigger>()->radius;
  const Handle<Object> missile = sky.Put("Missile25", rim), enemy = sky.Put("Enemy3", -rim);
  sky.Wait(0.1f);
  EXPECT_FALSE(missile || enemy);
  EXPECT_EQ(sky.Score(), 0);
  EXPECT_EQ(TakeKills(), Kills{});
}

TEST(Contacts, AnUnshieldedPlaneExplodesOnceAndNothingScoresAfterThat) {
  for (const char* hazard : {"Missile25", "Enemy1", "Opponent"}) {
    SCOPED_TRACE(hazard);
    EmptySky sky;
    // One hazard ahead and one behind reach the plane in the same step. The single 200 vibration
    // shows that the second contact does not explode it again.
    sky.Put(hazard, {0, 0, 0.8f});
    sky.Put(hazard, {0, 0, -0.55f});
    // Both are placed before the crash because Put measures from the plane, which is gone
    // afterwards. They wait on opposite sides so that they do not meet early.
    Object& late = sky.Put("Enemy1", kAside);
    Object& flare = sky.Put("Flare", -kAside);
    sky.Step();
    EXPECT_FALSE(Plane::instance);
    EXPECT_EQ(std::ranges::count(sky.Log().vibrations, 200), 1);

    const Handle<Object> decoyed = late;
    // The flare still destroys the enemy once the plane is gone, but neither points nor kills are
    // credited.
    flare.SetPosition(late.Position());
    sky.Step();
    EXPECT_FALSE(decoyed);
    EXPECT_EQ(sky.Score(), 0);
    EXPECT_EQ(TakeKills(), Kills{});
    EXPECT_TRUE(sky.WaitUntil([&] { return sky.Shows("gameOverGUI"); }, 1.1f));
  }
}

// Both bullets overlap the hazard in the same step. Enemy1 must pay 15 and not 30, count one kill
// and make one explosion sound, so the second contact has to find the hazard already spent.
TEST(Contacts, TwoBulletsInOneStepAreOneKill) {
  EmptySky sky;
  for (const auto& [hazard, points, kills] : {std::tuple{"Enemy1", 15, 1}, {"Missile25", 5, 0}}) {
    const int explosions = Audio::TimesPlayed("explosion");
    for (const char* thing : {hazard, "PlayerBullet", "PlayerBullet"}) sky.Put(thing, kAside);
    sky.Step();
    EXPECT_EQ(TakeScore(), points);
    EXPECT_EQ(TakeKills(), (Kills{kills, 0, kills}));
    EXPECT_EQ(Audio::TimesPlayed("explosion"), explosions + 1);
  }
}

TEST(Contacts, ADecoyedOrFadingMissileIsHarmless) {
  EmptySky sky;
  // A missile that has taken a flare no longer harms the plane, even when it lies right on top of
  // it.
  sky.Put("Missile25").Find<Hazard>()->HitFlares = true;
  sky.Step();
  const Handle<Object> fading = sky.Put("Missile25");
  fading->Find<Hazard>()->Suicide();
  // The fade takes between 1.4 and 1.6 seconds. During that time the missile still exists and
  // overlaps the plane, but does nothing to it.
  sky.Wait(1.4f);
  EXPECT_TRUE(Plane::instance && fading);
  sky.Wait(0.2f);
  EXPECT_FALSE(fading);
  EXPECT_EQ(sky.Score(), 0);
}

TEST(Contacts, BulletsWearThePlaneDownButDestroyItOnlyInCareerAndTournament) {
  for (const auto& [mode, deadly] :
       {std::pair{GameMode::career, true}, {GameMode::tournament, true}, {GameMode::survival, false}}) {
    EmptySky sky(mode);
    ScoreHandler::instance->score = 100;
    // The first 19 bullets never destroy the plane in any mode. The twentieth does so in career
    // and tournament, while in survival the plane flies on.
    for (int hit = 1; hit <= 20; ++hit) {
      ASSERT_TRUE(Plane::instance) << hit;
      sky.Put("EnemyBullet");
      sky.Step();
    }
    EXPECT_EQ(!Plane::instance, deadly);
    // Twenty hits cost 2 points nineteen times, so 100 becomes 62 in all three modes.
    EXPECT_EQ(sky.Score(), 100 - 19 * 2);
    // The tournament score starts at zero and stays there, so penalties do not push it below.
    EXPECT_EQ(GUIManager::instance->inGameGUI->tscore, 0);
  }
}

TEST(Contacts, TheFourthHitCallsForALifeWhichRestoresThePlane) {
  EmptySky sky;
  auto& lives = FollowIcons::instance->SpawnedLife;
  // Drops the bullets on the plane together, then waits well past the one second offset that
  // EmptySky gives the spawners, so a life that was called for has time to appear.
  const auto hit = [&](int times) {
    for (int i = 0; i < times; ++i) sky.Put("EnemyBullet");
    sky.Wait(3);
  };
  hit(3);
  EXPECT_TRUE(lives.empty());
  // Three hits call for nothing. The fourth and fifth leave two lives waiting, and the sixth adds
  // no third.
  hit(2);
  ASSERT_EQ(lives.size(), 2u);
  hit(1);
  ASSERT_EQ(lives.size(), 2u);

  sky.Put("life");
  sky.Step();
  EXPECT_EQ(sky.Player().planeCurrentLife, 20);
  EXPECT_EQ(sky.Player().emissionRate, 0);
  // Count looks through the scene, so neither the life just taken nor those called for earlier may
  // remain.
  EXPECT_EQ(sky.Count(Tag::kLife), 0);
}

TEST(Contacts, ATournamentKeepsItsOwnScoreAndNoCareerCounters) {
  EmptySky sky(GameMode::tournament);
  sky.Put("Enemy2", kAside);
  sky.Put("Flare", kAside);
  sky.Put("coin");
  sky.Step();
  // Enemy2 destroyed by a flare pays 20 and the coin 10, which makes 30. The bullet below then
  // takes 2 off.
  EXPECT_EQ(GUIManager::instance->inGameGUI->tscore, 30);
  EXPECT_EQ(sky.Score(), 30);
  EXPECT_FALSE(sky.ShowsText("+20"));
  EXPECT_EQ(TakeKills(), Kills{});
  EXPECT_EQ(MissionManager::instance->coinPointsCollected, 0);

  sky.Put("EnemyBullet");
  sky.Step();
  EXPECT_EQ(GUIManager::instance->inGameGUI->tscore, 28);
  EXPECT_FALSE(sky.ShowsText("-2"));
}

TEST(Contacts, AnArmouredEnemyShowsItsDamageInItsBarAndItsSmoke) {
  struct Row {
    float fill, smoke;
    bool red, green;  // both make yellow
  };
  EmptySky sky;
  // Twice kAside keeps the enemy clear of the plane for the several seconds this test takes. The
  // reference stays valid because three bullets do not destroy an Enemy3, which needs four.
  const Gunship& enemy = *sky.Put("Enemy3", kAside * 2.f).Find<Gunship>();
  // Each bullet takes a quarter off the bar and adds 2 to the smoke rate. The colour goes from
  // green through yellow to red.
  for (const Row& row : {Row{0.75f, 4, false, true}, {0.5f, 6, true, true}, {0.25f, 8, true, false}}) {
    sky.Put("PlayerBullet").SetPosition(enemy.Owner().Position());
    sky.Wait(1.5f);
    const Bar& bar = *enemy.HealthBarFiller;
    EXPECT_TRUE(bar.IsActive() && enemy.smokeParticles[1]->IsActive());
    EXPECT_NEAR(bar.fill, row.fill, 0.01f);
    EXPECT_EQ(std::pair(bar.color.r > 0, bar.color.g > 0), std::pair(row.red, row.green));
    EXPECT_EQ(enemy.smokeParticles[1]->rate, row.smoke);
  }
  // The bar was still up 1.5 seconds after the last hit. By 2.1 seconds it has to be hidden.
  sky.Wait(0.6f);
  EXPECT_FALSE(enemy.HealthBar->IsActive());
}

TEST(Contacts, APlaneThatOutlivesItsRunTakesNoHarmAndNoPenalty) {
  EmptySky sky;
  ScoreHandler::instance->score = 100;
  // The state is set by hand while the plane still flies. After that neither a bullet nor a
  // missile may hurt it, and the 100 points stay.
  GameManager::instance->gameState = GameState::gameover;
  for (const char* thing : {"EnemyBullet", "Missile25"}) {
    sky.Put(thing);
    sky.Step();
  }
  EXPECT_TRUE(Plane::instance);
  EXPECT_EQ(sky.Score(), 100);
}

// Once gameWin is set, the enemy has to leave on its own within 1.6 seconds, and the bullet on the
// plane costs no life.
TEST(Contacts, AWonLevelSendsTheHazardsAway) {
  EmptySky sky;
  const Handle<Object> enemy = sky.Put("Enemy1", kAside);
  GUIManager::instance->inGameGUIC->gameWin = true;
  sky.Put("EnemyBullet");
  sky.Wait(1.6f);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(sky.Player().planeCurrentLife, 20);
}

TEST(Opponent, TakesTwentyBulletsAndEndsTheRun) {
  EmptySky sky(GameMode::single);
  const Handle<Object> opponent = sky.Put("Opponent", kAside);
  // EmptySky does not fix the speed of what it places, so the test sets one itself.
  opponent->Find<Hazard>()->SpeedMultiplier = 22;
  for (int hit = 0; hit < 20; ++hit) {
    ASSERT_TRUE(opponent) << hit;
    // The opponent keeps moving, so each bullet goes to where it is at that moment. Every hit pays
    // 30, the last one included.
    sky.Put("PlayerBullet").SetPosition(opponent->Position());
    sky.Step();
  }
  EXPECT_FALSE(opponent);
  EXPECT_EQ(sky.Score(), 20 * 30);
  EXPECT_TRUE(sky.ShowsText("+30"));
  EXPECT_TRUE(sky.WaitUntil([&] { return sky.Shows("gameOverGUI"); }, 1.1f));
}

// The opponent starts 2.5 ahead and faces the plane. Whether flare, twin, shockwave or shield
// destroys it, the plane survives and the game over screen still comes.
TEST(Opponent, EndsTheRunWhateverDestroysIt) {
  const std::pair<const char*, std::function<void(EmptySky&)>> ends[] = {
      {"flare",
       [](EmptySky& sky) {
         sky.Put("Flare", {0, 0, 2.5f});
       }},
      {"its twin",
       [](EmptySky& sky) {
         sky.Put("Opponent", {0, 0, 2.5f});
       }},
      {"shockwave", [](EmptySky& sky) { sky.Player().DestroyMissilesInRadiusOfPlane(); }},
      {"shield", [](EmptySky& sky) { sky.Player().TriggerInvulnerability(); }},
  };
  for (const auto& [name, arrange] : ends) {
    EmptySky sky(GameMode::single);
    sky.Put("Opponent", {0, 0, 2.5f}, 180);
    arrange(sky);
    EXPECT_TRUE(sky.WaitUntil([&] { return sky.Shows("gameOverGUI"); }, 1.5f)) << name;
    EXPECT_TRUE(Plane::instance) << name;
    EXPECT_EQ(sky.Count(Tag::kOpponent), 0) << name;
  }
}

TEST(Opponent, APlaneThatOutlivedItIsContinuedAsGoodAsNew) {
  EmptySky sky(GameMode::survival, {{"SPECIALPOINTS", 5000}});
  sky.Wait(17);
  // In survival bullets do not destroy the plane, so 21 of them wear it right down and leave it
  // flying. The flare then destroys the opponent, which ends the run with the damaged plane still
  // there to be continued.
  for (int hit = 0; hit < 21; ++hit) sky.Put("EnemyBullet");
  sky.Put("Opponent", kAside);
  sky.Put("Flare", kAside);
  sky.Wait(1.5f);
  BuyContinue(sky);
  EXPECT_EQ(sky.Player().planeCurrentLife, 20);
  EXPECT_FALSE(sky.Player().HealthBar->IsActive());
}

}  // namespace
}  // namespace zephrane
