/*
 * Sets up an enemy craft by the name of its picture and settles what each contact does to it.
 * OnStart picks its life and either the launcher or the guns. Touch sorts contacts by tag and
 * awards points; bullets go on to TakeBullet, the rest to GoDown, which counts the kill before it
 * calls Explode.
 */
#include "flight/enemy_plane.h"

#include "flight/camera_shake.h"
#include "flight/kill_points.h"
#include "flight/missile.h"
#include "flight/run_status.h"
#include "flight/tags.h"
#include "missions/mission_manager.h"
#include "platform/base/chance.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr int kMissileHitPoints = 10, kCollisionPoints = 20;
constexpr float kFirstLaunch = 0.1f, kLaunchPeriod = 3, kLaunchRange = 12;

// Every other picture, the helicopter's too, gives a life of 1.
int LivesOf(const std::string& kind) { return kind == "Enemy3" ? 4 : kind == "Enemy2" ? 2 : 1; }

}  // namespace

void EnemyPlane::OnStart() {
  Gunship::OnStart();
  const std::string& kind = sprite->picture.Name();
  enemyPlaneCurrentLife = enemyPlaneLife = LivesOf(kind);
  if (kind == "Helicopter") {
    Repeat(kFirstLaunch, kLaunchPeriod, [this] { FireMissile(); });
  } else {
    ArmGuns();
  }
}

// Once its missile is on the way, the helicopter leaves the chase to it.
void EnemyPlane::FireMissile() {
  // The range is tested first, because a successful TryVolley uses up the waiting time for the
  // next volley.
  if (!IsPlaneWithin(kLaunchRange) || !TryVolley(Chance::Rules().Pick(bullet))) return;
  CameraShake::OfMainCamera().DoShake(CameraShake::kLight);
  // This only ends the steering. Thrust goes on, so the helicopter flies straight ahead and can
  // still launch when in range.
  if (Missile::instance && Missile::instance->Owner().IsActive()) follow = false;
}

void EnemyPlane::Touch(Object& other) {
  if (other.tag == Tag::kFlares) {
    HitFlares = true;
    AwardKillPoints(EnemyPlanePoints(SpeedMultiplier));
    GoDown(&MissionManager::enemyPlanesDestroyByFlares);
  } else if (other.tag == Tag::kMissile) {
    AwardKillPoints(kMissileHitPoints);
    GoDown();
  } else if (other.tag == Tag::kEnemyPlanes) {
    AwardKillPoints(kCollisionPoints);
    GoDown(&MissionManager::enemyplanesDestroyedByCollidingIntoEachOther);
  } else if (other.tag == Tag::kPlayerBullets) {
    AwardKillPoints(GunHitPoints(SpeedMultiplier));
    TakeBullet(other, true);
  } else if (other.tag == Tag::kEnemyBullets) {
    TakeBullet(other, false);
  }
}

void EnemyPlane::TakeBullet(Object& shot, bool fromPlayer) {
  // An Enemy2 starts with 2 lives: the first bullet leaves 1 and takes half off the bar, the
  // second brings it down.
  if (--enemyPlaneCurrentLife > 0) {
    if (fromPlayer) {
      ShowSmoke(true);
      ThickenSmoke();
    }
    Flinch(shot, CameraShake::kLight, 1.f / enemyPlaneLife);
  } else if (fromPlayer) {
    // Flinch destroys the shot on a hit that is survived; here that has to be done directly.
    shot.Destroy();
    GoDown(&MissionManager::enemyPlanesDestroyByAmmo);
  } else {
    GoDown();
  }
}

void EnemyPlane::GoDown(int MissionManager::*cause) {
  if (RunStatus::CountsForCareer()) {
    MissionManager& counters = *MissionManager::instance;
    ++counters.enemyPlanesDestroyed;
    // The cause names a counter by pointer to member; when it is null, only the total goes up.
    if (cause) ++(counters.*cause);
  }
  Explode();
}

}  // namespace zephrane
