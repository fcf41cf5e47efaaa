#pragma once

#include "platform/base/vector.h"

struct SDL_Texture;

namespace zephrane {

// The part of a texture that holds one picture, with a clear pixel all round. Valid until the frame ends.
struct Patch {
  SDL_Texture* texture = nullptr;  // none paints plain colour
  Vec2 corner;                     // its top left, in the texture's pixels
  Vec2 size;
  float textureSide = 1;
  float baseline = 0;  // of lettering, from the top
};

}  // namespace zephrane
