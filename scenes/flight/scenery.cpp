/*
 * Builds the main camera and the clouds from the flight settings. The camera looks straight down
 * and carries, as children, one backdrop for each sky in the data, a shade for the top of the view
 * and the confetti. All of these start hidden, and CameraFollow keeps pointers to them. The clouds
 * are a single sprite field whose looks are registered with CloudsSpawner.
 */
#include "scenes/flight/scenery.h"

#include "flight/camera_follow.h"
#include "flight/camera_shake.h"
#include "flight/clouds_spawner.h"
#include "platform/base/format.h"
#include "platform/data/data_files.h"
#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_field.h"
#include "platform/scene/scene.h"
#include "scenes/flight/parts.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

constexpr float kCameraHeight = 10;  // the higher, the farther a shake moves the picture
constexpr int kCloudPictures = 4;

Backdrop& AddBackdrop(Object& camera, std::string name, Color top, Color bottom, int order) {
  auto& backdrop = camera.AddChild(std::move(name)).Add<Backdrop>();
  backdrop.top = top;
  backdrop.bottom = bottom;
  backdrop.order = order;
  backdrop.Owner().Hide();
  return backdrop;
}

// The camera sits at height 10 and is pitched 90 degrees. Ten units along its view is therefore
// height 0, and a pitch of -90 cancels the camera's own.
Object& AddConfetti(Object& camera) {
  // Level with the plane, and upright in the world although the camera looks down.
  Object& celebration = camera.AddChild("Celebration", {0, 0, kCameraHeight});
  celebration.localRotation = FromAngles(-90, 0, 0);
  // One emitter for each colour, as each holds a single start and end colour. The end keeps the
  // hue and drops only the alpha, so a piece fades without changing colour.
  for (const Color color : {Theme::kDanger, kWhite, Color::Hex(0x2a4fd0)}) {
    Emitter& confetti = AddEmitter(celebration, "effects/confetti", SkyOrder::clouds);
    confetti.loops = true;
    confetti.rate = 16;
    confetti.scatter = 16;
    confetti.lifetime = {2, 3};
    confetti.speed = {0.2f, 0.8f};
    confetti.spin = {-240, 240};
    confetti.size = {0.2f, 0.3f};
    confetti.startColor = color.WithAlpha(0.8f);
    confetti.endColor = color.WithAlpha(0);
  }
  celebration.Hide();
  return celebration;
}

void BuildCamera(float viewHeight) {
  Object& object = Scene::AddObject("MainCamera");
  object.localPosition = {0, kCameraHeight, 0};
  object.localRotation = FromAngles(90, 0, 0);
  auto& camera = object.Add<Camera>();
  camera.viewHeight = viewHeight;
  Camera::main = camera;
  object.Add<CameraShake>();

  auto& follow = object.Add<CameraFollow>();
  const Json skies = DataFiles::Load("skies.json");
  // Checked before any layer is made, so a table without the fallback is refused at start-up and
  // not when a plane lacks a sky.
  if (!skies.Has("Glider")) skies.Reject("the Glider's sky, which other planes fall back on, is missing");
  for (const auto& [plane, sky] : skies.Members()) {
    follow.layers[plane] = &AddBackdrop(object, plane + " sky", ReadColor(sky["top"]),
                                        ReadColor(sky["bottom"]), SkyOrder::backdrop);
  }
  // A shade behind the pills at the top, whatever the sky.
  Backdrop& shade =
      AddBackdrop(object, "Gradient", Theme::kInk.WithAlpha(0.12f), Theme::kInk.WithAlpha(0), SkyOrder::haze);
  // Limits the gradient to the first quarter, in contrast to the skies, which keep the default
  // extent.
  shade.to = 0.25f;
  follow.gradient = &shade.Owner();
  follow.celebration = &AddConfetti(object);
}

void BuildClouds(const Json& settings) {
  Object& object = Scene::AddObject("Clouds");
  auto& clouds = object.Add<CloudsSpawner>();
  clouds.numberOfCloudsToSpawnEachTime = settings["count"].Int();
  clouds.cloudsSpawnRadius = settings["radius"].Float();
  clouds.maxDistanceToSpawnNewClouds = settings["recentreAfter"].Float();
  clouds.field = &object.Add<SpriteField>();
  clouds.field->order = SkyOrder::clouds;

  // Four pictures in three sizes give twelve looks. Each is half as high as it is wide, so the 2.8
  // wide one is 1.4 high, and each size has its own alpha.
  for (int shape = 1; shape <= kCloudPictures; ++shape) {
    const Picture picture = Picture::Load(Format("sky/cloud{}", shape));
    for (const auto& [width, alpha] : {std::pair{2.8f, 0.22f}, {4.2f, 0.42f}, {6.f, 0.28f}}) {
      clouds.cloudsList.push_back(
          clouds.field->AddLook({picture, {width, width / 2}, kWhite.WithAlpha(alpha)}));
    }
  }
}

}  // namespace

void BuildScenery(const Json& flight) {
  BuildCamera(flight["viewHeight"].Float());
  BuildClouds(flight["clouds"]);
}

}  // namespace zephrane
