/*
 * Moves an on-screen knob after the pointer. The container turns its x axis to the pointer, so the
 * knob can reach the rim on that side by its local x alone.
 */
#include "flight/red_controller.h"

#include <cmath>

#include "platform/input/touches.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace zephrane {

void RedControllerContainer::OnFrame() {
  const Vec2 way = Touches::Position() - Vec2(camera->WorldToScreen(Owner().Position()));
  Owner().SetRotation(AboutAxis(kForward, Degrees(std::atan2(way.y, way.x))));
}

void RedController::OnCreate() { originalPosition = Owner().Position(); }

void RedController::Center() { Owner().localPosition = Vec3(); }

void RedController::OnFrame() {
  if (!Touches::IsPressed()) return Center();
  if (Touches::IsOverInterface()) return;

  const RedControllerContainer& container = *RedControllerContainer::instance;
  const Vec2 pointer(container.camera->ScreenToWorld(Vec3(Touches::Position(), 0)));
  // Dividing by the root's scale lets maxX and maxX2 hold at any size. With 1.7 and 4, a reach of
  // 3 pins the knob to the rim and 5 sends it back.
  const float reach = Length(pointer - Vec2(container.Owner().Position())) / Owner().Root().localScale.x;
  if (reach <= maxX) {
    Owner().SetPosition(Vec3(pointer, originalPosition.z));
  } else if (reach <= maxX2) {
    Owner().localPosition = {maxX, 0, 0};
  } else {
    Owner().SetPosition(originalPosition);
  }
}

}  // namespace zephrane
