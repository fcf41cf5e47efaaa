#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Pulses an object's scale between two bounds, also while the game is paused. Disabling it freezes the scale.
class PulsateGameObj : public Component {
 public:
  Object* gameObj = nullptr;  // its own object unless set
  float shrinkBound = 1, growthBound = 1.25f;
  float approachSpeed = 0.5f;  // scale a second
  float currentRatio = 1;

  void Pulsate();
  void OnFrame() override { Pulsate(); }

 private:
  bool grow = false;  // has grown, and is on the way back
};

}  // namespace zephrane
