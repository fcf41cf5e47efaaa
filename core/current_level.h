#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// A level number that a scene can carry. The career's own level is MissionManager's.
class CurrentLevel : public Component {
 public:
  static inline Handle<CurrentLevel> instance;

  int currentLevel = 1;

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
