#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Shows the joystick's panel during a run, when that scheme is chosen.
class Controller : public Component {
 public:
  static inline Handle<Controller> instance;

  bool isOn = true;
  Object* MainController = nullptr;

  void OnCreate() override { instance = this; }
  void OnFrame() override;
};

// Shows the rotate buttons during a run, when that scheme is chosen, and straightens the plane between runs.
class Controller2Manager : public Component {
 public:
  static inline Handle<Controller2Manager> instance;

  bool isOn = false;
  Object* controller2 = nullptr;

  void OnCreate() override { instance = this; }
  void OnFrame() override;
};

}  // namespace zephrane
