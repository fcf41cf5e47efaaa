#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Lines up the shown children of its box, downward or to the right. Hidden ones leave no gap, and those that
// stretch along the line (a background) are left alone. Across the line each keeps its own place.
class Stack : public Component {
 public:
  bool horizontal = false;
  float spacing = 0;
  float padding = 0;     // at both ends
  bool fitsBox = false;  // the box takes the length of the line; otherwise the line is centred in it

  void Arrange();
};

}  // namespace zephrane
