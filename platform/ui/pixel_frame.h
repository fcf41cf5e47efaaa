#pragma once

#include "platform/base/basis.h"
#include "platform/base/rect.h"

namespace zephrane {

class Box;

// A box as it is painted: its rectangle in pixels, and the turn or mirroring that puts that on the screen.
struct PixelFrame {
  explicit PixelFrame(const Box& box);

  bool IsUpright() const;
  // Moved onto whole pixels of the screen, for crisp edges; as it is when the box is turned.
  Vec2 Snapped(Vec2 point) const;

  Basis basis;
  Rect rect;
  float pixelsPerUnit;
};

}  // namespace zephrane
