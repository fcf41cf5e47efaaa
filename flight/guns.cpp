/*
 * Fires volleys from paired points and paces the player's guns.
 */
#include "flight/guns.h"

#include <cmath>

#include "platform/physics/trigger.h"
#include "platform/render/emitter.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {

void FireVolley(std::span<Object* const> firePoints, std::span<Object* const> flashPoints,
                const Template& shot, const Template& flash) {
  // Flash points share the index of the fire points, so there must be at least as many of them.
  for (std::size_t i = 0; i < firePoints.size(); ++i) {
    Object& burst = SpawnUnder(*flashPoints[i], flash);
    burst.DestroyAfter(burst.Find<Emitter>()->duration);

    Object& point = *firePoints[i];
    Spawn(shot, point.Position(), point.Rotation()).Find<Trigger>()->ignored = point.Root();
  }
}

bool ClaimVolley(double& nextFire, float fireRate) {
  const double tenths = Clock::Now() * 10;
  if (Clock::Scale() == 0 || nextFire >= tenths) return false;
  // Counting starts from the whole tenth: at 12.37 seconds with a rate of 2, nextFire becomes 125,
  // and firing resumes just after 12.5 seconds.
  nextFire = fireRate + std::trunc(tenths);
  return true;
}

}  // namespace zephrane
