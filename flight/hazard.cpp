/*
 * Runs the life of a chaser up to its one explosion or its fade. Subclasses call Steer and Thrust
 * and decide in Touch what a contact means. Explode and Suicide each set a flag first, so a
 * repeated call returns at once, and both take the hazard off the icon list.
 */
#include "flight/hazard.h"

#include "core/vibration.h"
#include "flight/camera_shake.h"
#include "flight/effects.h"
#include "flight/explosion_spawner.h"
#include "flight/plane_controller.h"
#include "flight/run_status.h"
#include "flight/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "platform/render/sprite.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr int kExplosionVibration = 100;
constexpr float kFadeSeconds = 1.5f;
constexpr float kFadingThrustDivisor = 1.5f;

}  // namespace

void Hazard::OnStart() {
  if (GivesUp()) Run(SuicideRoutine());
}

void Hazard::OnFrame() {
  // A won level ends the chase early; the call repeats in later frames without effect.
  if (GivesUp() && RunStatus::IsLevelWon()) Suicide();
  rigid->velocity = ClampLength(rigid->velocity, kTopSpeed);
}

void Hazard::Thrust() { rigid->AddForce(Owner().Forward() * SpeedMultiplier); }

std::optional<Vec3> Hazard::ToPlane() const {
  if (!PlaneController::instance) return {};
  return PlaneController::instance->Owner().Position() - Owner().Position();
}

void Hazard::Steer() {
  if (!follow || suicided) return;
  if (const auto way = ToPlane()) {
    // At 3 radians a second, a frame of 0.02 seconds allows a turn of about 3.4 degrees.
    Owner().SetRotation(TurnTowards(Owner().Rotation(), *way, Degrees(steeringPower * Clock::Delta())));
  }
}

void Hazard::OnContact(Object& other) {
  // Without this test, another contact after the explosion could award points and count the kill
  // again.
  if (!exploded) Touch(other);
}

void Hazard::OnContactStay(Object& other) {
  if (other.tag == Tag::kPlayer || other.tag == Tag::kShockwave) Explode();
}

void Hazard::Explode() {
  if (std::exchange(exploded, true)) return;
  Vibrate(kExplosionVibration);
  ExplosionSpawner::instance->SpawnExplosion(Owner().Position());
  CameraShake::OfMainCamera().DoShake();
  // The subclass's hook runs before the object is destroyed.
  AfterExplosion();
  DeleteItem();
}

void Hazard::DeleteItem() {
  RemoveFromlist();
  Owner().Destroy();
}

void Hazard::RemoveFromlist() {
  if (FollowIcons::instance) FollowIcons::instance->RemoveElement(ListedAs(), Owner());
}

Routine Hazard::SuicideRoutine() {
  co_await Seconds(suicideTime);
  Suicide();
}

void Hazard::Suicide() {
  if (std::exchange(suicided, true)) return;
  // Off the list first, so that no arrow points at a fading hazard.
  RemoveFromlist();
  if (col) col->SetEnabled(false);
  Run(SelfDestroyRoutine());
}

Routine Hazard::SelfDestroyRoutine() {
  // This is a plain function that returns the fade's routine, so the thrust drops as soon as it is
  // called: 20 becomes about 13.3.
  SpeedMultiplier /= kFadingThrustDivisor;
  return FadeAndDestroy(Owner(), kFadeSeconds);
}

}  // namespace zephrane
