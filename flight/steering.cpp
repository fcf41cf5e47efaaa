/*
 * Turns the plane by three kinds of control: a stick that gives a heading, buttons that repeat a
 * small turn, and a pad that turns in each frame. Each looks the plane up at the moment of
 * turning, so without one the input does nothing.
 */
#include "flight/steering.h"

#include "flight/plane_controller.h"
#include "flight/tags.h"
#include "platform/scene/clock.h"
#include "platform/ui/box.h"

namespace zephrane {
namespace {

constexpr float kButtonPeriod = 0.02f;
constexpr float kButtonStrength = 0.8f;  // of the plane's turn rate

// Clockwise, as far as a button turns the live plane in that time.
void TurnPlane(float seconds) {
  if (PlaneController* plane = PlaneController::instance.Get()) {
    plane->Owner().Turn(kUp, plane->steeringPower * seconds * kButtonStrength);
  }
}

}  // namespace

void JoystickControlScript::OnDrag(const Touch& touch) {
  const auto local = controllerBG->ScreenToLocal(touch.position);
  if (!local) return;
  const Vec2 share = *local * 2.f / controllerBG->Size();
  // Shifts the origin from the edge pivot to the middle. In a box 200 high with its pivot at the
  // top, a touch at -100 gives a share of -1, and adding 1 makes it 0, the centre.
  SetStick(ClampLength({share.x, 0, share.y + (controllerBG->pivot.y == 1 ? 1 : -1)}, 1));

  if (PlaneController* plane = PlaneController::instance.Get()) {
    Object& body = plane->Owner();
    body.SetRotation(TurnTowards(body.Rotation(), inputVector, plane->steeringPower * Clock::Delta()));
  }
}

void JoystickControlScript::Center() { SetStick({}); }

void JoystickControlScript::SetStick(Vec3 direction) {
  inputVector = direction;
  controller->SetPosition(Vec2(direction.x, direction.z) * controllerBG->Size() / 2.f);
}

void Controller2::SetHeld(bool held) {
  // Comes first for both cases: a release stops the turning, and a second press cannot stack
  // another repeat on the first.
  CancelCalls();
  if (!held) return;
  if (Owner().tag == Tag::kLeftButton) Repeat(0, kButtonPeriod, [this] { RotateLeft(); });
  if (Owner().tag == Tag::kRightButton) Repeat(0, kButtonPeriod, [this] { RotateRight(); });
}

// TurnPlane counts clockwise, hence the minus sign.
void Controller2::Rotate(float leftward) { TurnPlane(-leftward * Clock::Delta()); }

void Controller22::OnFrame() {
  if (canRotate) TurnPlane(rotateSensitivity * Clock::kPhysicsStep);
}

}  // namespace zephrane
