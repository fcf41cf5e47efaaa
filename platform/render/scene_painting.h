#pragma once

#include "platform/base/color.h"

namespace zephrane {

class Painter;

// Paints the top camera's world and then the interface. Gives the colour that belongs behind them.
Color PaintScene(Painter& painter);

}  // namespace zephrane
