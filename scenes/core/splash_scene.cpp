/*
 * Builds the splash screen: a camera, a sky gradient, drifting clouds, a rising glider and the
 * title in the current language. All movement comes from one small component on each picture. The
 * loader object is added last, once the picture is complete.
 */
#include "core/load_scene.h"
#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/ui/interface.h"
#include "scenes/builders.h"
#include "scenes/core/title.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

struct Cloud {
  const char* picture;
  Vec2 position;  // from the middle of the screen
  float width, alpha;
};
// From the top of the screen to the bottom the clouds grow more opaque, from 0.3 to 0.6. Height
// and speed both follow from the width.
const Cloud kClouds[] = {
    {"sky/cloud1", {120, 330}, 130, 0.3f},  {"sky/cloud2", {-170, 250}, 190, 0.45f},
    {"sky/cloud3", {185, -30}, 170, 0.5f},  {"sky/cloud4", {-150, -170}, 150, 0.55f},
    {"sky/cloud1", {110, -320}, 240, 0.6f},
};

void AddSky() {
  Object& eye = Scene::AddObject("Camera");
  eye.localPosition = {0, 10, 0};
  eye.localRotation = FromAngles(90, 0, 0);
  Camera::main = eye.Add<Camera>();

  auto& sky = Scene::AddObject("Sky").Add<Backdrop>();
  sky.top = Color::Hex(0x2b8fe0);
  sky.bottom = Color::Hex(0x8fdcf5);
}

// Moves its box up the screen, or down at a negative speed.
class Drift : public Component {
 public:
  explicit Drift(float unitsPerSecond) : speed(unitsPerSecond) {}
  // Scaled by the time since the last frame, so the speed does not depend on the frame rate.
  void OnFrame() override { Owner().localPosition.y += speed * Clock::RealDelta(); }

 private:
  float speed;
};

}  // namespace

void BuildSplashScene() {
  AddSky();
  Object& canvas = Interface::AddLayer("Splash");
  // Clouds sink at a ninth of their width per second: 240 wide gives about 27 units, 130 wide
  // about 14. The wide ones therefore seem nearer.
  for (const Cloud& cloud : kClouds) {
    const Place place = Around(Anchor::center, cloud.position, {cloud.width, cloud.width * 0.6f});
    Theme::Icon(canvas, cloud.picture, place, kWhite.WithAlpha(cloud.alpha))
        .Owner()
        .Add<Drift>(-cloud.width / 9);
  }
  Theme::Icon(canvas, "planes/glider", Around(Anchor::center, {0, -220}, {130, 130}))
      .Owner()
      .Add<Drift>(45.f);
  // The picture is set afterwards because TitlePicture gives a loaded Picture, while Icon takes a
  // name. The language is read once, here.
  Theme::Icon(canvas, "", Around(Anchor::center, {0, 120}, {384, 160})).picture =
      TitlePicture(LocalizationManager::CurrentLanguage());

  Scene::AddObject("Loader").Add<loadScene>();
}

}  // namespace zephrane
