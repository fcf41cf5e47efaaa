#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Painter;
class View;

// Something that cameras draw. Higher orders lie on top; equal orders are drawn in the order of the scene's
// tree.
class Visual : public Component {
 public:
  int order = 0;
  int layer = 0;

  virtual void Draw(Painter& painter, const View& view) const = 0;
};

}  // namespace zephrane
