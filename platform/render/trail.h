#pragma once

#include <deque>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/render/visual.h"

namespace zephrane {

// A ribbon along the path its object has just taken, fading toward the tail. A jump starts it anew.
class Trail : public Visual {
 public:
  float seconds = 0.6f;
  float width = 0.1f;  // world units
  Color color;

  void OnEnable() override { points.clear(); }
  void OnLateFrame() override;
  void Draw(Painter& painter, const View& view) const override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };
  std::deque<Mark> points;
};

}  // namespace zephrane
