#pragma once

#include "scenes/theme/theme.h"

namespace zephrane {

// The main menu has a tile on each side of the plane: Anchor::left or Anchor::right.
inline Place MenuTile(Vec2 side) {
  const float inward = side == Anchor::left ? 1 : -1;
  return Around(side, {inward * (Theme::kMargin + 58), 6}, {116, 116});
}

}  // namespace zephrane
