#pragma once

#include "platform/base/color.h"
#include "platform/render/visual.h"

namespace zephrane {

// A vertical gradient across the whole width of the view, wherever the camera is.
class Backdrop : public Visual {
 public:
  Color top, bottom;
  float from = 0, to = 1;  // the band it covers, as shares of the height from the top

  void Draw(Painter& painter, const View& view) const override;
};

}  // namespace zephrane
