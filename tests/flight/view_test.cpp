/*
 * Checks what the player sees around the plane: arrows to things off the screen, the sky and
 * fittings of each plane, and the camera. The tests change the plane, end its life or place
 * objects near it, let a frame or a step pass, and then read the scene through the singletons.
 * Several go through a second plane or a second shake, because what the first left behind would
 * show there.
 */
#include "flight/camera_follow.h"
#include "flight/camera_shake.h"
#include "flight/clouds_spawner.h"
#include "flight/follow_icons.h"
#include "flight/plane.h"
#include "flight/plane_properties.h"
#include "frontend/shop_item.h"
#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/box.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

TEST(Arrows, StandAtTheEdgeClearOfAnyNotchAndPointAtTheItem) {
  struct Row {
    int width, height;
    Vec3 offset;
    Vec2 spot, direction;
  };
  // Spots are in pixels with y up. The 450 wide screen puts the arrow 35 from the left edge and
  // the 828 wide one 40 from the right; on the tall one it stands 140 below the top but 55 above
  // the bottom, which leaves room for a notch.
  for (const Row& row : {Row{450, 800, {-20, 0, 0}, {35, 400}, {-1, 0}},
                         {828, 1792, {20, 0, 0}, {788, 896}, {1, 0}},
                         {1125, 2436, {0, 0, 20}, {562, 2296}, {0, 1}},
                         {1125, 2436, {0, 0, -20}, {562, 55}, {0, -1}}}) {
    SCOPED_TRACE(row.width);
    Rig::Options options;
    options.width = row.width;
    options.height = row.height;
    EmptySky sky(GameMode::career, {}, options);
    FollowIcons::instance->AssignLastPoint(sky.Put("coin", row.offset));
    sky.Frame();
    const Object& arrow = *FollowIcons::instance->pointIcon;
    const Box::Frame frame = Box::Of(arrow).ScreenFrame();
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_LT(Length(frame.origin - row.spot), 12);
    EXPECT_LT(Length(frame.yAxis / Length(frame.yAxis) - row.direction), 0.05f);
  }
}

TEST(Arrows, FollowTheFirstSevenHazardsOutOfSightDuringARunOnly) {
  EmptySky sky;
  FollowIcons& icons = *FollowIcons::instance;
  const auto shown = [&] { return std::ranges::count_if(icons.enemyPlaneIcon, &Object::IsActive); };
  // Eight hazards compete for seven icons. This one takes a place though it is in sight, which
  // leaves six arrows; once it is destroyed the eighth gets its place and seven show.
  Object& inSight = sky.Put("Missile25", {4, 0, 6});
  icons.AssignLastEnemyPlane(inSight);
  for (int i = 1; i <= 7; ++i)
    icons.AssignLastEnemyPlane(sky.Put("Missile25", kAside * static_cast<float>(i)));
  sky.Frame();
  EXPECT_EQ(shown(), 6);
  inSight.Destroy();
  sky.Step();
  EXPECT_EQ(shown(), 7);
  sky.CrashAt(1);
  sky.Frame();
  EXPECT_EQ(shown(), 0);
}

TEST(View, EachPlaneHasItsOwnSkyAndOnlyThreeHaveRotors) {
  EmptySky sky;
  std::vector<std::string> withRotors;
  for (const ShopItem* item : Scene::FindAll<ShopItem>()) {
    const std::string& name = item->Owner().name;
    sky.Fly(name);
    ASSERT_TRUE(CameraFollow::instance->layers.contains(name));
    for (const auto& [plane, layer] : CameraFollow::instance->layers)
      EXPECT_EQ(layer->IsActive(), plane == name);
    EXPECT_EQ(CameraFollow::instance->celebration->IsActive(), name == "USA Jet");
    // Looks through the rotors of all carriers and not just this plane's, so a set left running by
    // the plane before would add a further name to the list.
    for (const auto& [carrier, rotors] : PlaneProperties::instance->propellers) {
      if (rotors->IsActive()) withRotors.push_back(name);
    }
  }
  // The names were gathered in the order of the shop items, which the expected list does not
  // depend on.
  std::ranges::sort(withRotors);
  EXPECT_EQ(withRotors, (std::vector<std::string>{"Apache", "Quin Jet", "V-22 Osprey"}));
}

TEST(View, APlaneMovesOnlyItsOwnSetOfGunsAndKeepsItsFitOutAfterADeath) {
  EmptySky sky;
  sky.Fly("Hawk");
  sky.Fly("Raptor");
  sky.Fly("Trident");
  // Read after the third plane in a row, so the positions show what the whole sequence left
  // behind.
  EXPECT_EQ(sky.Player().firingPoint[0]->localPosition, Vec3(-1.25f, 0, 1));
  EXPECT_EQ(sky.Player().firePointSix[5]->localPosition, Vec3(1.7f, 0, 1));
  EXPECT_FALSE(PlaneProperties::instance->boosterFlame->IsActive());

  sky.Fly("Kawasaki C1");
  sky.CrashAt(1);
  sky.Tap("home");
  EXPECT_EQ(PlaneProperties::instance->planeSprite->picture.Name(), "kawasaki_c1");
  EXPECT_EQ(PlaneProperties::instance->trails[1]->localPosition, Vec3(1.25f, 0, 0.22f));
  EXPECT_TRUE(PlaneProperties::instance->boosterFlame->IsActive());
}

TEST(View, TheCameraAndTheCloudsFollowTheNextPlaneAfterADeath) {
  EmptySky sky;
  sky.CrashAt(1);
  sky.Tap("home");
  // Far from the start, so a camera or clouds still tied to the old plane would be plainly off.
  sky.Player().Owner().SetPosition({0, 0, 1200});
  sky.Step();
  const Vec3 plane = sky.Player().Owner().Position();
  EXPECT_LT(Distance(Scene::FindAll<CloudsSpawner>().front()->Owner().Position(), plane), 1);
  // The plane has to appear in the middle of the 450 by 800 screen.
  EXPECT_LT(Length(Vec2(Camera::main->WorldToScreen(plane)) - Vec2(225, 400)), 0.5f);
}

TEST(View, AShakeOnTopOfAShakeStillEndsLookingStraightDown) {
  Game game;
  const auto tilt = [] { return Distance(Camera::main->Owner().Forward(), -kUp); };
  // The second shake starts 0.05 s into the first, while the camera is tilted. Were that tilt
  // taken as the rest position, the camera would not come back to straight down.
  for (int shake = 0; shake < 2; ++shake) {
    CameraShake::OfMainCamera().DoShake();
    game.Wait(0.05f);
    EXPECT_GT(tilt(), 1e-4f);
  }
  game.Wait(0.2f);
  EXPECT_LT(tilt(), 1e-5f);
}

}  // namespace
}  // namespace zephrane
