/*
 * Flies the plane through EmptySky and compares its heading with what steeringPower allows in the
 * time that passed. A test puts numbered fingers on the controls, lets frames or seconds go by and
 * then reads the heading, the bullets or the plane itself. The expected angles rely on 60 frames a
 * second, and a finger stays down until its Up.
 */
#include "flight/steering.h"
#include "flight/hazard.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/red_controller.h"
#include "flight/tags.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/box.h"
#include "platform/ui/interface.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

// Ends one plane's life and comes back by way of the menu, one step into the next run, so that
// checks meet a new plane.
void CrashAndFlyAgain(EmptySky& sky) {
  sky.CrashAt(1);
  sky.Tap("home");
  sky.StartRun();
  sky.Step();
}

// A finger that trembles at that spot of the stick, in pixels from its middle with y down.
void PushStick(EmptySky& sky, Vec2 offset, int frames) {
  const Vec2 middle = sky.FindControl("joystick").value().rect.Center();
  for (int frame = 0; frame < frames; ++frame) {
    // A still finger turns nothing, so the touch has to move in each frame: {200, 0} switches
    // between 204 and 200 pixels, which changes the distance but not the direction.
    sky.Move(1, middle + offset * (frame % 2 ? 1.f : 1.02f));
    sky.Frame();
  }
}

TEST(Steering, TheJoystickTurnsTowardItsHeadingWhileTheGunFiresAlsoAfterADeath) {
  EmptySky sky;
  EXPECT_FALSE(sky.CanTap("left"));
  for (int life = 0; life < 2; ++life) {
    sky.Hold(1, "joystick");
    sky.Hold(2, "fire");
    PushStick(sky, {200, 0}, 15);
    // 15 frames are a quarter of a second, so the plane turns by a quarter of steeringPower.
    EXPECT_NEAR(sky.Heading(), PlaneController::instance->steeringPower / 4, 3);
    EXPECT_GT(sky.Count(Tag::kPlayerBullets), 0);

    const float heading = sky.Heading();
    sky.Wait(0.2f);
    EXPECT_FLOAT_EQ(sky.Heading(), heading) << "a still finger turns nothing";

    PushStick(sky, {-40, -40}, 60);
    EXPECT_NEAR(sky.Heading(), -45, 1);
    sky.Up(1);
    sky.Up(2);
    CrashAndFlyAgain(sky);
  }
}

TEST(Steering, TheButtonsTurnToTheirSideWhileTheGunFiresAlsoAfterADeath) {
  EmptySky sky(GameMode::career, {{"controllerIndex", 1}});
  EXPECT_FALSE(sky.CanTap("joystick"));
  for (const auto& [button, side] : {std::pair{"left", -1}, {"right", 1}}) {
    // The rate is 0.8 of steeringPower, counted for 25 of the 30 frames held.
    const float turnInHalfASecond = PlaneController::instance->steeringPower * 0.8f * 25 / 60;
    sky.Hold(1, button);
    sky.Hold(2, "fire");
    sky.Wait(0.5f);
    EXPECT_NEAR(sky.Heading(), side * turnInHalfASecond, 4);
    EXPECT_GT(sky.Count(Tag::kPlayerBullets), 0);

    // Still held as the panel goes: the next plane must fly straight.
    sky.Up(2);
    CrashAndFlyAgain(sky);
    sky.Wait(0.3f);
    EXPECT_EQ(sky.Heading(), 0);
    sky.Up(1);
  }
}

TEST(Steering, AnUnknownSchemeInTheStoreGivesTheJoystick) {
  EmptySky sky(GameMode::career, {{"controllerIndex", 7}});
  EXPECT_TRUE(sky.CanTap("joystick"));
}

TEST(Steering, ThePadTurnsByAFixedStepInEachFrameItIsHeld) {
  EmptySky sky;
  AddBox(Interface::AddLayer("Pad", 10), "pad", Sized(100, 100)).Add<Controller22>().rotateSensitivity =
      -0.5f;
  sky.Frame();
  sky.Hold(1, "pad");
  sky.Wait(0.5f);
  sky.Up(1);
  sky.Wait(0.5f);
  // The 30 held frames add 0.02 each instead of a sixtieth, and the half second after the release
  // must add nothing.
  EXPECT_NEAR(sky.Heading(), 30 * PlaneController::instance->steeringPower * -0.5f * 0.02f * 0.8f, 0.1f);
}

TEST(Steering, TheKnobFollowsThePointerToItsRimAndLetsGoBeyondItsReach) {
  EmptySky sky;
  Object& viewpoint = Scene::AddObject("Viewpoint");
  viewpoint.localPosition = {0, 0, -10};
  auto& camera = viewpoint.Add<Camera>();
  camera.viewHeight = 20;  // 40 pixels a unit
  Object& container = Scene::AddObject("Container");
  container.Add<RedControllerContainer>().camera = &camera;
  Object& knob = container.AddChild("Knob");
  knob.Add<RedController>();

  // Measured from (225, 400), 40 pixels right are 1 unit; 120 up are 3 units, but the knob stops
  // at 1.7; 200 left are 5 units, and the knob stays at rest.
  const std::pair<Vec2, Vec3> rows[] = {
      {{265, 400}, {1, 0, 0}}, {{225, 280}, {0, 1.7f, 0}}, {{25, 400}, {0, 0, 0}}};
  for (const auto& [finger, spot] : rows) {
    sky.Down(1, finger);
    sky.Step();
    EXPECT_LT(Distance(knob.Position(), spot), 0.05f) << finger.x;
    sky.Up(1);
    sky.Step();
    EXPECT_LT(Length(knob.Position()), 0.05f);
  }
}

TEST(Steering, AMissileHuntsDownAStraightFlierAndOtherwiseGivesUpInTime) {
  EmptySky sky;
  // The handle turns false once the missile is gone, which shows it alive at suicideTime and gone
  // at most 1.7 s later.
  const Handle<Object> distant = sky.Put("Missile25", kAside * 10.f);
  const float seconds = distant->Find<Hazard>()->suicideTime;
  sky.Wait(seconds);
  EXPECT_TRUE(distant);
  sky.Wait(1.7f);
  EXPECT_FALSE(distant);

  sky.Put("Missile25", {15, 0, 0});
  EXPECT_TRUE(sky.WaitUntil([] { return !Plane::instance; }, seconds));
}

TEST(Steering, BehindTheMenuThePlaneFliesStraightAndWraps) {
  Game game;
  Object& plane = Plane::instance->Owner();
  plane.SetRotation(FromHeading(70));
  // One unit short of 1500, so the plane crosses the edge within the second and reappears at
  // -1500.
  plane.SetPosition({5, 0, 1499});
  game.Wait(1);
  EXPECT_EQ(HeadingOf(plane.Rotation()), 0);
  EXPECT_LT(Distance(plane.Position(), {0, 0, -1500}), PlaneController::instance->SpeedMultiplier);
  EXPECT_FALSE(game.CanTap("joystick") || game.CanTap("left"));
}

}  // namespace
}  // namespace zephrane
