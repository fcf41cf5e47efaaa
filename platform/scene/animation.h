#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/component.h"

namespace zephrane {

// Short clips that a component sets off by name, leaving their look to the scene. They play in real time.
class Animation : public Component {
 public:
  using Pose = std::function<void(Object&, float progress)>;

  void Define(std::string trigger, float seconds, Pose pose);
  // Plays the clip from its start. It ends on its last pose, also when the object is hidden midway.
  void Play(const std::string& trigger);

  void OnFrame() override;
  void OnDisable() override { Finish(); }

 private:
  struct Clip {
    float seconds;
    Pose pose;
  };
  void Finish();

  std::map<std::string, Clip> clips;
  const Clip* playing = nullptr;
  float elapsed = 0;
};

}  // namespace zephrane
