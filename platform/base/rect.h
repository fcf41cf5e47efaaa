/*
 * Spans an area from min up to, but not including, max, so that of two rects sharing an edge only
 * one contains a point on it.
 */
#pragma once

#include <algorithm>

#include "platform/base/vector.h"

namespace zephrane {

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  // Rects that lie apart give a max below the min, which IsEmpty reports: x 0..2 within 5..9
  // becomes 5..2.
  Rect Within(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

}  // namespace zephrane
