#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"

namespace zephrane {

class Backdrop;
class ShopItem;

// Keeps the camera over the plane, and shows the sky that belongs to the plane in use.
class CameraFollow : public Component {
 public:
  static inline Handle<CameraFollow> instance;

  std::map<std::string, Backdrop*> layers;  // by plane name
  Object* gradient = nullptr;
  Object* celebration = nullptr;
  Handle<ShopItem> current;

  void changeBackground();

  void OnCreate() override { instance = this; }
  void OnStart() override { changeBackground(); }
  void OnLateFrame() override;
};

}  // namespace zephrane
