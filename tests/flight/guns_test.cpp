/*
 * Fires the plane's and the enemies' guns in an EmptySky and checks what becomes of the bullets,
 * the magazine and the shooter. Shots come from the space key, from a finger held on the fire
 * control, from the shooter plane's own timer or from gunships placed with PutArmed. The results
 * are read as objects counted by tag and as bulletCount, which goes down as the player fires.
 */
#include "core/save_manager.h"
#include "flight/enemy_plane.h"
#include "flight/item_destroyer.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/player_firing.h"
#include "flight/projectiles.h"
#include "flight/tags.h"
#include "frontend/shop_item.h"
#include "frontend/shop_item_properties.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

int GunsOf(const std::string& plane) {
  const std::map<std::string, int> many = {{"Trident", 3}, {"Nanchang", 4}, {"Warrior", 4},  {"Stealth", 4},
                                           {"Falcon", 4},  {"Quin Jet", 4}, {"Red Bird", 4}, {"Mustang", 4},
                                           {"Raptor", 6},  {"Wipeout", 6}};
  // Planes that are not listed have two guns.
  return many.contains(plane) ? many.at(plane) : 2;
}

TEST(Guns, NoPlaneHitsItselfAndNothingSlipsBetweenItsBullets) {
  EmptySky sky(GameMode::survival);
  const auto catalogue = Scene::FindAll<ShopItem>();
  // Keeps the loop from passing on an empty or shortened catalogue.
  ASSERT_EQ(catalogue.size(), 22u);
  for (const ShopItem* item : catalogue) {
    const std::string name = item->Owner().name;
    SCOPED_TRACE(name);
    sky.Fly(name);
    sky.PressKey(Key::space);
    sky.Wait(0.3f);
    // One volley is in the air and none of it has vanished, so no bullet has hit the plane that
    // fired it. By 0.8 seconds the bullets have removed themselves.
    EXPECT_EQ(sky.Count(Tag::kPlayerBullets), GunsOf(name));
    sky.Wait(0.5f);
    EXPECT_EQ(sky.Count(Tag::kPlayerBullets), 0);

    // The narrowest and fastest target, head on, met at different moments of a step.
    for (const Vec3& offset : {Vec3(0, 0, 8), Vec3(0.2f, 0, 8.23f), Vec3(-0.4f, 0, 8.46f)}) {
      const Handle<Object> missile = sky.Put("Missile52", offset, 180);
      sky.PressKey(Key::space);
      sky.Wait(0.4f);
      ASSERT_FALSE(missile) << offset.x;
      // Bullets that missed must not be left to hit the next missile.
      ItemDestroyer::instance->ClearAllItems();
    }
  }
}

TEST(Guns, NoEnemyIsHitByWhatItFires) {
  for (const auto& [name, shot] : {std::pair{"Enemy1", Tag::kEnemyBullets},
                                   {"Enemy2", Tag::kEnemyBullets},
                                   {"Enemy3", Tag::kEnemyBullets},
                                   {"Helicopter", Tag::kMissile}}) {
    EmptySky sky;
    // PutArmed keeps the firing points, which Put would clear. The enemy starts 2.5 behind the
    // plane.
    const Handle<EnemyPlane> enemy = sky.PutArmed(name, {0, 0, -2.5f}).Find<EnemyPlane>();
    ASSERT_TRUE(sky.WaitUntil([&sky, tag = shot] { return sky.Count(tag) > 0; }, 3)) << name;
    // Gives the fresh shot time to touch its shooter, whose life must still be full.
    sky.Wait(0.1f);
    ASSERT_TRUE(enemy) << name;
    EXPECT_EQ(enemy->enemyPlaneCurrentLife, enemy->enemyPlaneLife) << name;
    // The helicopter, which fires missiles, is the one that does not follow.
    EXPECT_EQ(enemy->follow, shot != Tag::kMissile) << name;
  }
}

