/*
 * Projects the object's position to the screen and lays out the bar there in pixels, untouched by
 * the object's rotation.
 */
#include "platform/render/bar.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/render/shapes.h"
#include "platform/render/view.h"
#include "platform/scene/object.h"

namespace zephrane {

void Bar::Draw(Painter& painter, const View& view) const {
  if (color.a <= 0) return;
  const Vec2 middle = Vec2(view.ToScreen(Owner().Position())) + offset * view.PixelsPerUnit();
  const Vec2 whole = size * view.PixelsPerUnit();
  const Vec2 corner = middle - whole / 2.f;
  // The left edge stays put: a fill of 0.5 on 200 pixels draws the left 100.
  const Rect filled{corner, corner + whole * Vec2(std::clamp(fill, 0.f, 1.f), 1)};
  PaintRounded(painter, {}, {filled, whole.y / 2}, Painter::Covering(color));
}

}  // namespace zephrane
