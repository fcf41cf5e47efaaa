#pragma once

#include "platform/base/vector.h"

namespace zephrane {

// Maps the points of something flat to screen pixels.
struct Basis {
  Vec2 origin, xAxis{1, 0}, yAxis{0, 1};

  Vec2 ToScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

}  // namespace zephrane
