#pragma once

#include <array>
#include <vector>

#include "platform/base/color.h"

namespace zephrane {

class Image;
class Object;

// A dot for each objective of the level, coloured from the left as objectives are met.
struct ObjectiveIndicator {
  Object* objIndicatorGo = nullptr;  // none on a screen without one
  std::vector<Image*> objImages;
  std::array<Color, 2> objColor;  // pending, met

  void Hide() const;
  void Show(int totalObj, int completedObj = 0) const;
};

}  // namespace zephrane
