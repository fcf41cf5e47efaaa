#pragma once

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// Jitters the camera for a few frames, and otherwise holds it looking straight down.
class CameraShake : public Component {
 public:
  static constexpr float kHard = 0.1f, kLight = 0.075f;

  static CameraShake& OfMainCamera();

  bool Shaking = false;
  float ShakeIntensity = 0;

  void DoShake(float shakeIntensity = kHard);

  void OnStart() override { Settle(); }
  void OnFrame() override;

 private:
  void Settle();

  Quat OriginalRot;
};

}  // namespace zephrane
