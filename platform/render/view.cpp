/*
 * Projects without perspective: a point's offset from the camera is measured along the camera's
 * axes and scaled to pixels, and its depth never changes its size. The constructor copies all it
 * needs, so later camera moves leave a View as it was. ToWorld undoes ToScreen, and Footprint uses
 * it to cast the screen's corners onto two heights.
 */
#include "platform/render/view.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/object.h"

namespace zephrane {

View::View(const Camera& camera)
    : position(camera.Owner().Position()),
      middle(Display::Size() / 2.f),
      pixelsPerUnit(Display::Height() / camera.viewHeight) {
  const Quat rotation = camera.Owner().Rotation();
  right = rotation * kRight;
  up = rotation * kUp;
  forward = rotation * kForward;
}

Vec2 View::Along(Vec3 vector) const {
  return Vec2(glm::dot(vector, right), glm::dot(vector, up)) * pixelsPerUnit;
}

Vec3 View::ToScreen(Vec3 point) const {
  return {middle + Along(point - position), glm::dot(point - position, forward)};
}

Vec3 View::ToWorld(Vec3 screenPoint) const {
  const Vec2 offset = (Vec2(screenPoint) - middle) / pixelsPerUnit;
  return position + right * offset.x + up * offset.y + forward * screenPoint.z;
}

Basis View::BasisOf(Vec3 point, Vec3 across, Vec3 along) const {
  return {ToScreen(point), Along(across), Along(along)};
}

Rect View::Footprint(float lowest, float highest) const {
  // A nearly level camera would make the division by forward.y below explode.
  if (!(std::abs(forward.y) > 0.05f)) return {};
  // Starts inside out, so the first point sets both bounds.
  Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
  // The middle is half the display, so factors 0 and 2 give its edges.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2), Vec2(2, 2)}) {
    const Vec3 from = ToWorld({middle * corner, 0});
    for (const float height : {lowest, highest}) {
      // From height 10 with forward.y at -0.5, height 0 is met after (0 - 10) / -0.5 = 20 units.
      const Vec3 met = from + forward * ((height - from.y) / forward.y);
      seen = {glm::min(seen.min, {met.x, met.z}), glm::max(seen.max, {met.x, met.z})};
    }
  }
  return seen;
}

}  // namespace zephrane
