/*
 * Adds guns and a health bar to the chase. The timer set by ArmGuns calls StartFiring, which
 * checks the distance and leaves the pace to TryVolley; subclasses with other weapons can call
 * TryVolley themselves. Flinch shows a hit that is survived.
 */
#include "flight/gunship.h"

#include "flight/camera_shake.h"
#include "flight/explosion_spawner.h"
#include "flight/guns.h"
#include "platform/base/chance.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kAimPeriod = 0.5f;
constexpr int kShortestRange = 6, kLongestRange = 9;

}  // namespace

void Gunship::OnFrame() {
  Hazard::OnFrame();
  RotateEnemyPlane();
  UpdateHealthBar();
}

void Gunship::ArmGuns() {
  Repeat(bulletFireRate, kAimPeriod, [this] { StartFiring(); });
}

void Gunship::StartFiring() {
  const int range = Chance::Rules().Int(kShortestRange, kLongestRange + 1);
  // A plane 7.5 away is fired on when the draw is 8 or 9, but not at 6 or 7.
  if (IsPlaneWithin(static_cast<float>(range))) TryVolley(bullet.front());
}

bool Gunship::IsPlaneWithin(float range) const {
  // Without a plane there is no distance, and nothing is in range.
  const auto way = ToPlane();
  return way && Length(*way) < range;
}

bool Gunship::TryVolley(const Template& shot) {
  if (Clock::Now() <= nextFire) return false;
  nextFire = Clock::Now() + bulletFireRate;
  FireVolley(firingPoint, fireMuzzlePoint, shot, muzzleEffect);
  return true;
}

void Gunship::Flinch(Object& shot, float shake, float share) {
  CameraShake::OfMainCamera().DoShake(shake);
  ExplosionSpawner::instance->SpawnBulletHitEffect(Owner().Position());
  shot.Destroy();
  // The earlier routine is stopped so that two of them don't drive the same bar.
  coDecreaseHealth.Stop();
  coDecreaseHealth = Run(DecreaseHealth(share));
}

}  // namespace zephrane
