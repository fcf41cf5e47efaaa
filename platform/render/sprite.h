#pragma once

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/render/visual.h"

namespace zephrane {

// A picture lying flat in the world, centred on its object, with its top toward the object's forward.
class Sprite : public Visual {
 public:
  Sprite(Picture picture, Vec2 size, int drawOrder = 0) : picture(std::move(picture)), size(size) {
    order = drawOrder;
  }

  Picture picture;
  Vec2 size;  // across and along, before the object's scale
  Color color;
  bool castsShadow = false;        // a soft one, down and to the right on screen
  Vec2 shadowOffset{0.2f, -0.3f};  // world units
  bool glows = false;              // adds its light instead of covering

  float WorldWidth() const;
  // Whether any of it lies within the main camera's view now, drawn or not.
  bool IsOnScreen() const;

  void Draw(Painter& painter, const View& view) const override;
};

}  // namespace zephrane
