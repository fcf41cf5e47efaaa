/*
 * Turns a plane's raw flight figures into whole percentages over fixed base values and writes them
 * to labels.
 */
#include "frontend/shop_item_properties.h"

#include "platform/base/format.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr double kBaseSpeed = 5.4;
constexpr float kBaseSteering = 160;
constexpr float kBaseFireInterval = 2;

}  // namespace

void PlaneStats::Show(Label& speedText, Label& turningText, Label& fireText) const {
  speedText.text = Format("+{}%", speed);
  turningText.text = Format("+{}%", turning);
  fireText.text = Format("+{}%", fire);
}

// The casts drop the fraction: a steeringPower of 180 is 12.5% above 160 and gives 12. Fire is
// subtracted the other way round because a shorter interval is better: 0.5 against 2 gives 75.
PlaneStats ShopItemProperties::Stats() const {
  return {.speed = static_cast<int>((SpeedMultiplier - kBaseSpeed) / kBaseSpeed * 100),
          .turning = static_cast<int>((steeringPower - kBaseSteering) / kBaseSteering * 100),
          .fire = static_cast<int>((kBaseFireInterval - fireRate) / kBaseFireInterval * 100)};
}

void ShopItemProperties::OnCreate() { spriteImage = sprite->picture; }

}  // namespace zephrane
