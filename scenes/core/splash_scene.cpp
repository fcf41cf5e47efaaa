#include "core/load_scene.h"
#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/scene/animation.h"
#include "platform/ui/interface.h"
#include "scenes/builders.h"
#include "scenes/core/title.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

constexpr float kFlightSeconds = 3;

struct Cloud {
  const char* picture;
  Vec2 position;  // from the middle of the screen
  float width, alpha;
};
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

// Moves the object up by so much while the scene lasts, slowing as it goes.
void Drift(Object& object, float rise) {
  const float from = object.localPosition.y;
  auto& animation = object.Add<Animation>();
  animation.Define("Drift", kFlightSeconds, [=](Object& moved, float progress) {
    moved.localPosition.y = from + rise * progress * (2 - progress);
  });
  animation.Play("Drift");
}

}  // namespace

void BuildSplashScene() {
  AddSky();
  Object& canvas = Interface::AddLayer("Splash");
  for (const Cloud& cloud : kClouds) {
    const Place place = Around(Anchor::center, cloud.position, {cloud.width, cloud.width * 0.6f});
    Drift(Theme::Icon(canvas, cloud.picture, place, kWhite.WithAlpha(cloud.alpha)).Owner(), -cloud.width / 3);
  }
  Drift(Theme::Icon(canvas, "planes/glider", Around(Anchor::center, {0, -230}, {130, 130})).Owner(), 150);
  Theme::Icon(canvas, "", Around(Anchor::center, {0, 120}, {384, 160})).picture =
      TitlePicture(LocalizationManager::CurrentLanguage());

  Scene::AddObject("Loader").Add<loadScene>();
}

}  // namespace zephrane
