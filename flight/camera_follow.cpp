/*
 * Moves the camera along with the plane while keeping the camera's own height, and picks the
 * backdrop by the name of the plane in use.
 */
#include "flight/camera_follow.h"

#include "flight/plane_controller.h"
#include "flight/plane_in_use.h"
#include "frontend/shop_item.h"
#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace zephrane {

void CameraFollow::OnLateFrame() {
  if (!PlaneController::instance) return;
  const Vec3 plane = PlaneController::instance->Owner().Position();
  Owner().SetPosition({plane.x, Owner().Position().y, plane.z});
}

void CameraFollow::changeBackground() {
  if (!PlaneInUse()) return;
  current = PlaneInUse();
  const std::string& name = current->Owner().name;
  // A plane without a layer gets the Glider's, so the map must hold that entry or at throws.
  const Backdrop* chosen = layers.at(layers.contains(name) ? name : "Glider");

  for (const auto& [plane, layer] : layers) layer->Owner().SetShown(layer == chosen);
  gradient->Show();
  celebration->SetShown(name == "USA Jet");
  Camera::main->background = chosen->top;
}

}  // namespace zephrane
