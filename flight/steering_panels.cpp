#include "flight/steering_panels.h"

#include "core/settings.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "platform/scene/object.h"

namespace zephrane {

void Controller::OnFrame() {
  const int scheme = Settings::instance->controllerIndex;
  if (!RunStatus::IsInGame() || scheme == 1) {
    MainController->Hide();
  } else {
    MainController->SetShown(isOn);
  }
}

void Controller2Manager::OnFrame() {
  const bool inGame = RunStatus::IsInGame();
  controller2->SetShown(inGame && isOn);
  if (inGame) {
    Controller::instance->isOn = !isOn;
  } else if (Plane::instance) {
    Plane::instance->Owner().localRotation = Quat();
  }
}

}  // namespace zephrane
