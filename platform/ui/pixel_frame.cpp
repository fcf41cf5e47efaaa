/*
 * Splits a box's screen transform into a scale, which goes into the rectangle, and the remaining
 * axes, which go into the basis.
 */
#include "platform/ui/pixel_frame.h"

#include <glm/common.hpp>

#include "platform/ui/box.h"

namespace zephrane {

PixelFrame::PixelFrame(const Box& box) {
  const auto frame = box.ScreenFrame();
  // The floor keeps a box scaled to nothing from causing a division by zero.
  const Vec2 scale = glm::max(Vec2(Length(frame.xAxis), Length(frame.yAxis)), 1e-6f);
  // One scale serves both axes: a box stretched 2 by 1 gets 2 pixels per unit and axes of length 1
  // and 0.5.
  pixelsPerUnit = std::max(scale.x, scale.y);
  basis = {frame.origin, frame.xAxis / pixelsPerUnit, frame.yAxis / pixelsPerUnit};
  const Rect local = box.LocalRect();
  rect = {local.min * pixelsPerUnit, local.max * pixelsPerUnit};
}

bool PixelFrame::IsUpright() const { return basis.xAxis.x > 0.99999f && basis.yAxis.y > 0.99999f; }

Vec2 PixelFrame::Snapped(Vec2 point) const {
  // The bias keeps what lies exactly between two pixels from flickering between them.
  return IsUpright() ? glm::floor(basis.origin + point + 0.51f) - basis.origin : point;
}

}  // namespace zephrane
