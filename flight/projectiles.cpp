/*
 * Gives each projectile its velocity once, at the start, along its own forward direction. A later
 * change to speed does nothing, and the minus sign sends BulletSpeedAndDirection's projectile the
 * other way.
 */
#include "flight/projectiles.h"

#include "flight/tags.h"
#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

void Launch(Object& projectile, float speed) {
  projectile.Find<Body>()->velocity = projectile.Forward() * speed;
}

}  // namespace

void MovePlayerBullets::OnStart() { Launch(Owner(), speed); }

void MovePlayerBullets::OnContact(Object& other) {
  if (other.tag == Tag::kEnemyPlanes || other.tag == Tag::kMissile || other.tag == Tag::kPlayer)
    Owner().Destroy();
}

void BulletSpeedAndDirection::OnStart() { Launch(Owner(), -speed); }

}  // namespace zephrane
