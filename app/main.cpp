/*
 * Runs the desktop game: Play() opens a window, makes the device that the Assembly needs, and
 * hands the runtime to the window's loop. The three are locals, destroyed in reverse order, so the
 * game goes before its device and window. A Failure ends the program with a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "app/assembly.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_language.h"
#include "platform/desktop/window.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

#ifdef ZEPHRANE_DEVELOPER_KEYS
constexpr bool kDeveloperKeys = true;
#else
constexpr bool kDeveloperKeys = false;
#endif

void Play() {
  Window window("Zephrane Combat", "ui/app_icon");
  DesktopDevice device;
  Assembly game({.runtime = {.dataFolder = Store::DefaultFolder(),
                             .language = DesktopLanguage(),
                             .seed = std::random_device()(),
                             .developerKeys = kDeveloperKeys,
                             .useAudioDevice = true}});
  window.Run(game.GetRuntime());
}

}  // namespace
}  // namespace zephrane

int main() {
  // By the time a Failure is caught here, the game, device and window have already been unwound.
  try {
    zephrane::Play();
    return EXIT_SUCCESS;
  } catch (const zephrane::Failure& failure) {
    zephrane::Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
