/*
 * Fills a field with clouds once at the start, then watches how far the plane has strayed and
 * dissolves the field over to the plane's position.
 */
#include "flight/clouds_spawner.h"

#include "flight/plane_controller.h"
#include "platform/base/chance.h"
#include "platform/render/sprite_field.h"
#include "platform/scene/object.h"

namespace zephrane {

void CloudsSpawner::OnStart() {
  if (PlaneController::instance) Owner().SetPosition(PlaneController::instance->Owner().Position());
  Dice& dice = Chance::Effects();
  for (int cloud = 0; cloud < numberOfCloudsToSpawnEachTime; ++cloud) {
    // Only x and z are used; the height is fixed at 1, which flattens the ball into a disc.
    const Vec3 spot = dice.InSphere() * cloudsSpawnRadius;
    field->Place(dice.Pick(cloudsList), {spot.x, 1, spot.z});
  }
}

void CloudsSpawner::OnLateFrame() {
  if (!PlaneController::instance) return;
  const Vec3 plane = PlaneController::instance->Owner().Position();
  // With a limit of 500 and a radius of 800, about 300 units of cloud still lie ahead.
  if (Distance(plane, Owner().Position()) <= maxDistanceToSpawnNewClouds) return;

  // The clouds in sight melt into the new ones, so that the move goes unnoticed.
  constexpr float kDissolveSeconds = 3;
  field->DissolveTo(plane, kDissolveSeconds);
}

}  // namespace zephrane
