#include "flight/plane_controller.h"

#include "core/game_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace zephrane {

void PlaneController::MovePlane() { rigid->velocity = Owner().Forward() * SpeedMultiplier; }

// Behind the menu the plane flies on for ever, and far from the origin positions grow coarse.
void PlaneController::ResetPlanePosition() {
  constexpr float kFarthest = 1500;
  if (GameManager::instance->gameState == GameState::menu && Owner().Position().z > kFarthest) {
    Owner().SetPosition({0, 0, -kFarthest});
  }
}

}  // namespace zephrane
