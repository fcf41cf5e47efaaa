/*
 * Decides what a touch does to the plane. OnContact drops touches that no longer matter, then a
 * shield or shockwave sends the rest to TouchShielded, where threats are absorbed or scored.
 * Otherwise TouchUnshielded takes a bullet as one point of health and the other threats as the end
 * of the plane.
 */
#include "flight/camera_shake.h"
#include "flight/explosion_spawner.h"
#include "flight/follow_icons.h"
#include "flight/hazard.h"
#include "flight/kill_points.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "missions/mission_manager.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr int kHealthThatCallsForALife = 16;

// In other modes TakeBullet lowers health but does not lead to Explode.
bool BulletsAreDeadly() {
  return RunStatus::Mode() == GameMode::career || RunStatus::Mode() == GameMode::tournament;
}

void AskForALife() {
  // One life at a time is enough, so nothing is asked for while the list holds one.
  if (!FollowIcons::instance->SpawnedLife.empty()) return;
  SpawnInPlaneRadius& spawner = *SpawnerManager::instance->lifespawner;
  spawner.CallSpawnItem(spawner.secondsToSpawn);
}

}  // namespace

void Plane::OnContact(Object& other) {
  if (exploded || !RunStatus::IsInGame() || RunStatus::IsLevelWon()) return;
  const auto* hazard = other.Find<Hazard>();
  // A hazard that has hit flares neither hurts nor scores.
  if (hazard && hazard->HitFlares) return;

  if (isInvulnerable || isInvulnerable2) {
    TouchShielded(other);
  } else {
    TouchUnshielded(other);
  }
}

// Missiles and enemy planes blow themselves up on the plane.
void Plane::TouchShielded(Object& other) {
  if (other.tag == Tag::kOpponent || other.tag == Tag::kEnemyBullets) {
    Absorb(other);
  } else if (other.tag == Tag::kEnemyPlanes) {
    HitByEnemy(other);
  } else if (other.tag == Tag::kMissile) {
    AwardKillPoints(MissilePoints(other.Find<Hazard>()->SpeedMultiplier));
  }
}

void Plane::TouchUnshielded(Object& other) {
  if (other.tag == Tag::kEnemyBullets) {
    TakeBullet(other);
  } else if (other.tag == Tag::kOpponent || other.tag == Tag::kEnemyPlanes || other.tag == Tag::kMissile) {
    Explode();
  }
}

void Plane::HitByEnemy(Object& other) {
  ++MissionManager::instance->enemyPlanesDestroyed;
  AwardKillPoints(EnemyPlanePoints(other.Find<Hazard>()->SpeedMultiplier));
}

void Plane::Absorb(Object& other) {
  CameraShake::OfMainCamera().DoShake();
  ExplosionSpawner::instance->SpawnBulletHitEffect(Owner().Position());
  other.Destroy();
}

void Plane::TakeBullet(Object& bullet) {
  --planeCurrentLife;
  ShowSmoke(true);
  // The last hit's bar routine stops before a new one can start, so they do not both drive the
  // bar.
  coDecreaseHealth.Stop();

  if (planeCurrentLife == 0 && BulletsAreDeadly()) {
    bullet.Destroy();
    ShowSmoke(false);
    CameraShake::OfMainCamera().DoShake();
    Explode();
  } else if (planeCurrentLife > 0 && planeCurrentLife < kFullHealth) {
    // From 20, the fourth bullet brings health to 16 and the first call for a life.
    if (planeCurrentLife <= kHealthThatCallsForALife) AskForALife();
    ThickenSmoke();
    Absorb(bullet);
    coDecreaseHealth = Run(DecreaseHealth());
    ChargeHitPenalty();
  }
}

}  // namespace zephrane
