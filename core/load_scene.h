#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zephrane {

// Leaves the splash scene after a while.
class loadScene : public Component {
 public:
  std::string sceneToLoad = "main";
  int delay = 3;  // seconds

  void loadNewScene();

  void OnStart() override;
};

}  // namespace zephrane
