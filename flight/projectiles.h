#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Sends a bullet straight ahead, and spends it on the first craft or missile in its way.
class MovePlayerBullets : public Component {
 public:
  explicit MovePlayerBullets(float speed) : speed(speed) {}

  float speed;

  void OnStart() override;
  void OnContact(Object& other) override;
};

// Sends a projectile straight backward.
class BulletSpeedAndDirection : public Component {
 public:
  explicit BulletSpeedAndDirection(float speed) : speed(speed) {}

  float speed;

  void OnStart() override;
};

}  // namespace zephrane
