#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/basis.h"
#include "platform/base/color.h"
#include "platform/base/rect.h"
#include "platform/render/patches.h"

namespace zephrane {

// Collects a frame's quadrilaterals, in pixels from the bottom left, and hands them to SDL in batches.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 source;  // pixels from the patch's top left
    Color tint;   // from Covering or Glowing
  };
  // Only what lies on the side that the normal points to is painted.
  struct Cut {
    Vec2 point, normal;
  };

  static Uint8 Byte(float share);  // of 0 to 1, as 0 to 255
  static Color Covering(Color color);
  static Color Glowing(Color color) { return Covering(color).WithAlpha(0); }

  explicit Painter(SDL_Renderer* renderer) : patches(renderer), renderer(renderer) {}

  void BeginFrame(bool hurried);  // see Patches
  void SetClip(const Rect& rect);
  void SetCuts(std::vector<Cut> newCuts) { cuts = std::move(newCuts); }

  void Quad(const Patch& patch, const std::array<Corner, 4>& corners);
  // The whole patch, or a part of it in its own pixels, over a rectangle of the basis.
  void Stamp(const Patch& patch, const Basis& basis, const Rect& rect, Color tint);
  void Stamp(const Patch& patch, const Rect& part, const Basis& basis, const Rect& rect, Color tint);

  // Draws all that was collected into SDL's current target and viewport.
  void Submit();

  Patches patches;

 private:
  struct Batch {
    SDL_Texture* texture;
    bool opaque;  // software OpenGL then skips all that lies beneath
    SDL_Rect clip;
    std::size_t first, count;
  };

  void WarmUp();
  void Polygon(const Patch& patch, std::span<const Corner> corners);

  SDL_Renderer* renderer;
  SDL_Rect clip{};
  std::uint64_t framesBegun = 0;
  std::vector<Cut> cuts;
  std::vector<SDL_Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace zephrane
