#pragma once

#include "platform/base/basis.h"
#include "platform/base/rect.h"

namespace zephrane {

class Camera;

// How a camera maps the world to the screen at one moment.
class View {
 public:
  explicit View(const Camera& camera);

  float PixelsPerUnit() const { return pixelsPerUnit; }

  // x and y in pixels from the bottom left, z the distance in front of the camera.
  Vec3 ToScreen(Vec3 point) const;
  Vec3 ToWorld(Vec3 screenPoint) const;

  // Of something that lies at a point and reaches out along two vectors.
  Basis BasisOf(Vec3 point, Vec3 across, Vec3 along) const;
  // The x and z of all that can be seen between two heights. Empty for a camera that looks level.
  Rect Footprint(float lowest, float highest) const;

 private:
  Vec2 Along(Vec3 vector) const;

  Vec3 position, right, up, forward;
  Vec2 middle;
  float pixelsPerUnit;
};

}  // namespace zephrane
