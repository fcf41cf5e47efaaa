#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zephrane {

class GUIEffect;

// A box that appears and disappears through lists of effects.
class GUIElement : public Component {
 public:
  std::vector<GUIEffect*> spawnEffects, disappearEffects;
  float secondsToWaitToStart = 0;

  Routine spawn();   // its effects start one after another
  void disappear();  // its effects start together; without any it vanishes at once

  void OnCreate() override;
  void OnDisable() override;

 private:
  float shownAlpha = 1;
};

// Brings its elements in whenever its object is shown, and can let them leave before it hides the object.
class GUICanvas : public Component {
 public:
  std::vector<GUIElement*> guiElements;
  float secondsToWaitBeforeDeactivating = 0;

  void activateCanvas();
  void deactivateCanvas();

  void OnEnable() override { SpawnElements(); }

 private:
  void SpawnElements();
  void SetButtonsInteractable(bool on);
  Routine Leave();

  Task leaving;
};

}  // namespace zephrane
