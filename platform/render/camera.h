#pragma once

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// Looks along its object's forward direction, without perspective. From a height, a tilt shifts the picture
// and a roll turns it. Of the active cameras, the one of the highest order is shown.
class Camera : public Component {
 public:
  static inline Handle<Camera> main;  // set by the scene

  float viewHeight = 22;  // world units from the top of the screen to its bottom
  float nearDistance = 0.3f;
  Color background{0, 0, 0, 1};
  int layer = 0;  // it sees the visuals of this layer only
  int order = 0;

  // x and y in pixels from the bottom left, z the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
};

}  // namespace zephrane
