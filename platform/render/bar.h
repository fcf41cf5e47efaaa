#pragma once

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/render/visual.h"

namespace zephrane {

// A rounded bar in the world that stays level on screen however its object turns.
class Bar : public Visual {
 public:
  Vec2 size;    // world units
  Vec2 offset;  // from the object: to the right and up on screen, in world units
  Color color;
  float fill = 1;  // the share drawn, from the left

  void Draw(Painter& painter, const View& view) const override;
};

}  // namespace zephrane
