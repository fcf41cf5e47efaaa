/*
 * Paints one quad without a texture, whose upper and lower corner tints blend into a gradient.
 */
#include "platform/render/backdrop.h"

#include "platform/render/display.h"
#include "platform/render/painter.h"

namespace zephrane {

void Backdrop::Draw(Painter& painter, const View&) const {
  const Vec2 screen = Display::Size();
  // Shares count from the top but screen y from the bottom: 0.25 of 800 pixels lies at y 600.
  const float upper = screen.y * (1 - from), lower = screen.y * (1 - to);
  const Color above = Painter::Covering(top), below = Painter::Covering(bottom);
  painter.Quad({}, {{{{0, upper}, {}, above},
                     {{screen.x, upper}, {}, above},
                     {{screen.x, lower}, {}, below},
                     {{0, lower}, {}, below}}});
}

}  // namespace zephrane
