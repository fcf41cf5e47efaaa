#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/scene/template.h"

namespace zephrane {

// Each reads its data at once, so a mistake in a table shows at start-up and making an item costs little.

Template PlayerPlaneTemplate(const Json& player);
Template FlareTemplate(const Json& player);

// Puts the player's bullets and muzzle flashes into the template library.
void RegisterGunTemplates(const Json& guns);
std::string BulletPath(const std::string& styleAndColor);  // of "0_Yellow"
std::string FlashPath(const std::string& color);
Template EnemyBulletTemplate(const Json& guns);
Template EnemyFlashTemplate();

// A missile or an enemy plane, by its name in the table of hazards.
Template HazardTemplate(const Json& hazards, const Json& name);
Template OpponentTemplate(const Json& hazards);

// "coin", "life" or one of the power-ups.
Template PickupTemplate(const Json& pickups, const Json& name);

void BuildExplosion(Object& effect);
void BuildSmokePuff(Object& effect);
void BuildBulletHit(Object& effect);

}  // namespace zephrane
