#pragma once

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// A shape that follows its object and reports touches to that object's components. It pushes nothing.
// Sizes are in world units whatever the object's scale, and are read when the trigger is enabled.
class Trigger : public Component {
 public:
  explicit Trigger(Vec2 boxSize) : boxSize(boxSize) {}  // across, along
  explicit Trigger(float radius) : radius(radius) {}

  Vec2 boxSize;
  float radius = 0;
  Vec2 offset;  // across, along

  // Triggers of one group above 0 never touch each other, which spares the pairs within a swarm of bullets.
  int group = 0;
  // Nothing below this root is touched: the craft that fired a bullet.
  Handle<Object> ignored;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zephrane
