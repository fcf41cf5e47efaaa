/*
 * Refits the player object whenever the shop's plane in use changes. OnEnable does it at once if a
 * choice exists, and OnFrame compares savedShopItem with the current choice and starts
 * takeShopItem when they differ. Both end in Become, which copies stats and picture and has Apply
 * place guns and effects from the table.
 */
#include "flight/plane_properties.h"

#include <algorithm>

#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/plane_in_use.h"
#include "frontend/shop_item.h"
#include "frontend/shop_item_properties.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

void PlaceAll(std::span<Object* const> objects, const std::vector<Vec3>& positions) {
  // The shorter list sets the limit, so an empty one moves nothing.
  for (std::size_t i = 0; i < std::min(objects.size(), positions.size()); ++i) {
    objects[i]->localPosition = positions[i];
  }
}

}  // namespace

// At once, so that a new plane is never seen in another's paint.
void PlaneProperties::OnEnable() {
  if (ShopItem* item = PlaneInUse()) Become(*item);
}

void PlaneProperties::OnFrame() {
  if (savedShopItem.Get() != PlaneInUse() && !taking.IsRunning()) taking = Run(takeShopItem());
}

Routine PlaneProperties::takeShopItem() {
  do {
    co_await EndOfFrame();
  } while (!PlaneInUse());
  // Asked again here, so a choice changed during the wait is the one taken.
  Become(*PlaneInUse());
}

void PlaneProperties::Become(ShopItem& item) {
  savedShopItem = item;
  const auto& stats = *item.Owner().Find<ShopItemProperties>();
  // A running boost takes its speed off again when it ends.
  planeController->SpeedMultiplier = stats.SpeedMultiplier + (plane->isSpeedBoosted ? plane->Speed : 0);
  planeController->fireRate = stats.fireRate;
  planeController->steeringPower = stats.steeringPower;
  planeSprite->picture = stats.spriteImage;

  const std::string& name = item.Owner().name;
  for (const auto& [carrier, propeller] : propellers) propeller->SetShown(carrier == name);
  const auto row = table->planes.find(name);
  Apply(row == table->planes.end() ? table->fallback : row->second);
}

void PlaneProperties::Apply(const FitOut& row) {
  // The number of fire points picks the gun set: 4 pick the four-gun set, and 0 falls to the pair,
  // whose fire points then stay put.
  const auto [fire, flash] = plane->PointSet(static_cast<int>(row.firePoints.size()));
  PlaceAll(fire, row.firePoints);
  PlaceAll(flash, row.effectPoints);
  trailGo->localPosition = row.trailGo;
  PlaceAll(trails, row.trails);
  PlaceAll(powerUpBoosterParticles, row.boost);
  PlaceAll(plane->smokePosition, row.smoke);
  boosterFlame->SetShown(!row.flames.empty());
  PlaceAll(boosterFlameParticles, row.flames);
}

}  // namespace zephrane
