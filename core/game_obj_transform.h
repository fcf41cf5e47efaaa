#pragma once

#include "platform/scene/object.h"

namespace zephrane {

// Keeps its object at the height of its parent.
class GameObjTransform : public Component {
 public:
  void OnFrame() override { Owner().localPosition.y = 0; }
};

}  // namespace zephrane
