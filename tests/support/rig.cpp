/*
 * Runs the game without a window or real time: tests feed in touches and keys, and frames of a
 * fixed length advance the game and a simulated wall clock together. State owns the assembled app,
 * and Launch replaces it on a restart while the options, data folder, clock and device log live
 * on. Only waiting for the web uses real time, before a frame is run. Pictures are drawn on
 * request.
 */
#include "tests/support/rig.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/assembly.h"
#include "platform/base/failure.h"
#include "platform/input/touches.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/services/device.h"
#include "platform/web/web.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

constexpr float kFrame = 1.f / 60;
// TryTap lifts this finger when it is done, so a test that holds a finger down should use another
// id.
constexpr int kTapFinger = 1000;

class LoggingDevice : public Device {
 public:
  void Vibrate(int milliseconds) override { log.vibrations.push_back(milliseconds); }
  void OpenUrl(const std::string& url) override { log.openedUrls.push_back(url); }
  void SetClipboard(const std::string& text) override { log.clipboard = text; }

  Rig::DeviceLog log;
};

double UnixSecondsOf(const std::string& localTime) {
  std::tm local{};
  // strptime returns null on a mismatch and otherwise the first unread character, so text left
  // over after the seconds is refused as well.
  const char* end = strptime(localTime.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  if (!end || *end) throw Failure("\"" + localTime + "\" is not a time like 2026-01-31T12:00:00");
  // Lets mktime work out whether summer time applies; the zero from the initialisation would claim
  // that it does not and put summer dates an hour off.
  local.tm_isdst = -1;
  return static_cast<double>(std::mktime(&local));
}

// Tests count y from the top and the display from the bottom: at a height of 720, y = 20 becomes
// 700.
Vec2 ToScreen(Vec2 fromTopLeft) { return {fromTopLeft.x, Display::Size().y - fromTopLeft.y}; }

}  // namespace

// The order of the members matters: unixSeconds is initialised from options, and the renderer and
// assembly come last so that they are destroyed before the clock that the app reads.
struct Rig::State {
  explicit State(Options given) : options(std::move(given)), unixSeconds(UnixSecondsOf(options.now)) {
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path;
  }

  void Launch() {
    renderer.reset();
    assembly.reset();
    const Runtime::Options runtime{.dataFolder = options.dataFolder,
                                   .language = LanguageOfLocale(options.locale),
                                   .width = options.width,
                                   .height = options.height,
                                   .seed = options.seed,
                                   .developerKeys = true,
                                   .unixSeconds = [this] { return unixSeconds.load(); }};
    assembly.emplace(Assembly::Options{runtime, options.server, options.serverCertificate, options.videos});
    Display::Current().savePicture = [this](const std::string& file) {
      return GetRenderer().SavePicture(file);
    };
  }

  // Made on first use: most tests never draw.
  Renderer& GetRenderer() { return renderer ? *renderer : renderer.emplace(); }

  void WaitForWeb() {
    using Span = std::chrono::duration<float>;
    if (!Web::Current().Busy()) {
      waitedForWeb = 0;
      return;
    }
    // The patience is shared by successive frames while the web stays busy: with 2 seconds allowed
    // and 1.5 spent, this frame waits at most 0.5. Once it is spent the limit is 0, or one frame's
    // length if realTimeWeb is set, so a request that hangs cannot stall the frames.
    const float limit = std::max(options.webPatience - waitedForWeb, options.realTimeWeb ? kFrame : 0);
    const auto start = std::chrono::steady_clock::now();
    Web::Current().WaitForActivity(std::chrono::round<std::chrono::milliseconds>(Span(limit)));
    waitedForWeb += Span(std::chrono::steady_clock::now() - start).count();
  }

  Options options;
  std::optional<ScratchFolder> scratch;
  std::atomic<double> unixSeconds;  // the stand-in server reads it from its threads
  float waitedForWeb = 0;
  LoggingDevice device;
  std::optional<Assembly> assembly;
  std::optional<Renderer> renderer;
};

Rig::Rig(Options options) : state(std::make_unique<State>(std::move(options))) { Rig::Restart(); }
// Defined here because destroying the unique_ptr needs the complete State.
Rig::~Rig() = default;

void Rig::Frame(bool draw) {
  // Waiting comes first, so that a reply arriving now can be handled in this very frame.
  state->WaitForWeb();
  SkipTime(kFrame);
  state->assembly->GetRuntime().Frame(kFrame, [&] {
    if (draw) state->GetRenderer().Draw();
  });
}

void Rig::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Rig::WaitUntil(const std::function<bool()>& done, float mostSeconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame. Half a second allows 30 frames.
  for (long frames = std::lround(mostSeconds / kFrame); !done(); --frames) {
    if (frames <= 0 || HasQuit()) return false;
    Frame();
  }
  return true;
}

bool Rig::TryTap(std::string_view control) {
  const auto found = FindControl(control);
  if (!found) return false;
  Down(kTapFinger, found->rect.Center());
  // Press and release get a frame each, so that the game can see the finger down before it is
  // lifted.
  Frame();
  Up(kTapFinger);
  Frame();
  return true;
}

void Rig::Down(int finger, Vec2 position) { Touches::Current().Down(finger, ToScreen(position)); }
void Rig::Move(int finger, Vec2 position) { Touches::Current().Move(finger, ToScreen(position)); }
void Rig::Up(int finger) { Touches::Current().Up(finger); }
void Rig::PressKey(Key key) { Keys::Current().Press(key); }
void Rig::SetFocus(bool focused) { state->assembly->GetRuntime().SetFocus(focused); }

void Rig::Restart() {
  state->Launch();
  Frame();
}

// Moves only the wall clock; no frame is run, so the game notices the jump at the next one.
void Rig::SkipTime(double seconds) { state->unixSeconds += seconds; }
bool Rig::HasQuit() const { return Application::IsQuitting(); }

const Rig::DeviceLog& Rig::Log() const { return state->device.log; }
const std::string& Rig::DataFolder() const { return state->options.dataFolder; }

bool Rig::Shot(const std::string& pngFile) { return Display::SavePicture(pngFile); }

}  // namespace zephrane
