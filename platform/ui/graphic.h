#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zephrane {

class Box;
class Painter;

// Something drawn in the Box of its object.
class Graphic : public Component {
 public:
  Color color;

  virtual void Draw(Painter& painter, const Box& box, float alpha) const = 0;
};

}  // namespace zephrane
