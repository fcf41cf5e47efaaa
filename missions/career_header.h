#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Label;

// Keeps the level and the coins at the top of a screen up to date. The level shows in a career with
// objectives only.
class CareerHeader : public Component {
 public:
  Object* levelbg = nullptr;
  Label* currentLevel = nullptr;
  Label* specialPointsText = nullptr;

  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace zephrane
