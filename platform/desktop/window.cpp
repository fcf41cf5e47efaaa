#include "platform/desktop/window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/desktop/window_input.h"
#include "platform/render/display.h"
#include "platform/render/picture_source.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_owned.h"
#include "platform/runtime.h"
#include "platform/scene/clock.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace zephrane {
namespace {

constexpr float kShareOfDesktop = 0.9f;  // of its height, which leaves room for a title bar
constexpr int kSmallestScale = 20;       // times 9 by 16
constexpr int kIconSide = 128;

// Named outright, because SDL left to itself would settle for a driver that shows nothing.
const char* DisplayDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11"; }

// SDL's video, with the events that also turn SIGTERM and SIGINT into a request to quit.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw Failure(Format("There is no display to open the window on ({})", SDL_GetError()));
    }
    SDL_StopTextInput();  // or an input method would swallow the keys
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

SdlOwned<SDL_Window> OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, 1280, 900};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int scale = std::max<int>(kSmallestScale, kShareOfDesktop * std::min(desktop.h / Letterbox::kDown,
                                                                             desktop.w / Letterbox::kAcross));
  SdlOwned<SDL_Window> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scale * Letterbox::kAcross,
      scale * Letterbox::kDown,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) throw Failure(Format("The window cannot be opened: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestScale * Letterbox::kAcross,
                           kSmallestScale * Letterbox::kDown);
  return window;
}

void SetIcon(SDL_Window* window, const Picture& picture) {
  const Pixels pixels = picture.GetSource()->Rasterise(kIconSide);
  SDL_SetWindowIcon(window, pixels.AsSurface().get());
}

// Holds the frames to the clock's rate by sleeping, whatever the display's own rate.
class Pacer {
 public:
  // Gives the seconds since the last frame began.
  float WaitForFrame() {
    const std::chrono::nanoseconds period(1'000'000'000 / Clock::FrameRate());
    std::this_thread::sleep_until(due);
    const auto now = std::chrono::steady_clock::now();
    // A late frame is not made up for with a burst of quick ones.
    due = std::max(due + period, now + period / 2);
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now(), due = last;
};

}  // namespace

struct Window::State {
  explicit State(const std::string& title) : window(OpenWindow(title)), renderer(window.get()) {}

  Letterbox FitPicture() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    const Letterbox letterbox(width, height);
    Display::Current().width = letterbox.width;
    Display::Current().height = letterbox.height;
    return letterbox;
  }

  // Waiting for the display prevents tearing, but a slower one must not hold the game back.
  void MatchDisplay() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= Clock::FrameRate() - 1 ? 1 : 0);
  }

  void TakeEvents(Runtime& runtime) {
    SDL_PumpEvents();
    const Letterbox letterbox = FitPicture();
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) Application::Quit();
      if (event.type == SDL_WINDOWEVENT) TakeWindowEvent(event.window.event, runtime);
      input.Take(event, letterbox, Vec2(width, height));
    }
    input.BeginFrame();
  }

  void TakeWindowEvent(int what, Runtime& runtime) {
    if (what == SDL_WINDOWEVENT_DISPLAY_CHANGED) MatchDisplay();
    if (what != SDL_WINDOWEVENT_FOCUS_GAINED && what != SDL_WINDOWEVENT_FOCUS_LOST) return;
    const bool gained = what == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (std::exchange(focused, gained) != gained) runtime.SetFocus(gained);
  }

  void Draw() {
    if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED)) renderer.Draw();
  }

  Video video;
  SdlOwned<SDL_Window> window;
  Renderer renderer;
  WindowInput input;
  bool focused = true;
};

Window::Window(const std::string& title, const std::string& iconPicture)
    : state(std::make_unique<State>(title)) {
  SetIcon(state->window.get(), Picture::Load(iconPicture));
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
  // Now, and not at exit: once the graphics driver is unloaded, its leaks cannot be told from the game's.
  __lsan_do_leak_check();
#endif
}

void Window::Run(Runtime& runtime) {
  Display::Current().savePicture = [this](const std::string& file) {
    return state->renderer.SavePicture(file);
  };
  SDL_ShowWindow(state->window.get());
  state->MatchDisplay();
  for (Pacer pacer; !Application::IsQuitting();) {
    const float seconds = pacer.WaitForFrame();
    state->TakeEvents(runtime);
    runtime.Frame(seconds, [this] { state->Draw(); });
  }
}

}  // namespace zephrane
