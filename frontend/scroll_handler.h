#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Turns the pointer's movement into the drag and the coasting of the shop's row. It measures in the pixels of
// a phone, so the row feels the same in a window of any size.
class ScrollHandler : public Component {
 public:
  static inline Handle<ScrollHandler> instance;
  static constexpr float kPixelsAcross = 1125;

  float previousMousePosition = 0;
  float newMousePosition = 0;
  float positionVariation = 0;  // in this frame of a press
  bool isScrolling = false;
  float scrollPower = 0;  // a frame, while coasting

  void OnCreate() override { instance = this; }
  void OnDisable() override;
  void OnFrame() override;

 private:
  void decreaseScrollPower();
};

}  // namespace zephrane