TEST(Guns, TheRateFollowsThePlaneInUse) {
  EmptySky sky;
  const auto volleysInThreeSeconds = [&](const char* plane) {
    sky.Fly(plane);
    const int before = PlayerFiring::instance->bulletCount;
    sky.Hold(1, "fire");
    sky.Wait(3);
    sky.Up(1);
    // The counter falls as the gun fires, so the earlier value comes first.
    return before - PlayerFiring::instance->bulletCount;
  };
  for (ShopItem* item : Scene::FindAll<ShopItem>()) {
    // Has to be set before the plane is put in use, because the rate is taken from its stats.
    if (item->Name() == "Wipeout") item->Properties().fireRate = 1;
  }
  // The numbers fit a pause of a tenth of fireRate in seconds: at 1 that is 0.1, which gives 30
  // volleys in 3 seconds, and at 2 it is 0.2, which gives 15.
  EXPECT_NEAR(volleysInThreeSeconds("Glider"), 15, 1);
  EXPECT_NEAR(volleysInThreeSeconds("Wipeout"), 30, 1);
}

TEST(Guns, AnEmptyMagazineReloadsAndAPauseHoldsEverything) {
  EmptySky sky(GameMode::survival, {{"acount", 10.f}});
  const PlayerFiring& gun = *PlayerFiring::instance;
  const auto pauseAndPressSpace = [&] {
    sky.Tap("pause");
    sky.PressKey(Key::space);
    sky.Wait(20);
    EXPECT_EQ(sky.Count(Tag::kPlayerBullets), 0);
    sky.Tap("resume");
  };
  pauseAndPressSpace();

  sky.Hold(1, "fire");
  // A hundred volleys at 0.2 seconds take about 20 seconds, so 25 is enough.
  ASSERT_TRUE(sky.WaitUntil([&] { return gun.bulletCount == 0; }, 25));
  sky.Up(1);
  sky.Wait(1.5f);
  EXPECT_TRUE(sky.ShowsText("08"));
  pauseAndPressSpace();
  // The 20 paused seconds do not count towards the reload. After roughly 1.5 + 7.2 = 8.7 seconds
  // of play the magazine is still empty, and half a second later it is full.
  sky.Wait(7.2f);
  EXPECT_EQ(gun.bulletCount, 0);
  sky.Wait(0.5f);
  EXPECT_EQ(gun.bulletCount, 100);
}

TEST(Guns, TheShooterPlaneFiresOnceASecondWithoutAFireButton) {
  // Level 2 replaces the 30 that EmptySky would fill in, so there is no fire button.
  EmptySky sky(GameMode::career, {{"PlayerLevel", 2}});
  SaveManager::Instance->state.shooterPlaneSelected = true;
  for (int second = 0; second < 3; ++second) {
    sky.Wait(0.4f);
    // By now the previous volley is gone, so two bullets mean exactly one volley in this second.
    EXPECT_EQ(sky.Count(Tag::kPlayerBullets), 2);
    sky.Wait(0.6f);
  }
  EXPECT_FALSE(sky.CanTap("fire"));
}

TEST(Guns, BulletsAndEffectsRemoveThemselves) {
  EmptySky sky(GameMode::survival);
  // Components are counted besides the root objects, so an effect left on a child or on the plane
  // is noticed too.
  const auto objects = [] { return Scene::Roots().size() + Scene::FindAll<Component>().size(); };
  const auto before = objects();
  sky.Hold(1, "fire");
  for (const char* hazard : {"Enemy3", "Missile25", "Enemy2"}) {
    sky.Put(hazard, {0, 0, 14}, 180);
    sky.Wait(2);
  }
  sky.Up(1);
  sky.Wait(3);
  EXPECT_EQ(objects(), before);
}

TEST(Guns, ATailGunsBulletFliesBackward) {
  EmptySky sky;
  const Template tailShot = [](Object& shot) {
    shot.Add<Body>();
    shot.Add<BulletSpeedAndDirection>(10.f);
  };
  // Heading 90 points along positive x. At speed 10 the shot has to be near -10 after one second.
  const Object& shot = Spawn(tailShot, {}, FromHeading(90));
  sky.Wait(1);
  EXPECT_LT(Distance(shot.Position(), {-10, 0, 0}), 0.5f);
}

}  // namespace
}  // namespace zephrane
