#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/vector.h"
#include "platform/render/sdl_owned.h"

namespace zephrane {

// ARGB rows from the top. Colours are multiplied by their alpha, so that filtering leaves no dark fringe.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height)
      : width(width), height(height), extent(width, height), values(std::size_t(width) * height) {}

  static Pixels Of(SDL_Surface* surface);  // empty for null
  // A white disc or, with a thickness, a ring. Two straight rows and columns through its middle let it be
  // stretched into a rounded rectangle.
  static Pixels Disc(int radius, float thickness);

  bool IsEmpty() const { return values.empty(); }
  std::uint32_t& At(int x, int y) { return values[std::size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return values[std::size_t(y) * width + x]; }

  SdlOwned<SDL_Surface> AsSurface() const;  // shares the values
  Pixels Padded(int margin) const;
  Pixels ShrunkTo(int newWidth) const;
  Pixels Silhouette(int blur) const;  // white and soft, larger by the blur on every side

  int width = 0, height = 0;
  Vec2 extent;  // what the picture covers from the top left; its last pixels may be part empty
  std::vector<std::uint32_t> values;
};

}  // namespace zephrane
