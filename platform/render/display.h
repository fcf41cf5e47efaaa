#pragma once

#include <functional>
#include <string>

#include "platform/base/single.h"
#include "platform/base/vector.h"

namespace zephrane {

// The game's picture, in pixels. Screen points count from its bottom left corner.
class Display : public Single<Display> {
 public:
  Display(int width, int height) : width(width), height(height) {}

  static int Width() { return Current().width; }
  static int Height() { return Current().height; }
  static Vec2 Size() { return Vec2(Width(), Height()); }

  // Draws the scene as it stands into a PNG file; false when that cannot be written.
  static bool SavePicture(const std::string& file) {
    return Current().savePicture && Current().savePicture(file);
  }

  int width, height;
  std::function<bool(const std::string& file)> savePicture;
};

}  // namespace zephrane
