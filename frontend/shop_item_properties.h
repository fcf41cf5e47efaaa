#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;
class Sprite;

// By how much a plane beats the first one, in whole percent.
struct PlaneStats {
  int speed = 0, turning = 0, fire = 0;

  bool operator==(const PlaneStats&) const = default;
  void Show(Label& speedText, Label& turningText, Label& fireText) const;
};

// How a plane of the catalogue flies. It sits beside the plane's ShopItem.
class ShopItemProperties : public Component {
 public:
  int planeId = 0;  // its number on the game server
  Sprite* sprite = nullptr;
  float SpeedMultiplier = 2;
  float steeringPower = 180;
  float fireRate = 0.5f;  // tenths of a second between volleys
  Picture spriteImage;

  PlaneStats Stats() const;

  void OnCreate() override;
};

}  // namespace zephrane
