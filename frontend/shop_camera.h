#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace zephrane {

// The camera that shows the row of planes, in place of the sky, while the shop is open.
class ShopCamera : public Component {
 public:
  static inline Handle<ShopCamera> instance;

  Camera* currentCamera = nullptr;

  void CameraActive(bool activated) { currentCamera->SetEnabled(activated); }

  void OnCreate() override {
    instance = this;
    currentCamera = Owner().Find<Camera>();
  }
};

}  // namespace zephrane
