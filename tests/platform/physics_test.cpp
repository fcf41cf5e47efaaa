/*
 * Tests bodies and triggers by moving small boxes into one another. Feeler writes each contact
 * into the fixture's diary under its own object's name, so a test can check who was told, in which
 * order and how often. Steps uses frames of 0.02 seconds, so that each call moves the physics by
 * whole steps, while plain Frames run shorter ones.
 */
#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "platform/scene/template.h"
#include "tests/platform/bare_runtime.h"

namespace zephrane {
namespace {

struct Feeler : Component {
  explicit Feeler(std::vector<std::string>& diary) : diary(diary) {}
  void OnContact(Object& other) override {
    diary.push_back(Owner().name + " meets " + other.name);
    // Destroys its object in the middle of the contact, to show that the remaining calls of that
    // step still arrive.
    if (fragile) Owner().Destroy();
  }
  void OnContactStay(Object& other) override { diary.push_back(Owner().name + " on " + other.name); }
  std::vector<std::string>& diary;
  bool fragile = false;
};

class PhysicsTest : public BareRuntime {
 protected:
  Object& Add(const std::string& name, Vec3 position, Vec2 size = {1, 1}, float heading = 0) {
    const auto build = [&](Object& object) {
      object.name = name;
      object.Add<Body>();
      object.Add<Trigger>(size);
      object.Add<Feeler>(diary);
    };
    return Spawn(build, position, FromHeading(heading));
  }
  void Steps(int count) { Frames(count, 0.02f); }
};

TEST_F(PhysicsTest, BothSidesHearEntryThenStayEvenWhenOneIsDestroyedByIt) {
  const Handle<Object> plane = Add("plane", {});
  plane->Find<Feeler>()->fragile = true;
  // At 0.4 a step the missile goes from 1.5 to 1.1 and then 0.7. Boxes of width 1 overlap below a
  // distance of 1, so contact comes in the second step.
  Add("missile", {1.5f, 0, 0}).Find<Body>()->velocity = {-20, 0, 0};
  Steps(1);
  EXPECT_EQ(diary, Lines{});
  Steps(1);
  EXPECT_EQ(TakeDiary(),
            (Lines{"plane meets missile", "missile meets plane", "plane on missile", "missile on plane"}));
  EXPECT_FALSE(plane);
  Steps(1);
  EXPECT_EQ(diary, Lines{});
}

TEST_F(PhysicsTest, AContactGoesToTheTriggersOwnObjectAndEntersOnce) {
  Object& wave = Add("plane", {}).AddChild("wave");
  // This trigger reaches the missile 3 away, while the plane's own box does not, so any line with
  // "plane" would mean that the parent was told.
  wave.Add<Trigger>(3.f);
  wave.Add<Feeler>(diary);
  Add("missile", {0, 0, 3});
  Steps(2);
  EXPECT_THAT(diary, testing::Not(testing::Contains(testing::HasSubstr("plane"))));
  EXPECT_THAT(diary, testing::Contains("missile meets wave").Times(1));
  EXPECT_THAT(diary, testing::Contains("missile on wave").Times(2));
}

TEST_F(PhysicsTest, BoxesTurnWithTheirObjectAndSpareWhatTheyIgnore) {
  // Turned by 45 degrees, the beam runs along x = z and reaches 4 from its centre. That takes in
  // "ahead" at 2.83, but "beside" lies across it.
  Object& beam = Add("beam", {}, {0.2f, 8}, 45);
  Add("ahead", {2, 0, 2});
  Add("beside", {-2, 0, 2});
  Add("own bullet", {}).Find<Trigger>()->ignored = beam;
  Steps(1);
  EXPECT_EQ(diary, (Lines{"beam meets ahead", "ahead meets beam", "beam on ahead", "ahead on beam"}));
}

TEST_F(PhysicsTest, BodiesMoveEvenlyBetweenStepsTakeForcesAndMayBePlaced) {
  Object& plane = Add("plane", {});
  Body& body = *plane.Find<Body>();
  body.velocity = {0, 0, 6};
  Frames(2);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = plane.Position().z;
    Frames(1);
    // 6 a second is 0.1 a frame, though a physics step moves 0.12; without smoothing between
    // steps, frames would move by 0 or 0.12.
    EXPECT_NEAR(plane.Position().z - before, 0.1f, 1e-4) << frame;
  }

  plane.SetPosition({0, 0, -1500});
  body.AddForce({50, 0, 0});
  Steps(2);
  // Two steps add 0.24, just within the margin, so the jump itself must take effect at once and
  // not be smoothed.
  EXPECT_NEAR(plane.Position().z, -1500, 0.25f);
  // The force acts for one step only: 50 * 0.02 = 1, although two steps have run.
  EXPECT_FLOAT_EQ(body.velocity.x, 1);
}

}  // namespace
}  // namespace zephrane
