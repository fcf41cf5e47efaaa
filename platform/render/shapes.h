#pragma once

#include "platform/base/basis.h"
#include "platform/base/color.h"
#include "platform/base/rect.h"

namespace zephrane {

class Painter;
class Picture;

// A rectangle with smooth round corners, in pixels.
struct RoundedShape {
  Rect rect;
  float radius = 0;     // held to half the shorter side
  float thickness = 0;  // of its outline; none fills it
  bool steady = true;   // see SteadySize
};

void PaintRounded(Painter& painter, const Basis& basis, const RoundedShape& shape, Color tint);

// These two fill the square from -1 to 1 of the basis, and cost nothing off screen.
void PaintPicture(Painter& painter, const Picture& picture, const Basis& basis, Color tint);
void PaintShadow(Painter& painter, const Picture& picture, const Basis& basis, Color tint);

bool ReachesScreen(const Basis& basis);  // whether that square does

}  // namespace zephrane
