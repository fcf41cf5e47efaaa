/*
 * Sets the visibility of both steering panels anew in each frame. During a run the rotate buttons'
 * isOn leads: the joystick's isOn is overwritten with its opposite, so a change to that one alone
 * does not last.
 */
#include "flight/steering_panels.h"

#include "core/settings.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "platform/scene/object.h"

namespace zephrane {

void Controller::OnFrame() {
  constexpr int kRotateButtons = 1;
  MainController->SetShown(RunStatus::IsInGame() && isOn &&
                           Settings::instance->controllerIndex != kRotateButtons);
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
