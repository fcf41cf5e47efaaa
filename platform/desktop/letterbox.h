#pragma once

#include <algorithm>

#include "platform/base/vector.h"

namespace zephrane {

// The largest portrait picture that fits in the middle of a window, in pixels.
struct Letterbox {
  static constexpr int kAcross = 9, kDown = 16;

  Letterbox(int windowWidth, int windowHeight)
      : windowWidth(windowWidth),
        windowHeight(windowHeight),
        width(std::max(1, std::min(windowWidth, (windowHeight * kAcross + kDown / 2) / kDown))),
        height(std::max(1, std::min(windowHeight, (windowWidth * kDown + kAcross / 2) / kAcross))) {}

  // From shares of the window, counted from its top left, to pixels from the picture's bottom left.
  Vec2 ToPicture(Vec2 share) const {
    const int left = (windowWidth - width) / 2, top = (windowHeight - height) / 2;
    return {share.x * windowWidth - left, top + height - share.y * windowHeight};
  }

  int windowWidth, windowHeight;
  int width, height;
};

}  // namespace zephrane
