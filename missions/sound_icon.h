#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Button;

// Keeps the picture of a sound button in step with the master volume.
class SoundIcon : public Component {
 public:
  Button* soundButton = nullptr;
  Picture soundEnabledImage, soundDisabledImage;

  void Refresh();

  void OnEnable() override { Refresh(); }
  void OnStart() override { Refresh(); }  // the stored volume is applied after the first showing
};

}  // namespace zephrane
