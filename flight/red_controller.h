#pragma once

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

class Camera;

// Keeps its x axis pointing at the pointer, for the knob below it.
class RedControllerContainer : public Component {
 public:
  static inline Handle<RedControllerContainer> instance;

  Camera* camera = nullptr;

  void OnCreate() override { instance = this; }
  void OnFrame() override;
};

// A knob that follows the pointer within a circle around its container. It steers nothing.
class RedController : public Component {
 public:
  float maxX = 1.7f;  // the rim
  float maxX2 = 4;    // beyond this the knob lets go

  void OnCreate() override;
  void OnStart() override { Center(); }
  void OnDisable() override { Center(); }
  void OnFrame() override;

 private:
  void Center();

  Vec3 originalPosition;
};

}  // namespace zephrane
