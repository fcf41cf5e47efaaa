/*
 * Makes and reshapes blocks of premultiplied ARGB pixels in plain memory. Surfaces from SDL are
 * converted into them, discs are computed from distances, and shrinking lends the blocks back to
 * SDL as surfaces.
 */
#include "platform/render/pixels.h"

#include <algorithm>
#include <cmath>

namespace zephrane {
namespace {

// Premultiplied white has all four bytes equal: alpha 128 gives 0x80808080. Alpha must not pass
// 255.
std::uint32_t White(std::uint32_t alpha) { return alpha * 0x01010101u; }

// Spreads each alpha one pixel in every direction.
Pixels Softened(const Pixels& from) {
  // A margin of two keeps the 3 by 3 window inside even for the new outer pixels. A lone pixel of
  // alpha 255 becomes nine of 28.
  const Pixels padded = from.Padded(2);
  Pixels soft(from.width + 2, from.height + 2);
  for (int y = 0; y < soft.height; ++y) {
    for (int x = 0; x < soft.width; ++x) {
      std::uint32_t sum = 0;
      for (int near = 0; near < 9; ++near) sum += padded.At(x + near % 3, y + near / 3) >> 24;
      soft.At(x, y) = White(sum / 9);
    }
  }
  soft.extent = from.extent + 2.f;
  return soft;
}

}  // namespace

Pixels Pixels::Of(SDL_Surface* surface) {
  if (!surface) return {};
  const SdlOwned<SDL_Surface> argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};
  Pixels pixels(argb->w, argb->h);
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, pixels.values.data(), pixels.width * 4);
  return pixels;
}

Pixels Pixels::Disc(int radius, float thickness) {
  const int side = 2 * radius + 2;
  const auto fromMiddle = [&](int at) { return std::max(std::abs(at - radius - 0.5f) - 1, 0.f); };
  const auto coverage = [](float depth) { return std::clamp(depth + 0.5f, 0.f, 1.f); };
  Pixels disc(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // With radius 10 and thickness 2, depth 1 gives alpha 255, depth 2 gives 128 and depth 3
      // gives 0.
      const float depth = radius - std::hypot(fromMiddle(x), fromMiddle(y));
      const float hole = thickness > 0 ? coverage(depth - thickness) : 0;
      disc.At(x, y) = White(std::lround((coverage(depth) - hole) * 255));
    }
  }
  return disc;
}

// The surface does not own its pixels, so it must not outlive these values or a resizing of them.
SdlOwned<SDL_Surface> Pixels::AsSurface() const {
  return SdlOwned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(values.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
}

Pixels Pixels::Padded(int margin) const {
  Pixels padded(width + 2 * margin, height + 2 * margin);
  for (int y = 0; y < height; ++y) {
    std::copy_n(values.begin() + std::ptrdiff_t(y) * width, width, &padded.At(margin, y + margin));
  }
  return padded;
}

// By halves, since one long step would skip most of the pixels.
Pixels Pixels::ShrunkTo(int newWidth) const {
  if (newWidth >= width) return *this;
  // 1000 by 600 shrunk to 300 goes through 500 by 300 to 300 by 180. The last step may be less
  // than a half.
  const int stepWidth = std::max(newWidth, width / 2);
  Pixels step(stepWidth, std::max(1, (height * stepWidth + width / 2) / width));
  SDL_SoftStretchLinear(AsSurface().get(), nullptr, step.AsSurface().get(), nullptr);
  return step.ShrunkTo(newWidth);
}

// Each pass adds one pixel on every side, so a blur of 2 makes a width of 10 into 14.
Pixels Pixels::Silhouette(int blur) const {
  return blur > 1 ? Softened(Silhouette(blur - 1)) : Softened(*this);
}

}  // namespace zephrane
