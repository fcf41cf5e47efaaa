#pragma once

#include "platform/base/vector.h"

// Where a box sits in its parent, in interface units with y up.
namespace zephrane {

struct Place {
  Vec2 anchorMin{0.5f, 0.5f},
      anchorMax{0.5f, 0.5f};  // shares of the parent; apart, the box stretches with it
  Vec2 pivot{0.5f, 0.5f};     // the share of the box that is placed, scaled and turned about
  Vec2 position;              // of the pivot, from the anchors
  Vec2 size;                  // added to the span between the anchors
};

namespace Anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

// At(Anchor::topRight, {-20, -20}, {100, 38}): that corner of the box, 20 units in from the parent's.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
// The middle of the box at an offset from the parent's anchor.
inline Place Around(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, Anchor::center, offset, size};
}
// In the middle of the parent, or wherever a Stack puts it.
inline Place Sized(float width, float height) { return {.size = {width, height}}; }
// The whole parent, less margins.
inline Place Inset(float left, float top, float right, float bottom) {
  return {{0, 0},
          {1, 1},
          Anchor::center,
          {(left - right) / 2, (bottom - top) / 2},
          {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

}  // namespace zephrane
