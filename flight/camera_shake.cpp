/*
 * Shakes the camera by a random tilt that shrinks frame by frame, then turns it straight down
 * again. A strength of 0.1 loses 0.01 per frame and so lasts about ten frames.
 */
#include "flight/camera_shake.h"

#include "platform/base/chance.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kShakeDecay = 0.01f;  // per frame
constexpr float kTiltPerIntensity = 0.1f;

}  // namespace

CameraShake& CameraShake::OfMainCamera() { return *Camera::main->Owner().Find<CameraShake>(); }

void CameraShake::DoShake(float shakeIntensity) {
  OriginalRot = Owner().Rotation();
  ShakeIntensity = shakeIntensity;
  Shaking = true;
}

void CameraShake::OnFrame() {
  if (ShakeIntensity > 0) {
    // Each frame starts from the stored rotation, so the tilts do not pile up.
    Quat shaken = OriginalRot;
    for (float* part : {&shaken.x, &shaken.y, &shaken.z, &shaken.w}) {
      *part += kTiltPerIntensity * Chance::Effects().Float(-ShakeIntensity, ShakeIntensity);
    }
    // The random offsets spoil the unit length that a rotation needs.
    Owner().SetRotation(Normalized(shaken));
    ShakeIntensity -= kShakeDecay;
  } else if (Shaking) {
    Settle();
  }
}

void CameraShake::Settle() {
  Shaking = false;
  Owner().SetRotation(FromAngles(90, 0, 0));
}

}  // namespace zephrane
