/*
 * Pairs SDL handles with unique_ptr: the pointer's type picks the matching SDL call to free it,
 * and a type without an overload here does not compile.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace zephrane {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

}  // namespace zephrane
