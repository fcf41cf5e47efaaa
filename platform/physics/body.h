#pragma once

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// Moves its object over the x-z plane in the physics steps. The game may place and turn the object at any
// time.
class Body : public Component {
 public:
  Vec3 velocity;
  float mass = 1;

  // Acts during the next step.
  void AddForce(Vec3 added) { force += added; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Motion;
  Vec3 force;
};

}  // namespace zephrane
