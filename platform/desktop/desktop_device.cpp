/*
 * Carries out device requests through SDL. Rumble is set up once, with the device object, and
 * Vibrate does nothing if no usable device was found then. A link or clipboard call that fails
 * ends as a warning in the log, so callers get no result to check.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/sdl_owned.h"

namespace zephrane {
namespace {

constexpr float kRumbleStrength = 0.6f;

}  // namespace

struct DesktopDevice::Rumble {
  Rumble() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    // Takes the first device that both opens and supports simple rumble; one that only opens is
    // let go and the search moves on.
    for (int index = 0; started && !device && index < SDL_NumHaptics(); ++index) {
      device.reset(SDL_HapticOpen(index));
      if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
  }
  ~Rumble() {
    // Must come before the subsystem quits. Left to itself, the member would be destroyed only
    // after this body had run.
    device.reset();
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool started;
  SdlOwned<SDL_Haptic> device;
};

DesktopDevice::DesktopDevice() : rumble(std::make_unique<Rumble>()) {}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::Vibrate(int milliseconds) {
  if (rumble->device) SDL_HapticRumblePlay(rumble->device.get(), kRumbleStrength, milliseconds);
}

// SDL hands the address to xdg-open as one argument, with no shell between.
void DesktopDevice::OpenUrl(const std::string& url) {
  // The match is exact, so a scheme in capitals is refused as well.
  if (!url.starts_with("https://") && !url.starts_with("mailto:")) {
    Log::Warning("Refused to open a link that is neither https nor mailto");
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(Format("A link could not be opened: {}", SDL_GetError()));
  }
}

void DesktopDevice::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(Format("The clipboard could not be set: {}", SDL_GetError()));
  }
}

}  // namespace zephrane
