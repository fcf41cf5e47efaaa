#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Image;

// Sweeps a gleam from x1 to x2 without end. It is unseen on its way back.
class Shine : public Component {
 public:
  Image* shineImg = nullptr;
  float x1 = 1, x2 = 1.25f;
  float approachSpeed = 0.5f;  // units a second

  void DoShine();
  void OnStart() override { currentRatio = x1; }
  void OnFrame() override { DoShine(); }

 private:
  float currentRatio = 1;
  bool shineOn = true;  // on the way back
};

}  // namespace zephrane
