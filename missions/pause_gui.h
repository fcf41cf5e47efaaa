#pragma once

#include "missions/objective_indicator.h"
#include "missions/objective_list.h"
#include "platform/scene/component.h"

namespace zephrane {

class SoundIcon;

// Stops the run and reports how its objectives stand. It also owns the game's sound switch.
class PauseGUI : public Component {
 public:
  static inline Handle<PauseGUI> instance;

  SoundIcon* soundIcon = nullptr;
  Object* mainMenuGUI = nullptr;  // a SoundIcon below it follows the switch
  ObjectiveList list;
  ObjectiveIndicator indicator;

  int cLevel = 0;
  int totalObj = 0, completedObj = 0;

  void GetPlayerLevel();
  void Activate();
  void Deactivate();
  void CheckGameStatus();
  void ShowMissionsWithColors();
  void hideBGImages() { list.Hide(); }

  // Abandons the run for the main menu, whether or not this screen is open.
  void LeaveRun();

  void SoundImage();
  void SoundImageMainMenu();

  void OnCloseButtonClick();
  void onHomeButtonClick();
  void OnSoundButtonClick();
  void OnTutorialButtonClick(int num);

  void OnCreate() override { instance = this; }
  void OnEnable() override;
};

}  // namespace zephrane
