/*
 * Steers a missile in each frame, pushes it in each physics step, and awards points by what it
 * touches before it explodes. The player and shockwaves are left to the base class.
 */
#include "flight/missile.h"

#include "flight/kill_points.h"
#include "flight/tags.h"
#include "platform/scene/object.h"

namespace zephrane {

void Missile::OnFrame() {
  Hazard::OnFrame();
  RotateMissile();
}

void Missile::Touch(Object& other) {
  constexpr int kCollisionPoints = 20;

  if (other.tag == Tag::kFlares) HitFlares = true;
  if (other.tag == Tag::kFlares || other.tag == Tag::kPlayerBullets) {
    AwardKillPoints(MissilePoints(SpeedMultiplier));
    Explode();
  } else if (other.tag == Tag::kMissile) {
    AwardKillPoints(kCollisionPoints);
    Explode();
  } else if (other.tag == Tag::kEnemyPlanes || other.tag == Tag::kEnemyBullets) {
    Explode();
  }
}

}  // namespace zephrane
