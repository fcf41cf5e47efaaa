#include "platform/render/renderer.h"

#include <SDL_image.h>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/render/display.h"
#include "platform/render/painter.h"
#include "platform/render/scene_painting.h"

namespace zephrane {
namespace {

constexpr Color kSurround = Color::Hex(0x10182b);  // of a window that is not the picture's shape

[[noreturn]] void FailToDraw() { throw Failure(Format("Cannot draw with OpenGL: {}", SDL_GetError())); }

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) FailToDraw();
  return renderer;
}

// Opened once and never closed: OpenGL is slow to start, and leaks each time it is unloaded.
SDL_Renderer* OffscreenRenderer() {
  static SDL_Renderer* const renderer = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToDraw();
    return OpenRenderer(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  }();
  return renderer;
}

// A picture that is not whole is held back, for as many frames as this at most, while its patches are made.
constexpr int kMostFramesHeldBack = 8;

}  // namespace

struct Renderer::State {
  SdlOwned<SDL_Renderer> ofWindow;
  SDL_Renderer* sdl;
  Painter painter{sdl};
  SdlOwned<SDL_Texture> target;
  int framesHeldBack = 0;

  void SetColor(Color color) {
    SDL_SetRenderDrawColor(sdl, Painter::Byte(color.r), Painter::Byte(color.g), Painter::Byte(color.b), 255);
  }

  // Whether the picture came out whole. A hurried one may leave some patches for the next frames.
  bool Paint(bool surrounded, bool hurried) {
    painter.BeginFrame(hurried);
    const Color background = PaintScene(painter);
    SetColor(surrounded ? kSurround : background);
    SDL_RenderClear(sdl);
    if (surrounded) {
      SetColor(background);
      SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(sdl, nullptr);
    }
    painter.Submit();
    return !painter.patches.LeftSomeForLater();
  }

  // A frame spends at most a share of its time on new patches; a picture that is not whole is not shown.
  bool PaintInTime(bool surrounded) {
    const bool whole = Paint(surrounded, framesHeldBack < kMostFramesHeldBack);
    framesHeldBack = whole ? 0 : framesHeldBack + 1;
    return whole;
  }

  void DrawToTarget(bool inTime) {
    int width = 0, height = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
    if (width != Display::Width() || height != Display::Height()) {
      target.reset(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     Display::Width(), Display::Height()));
    }
    if (!target || SDL_SetRenderTarget(sdl, target.get()) != 0) FailToDraw();
    if (inTime) {
      PaintInTime(false);
    } else {
      Paint(false, false);
    }
  }

  void DrawToWindow() {
    SDL_SetRenderTarget(sdl, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    const SDL_Rect middle{(width - Display::Width()) / 2, (height - Display::Height()) / 2, Display::Width(),
                          Display::Height()};
    SDL_RenderSetViewport(sdl, &middle);
    const bool whole = PaintInTime(middle.w != width || middle.h != height);
    SDL_RenderSetViewport(sdl, nullptr);  // or SDL would report touches as shares of it
    if (whole) SDL_RenderPresent(sdl);
  }
};

Renderer::Renderer() : state(new State{.sdl = OffscreenRenderer()}) {}

Renderer::Renderer(SDL_Window* window) {
  SDL_Renderer* sdl = OpenRenderer(window);
  state.reset(new State{SdlOwned<SDL_Renderer>(sdl), sdl});
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  if (state->ofWindow) return state->DrawToWindow();
  state->DrawToTarget(true);
  // Reading a pixel back makes OpenGL finish.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(state->sdl, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

bool Renderer::SavePicture(const std::string& file) {
  state->DrawToTarget(false);
  const SdlOwned<SDL_Surface> picture(
      SDL_CreateRGBSurfaceWithFormat(0, Display::Width(), Display::Height(), 32, SDL_PIXELFORMAT_RGBA32));
  return picture &&
         SDL_RenderReadPixels(state->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) ==
             0 &&
         IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

}  // namespace zephrane
