#pragma once

#include "platform/render/picture.h"
#include "platform/render/steady_size.h"
#include "platform/ui/graphic.h"

namespace zephrane {

// A tinted picture, fitted into its box in proportion; or, with a shape, a plain rounded rectangle or ring.
class Image : public Graphic {
 public:
  enum class Shape { picture, rounded, ring };
  enum class FillKind { fromLeft, clockwise };

  Shape shape = Shape::picture;
  Picture picture;      // none draws nothing
  float radius = 0;     // of the corners; held to half the shorter side. A ring without one is a circle
  float thickness = 4;  // of the ring
  float fill = 1;       // the share that is drawn
  FillKind fillKind = FillKind::fromLeft;

  void SetNativeSize();

  void Draw(Painter& painter, const Box& box, float alpha) const override;

 private:
  mutable SteadySize drawnSize;
};

}  // namespace zephrane
