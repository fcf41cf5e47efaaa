/*
 * Spawns a chosen effect at a world position for callers that reach it through the shared
 * instance. OnCreate sets that instance, so it must have run before anyone asks for an effect.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zephrane {

// Drops effects into the world. Each removes itself.
class ExplosionSpawner : public Component {
 public:
  static inline Handle<ExplosionSpawner> instance;

  Template explosionEffect, smokeEffect, bulletHitEffect;

  void SpawnExplosion(Vec3 position) { Spawn(explosionEffect, position); }
  void SpawnSmokeEffect(Vec3 position) { Spawn(smokeEffect, position); }
  void SpawnBulletHitEffect(Vec3 position) { Spawn(bulletHitEffect, position); }

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
