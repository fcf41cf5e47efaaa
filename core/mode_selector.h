#pragma once

#include "core/game_mode.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;

// The mode chosen on the main menu's carousel.
class ModeSelector : public Component {
 public:
  static inline Handle<ModeSelector> instance;

  GameMode gameMode = GameMode::career;
  Label* careerModeTagText = nullptr;
  Label* tournamentTagText = nullptr;
  Object* levelGo = nullptr;  // the level display of the career page
  bool canPlay = true;

  void SelectMode(int i);
  void CheckPlayerLevel();

  void OnCreate() override { instance = this; }
  void OnStart() override;
};

}  // namespace zephrane
