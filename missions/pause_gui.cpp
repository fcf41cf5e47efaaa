/*
 * Stops the run's clock, shows how its objectives stand, and either resumes the run or leaves it
 * for the main menu. Activate shows the screen, and OnEnable then reads the level afresh and
 * rebuilds the list for a career run. LeaveRun clears what the run left in the missions, plane and
 * tutorial before it hides the screen.
 */
#include "missions/pause_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/settings.h"
#include "core/sounds_manager.h"
#include "core/store_keys.h"
#include "flight/plane.h"
#include "frontend/tutorial_gui.h"
#include "missions/mission_manager.h"
#include "missions/objective.h"
#include "missions/sound_icon.h"
#include "missions/weapon_controls.h"
#include "platform/audio/audio.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"

namespace zephrane {

void PauseGUI::OnEnable() {
  hideBGImages();
  // Hidden first because only a career run shows the dots again; in other modes they must not
  // linger.
  indicator.Hide();
  GetPlayerLevel();
  CheckGameStatus();
}

void PauseGUI::GetPlayerLevel() { cLevel = MissionManager::instance->GetPlayerLevel(); }

void PauseGUI::Activate() {
  Clock::SetScale(0);
  Owner().Show();
}

void PauseGUI::Deactivate() { Owner().Hide(); }

void PauseGUI::CheckGameStatus() {
  if (MissionManager::IsCareerList()) ShowMissionsWithColors();
}

void PauseGUI::ShowMissionsWithColors() {
  totalObj = static_cast<int>(ObjectivesOf(cLevel).size());
  // Report fills the rows and also returns the number met, which colours the dots.
  completedObj = list.Report(cLevel);
  indicator.Show(totalObj, completedObj);
}

void PauseGUI::OnCloseButtonClick() {
  hideBGImages();
  Clock::SetScale(1);
  Deactivate();
}

void PauseGUI::onHomeButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  LeaveRun();
}

void PauseGUI::LeaveRun() {
  if (TutorialGUI::instance) TutorialGUI::instance->ResetTutorial();
  hideBGImages();
  MissionManager::instance->ResetAllMissionGoalsCount();
  // ResetAllMissionGoalsCount leaves this flag alone. If it stayed true, the next run's level
  // would count as already raised.
  MissionManager::instance->gameCompleted = false;
  if (Plane::instance) Plane::instance->ResetForRun();
  StopAutomaticGun();
  Settings::instance->ShowFireButtonSide();

  GUIManager::instance->ShowMainMenuGUI();
  SoundImageMainMenu();
  GameManager::instance->StopRoutines();  // a crash just before the pause must not end a run that is gone
  Deactivate();
}

void PauseGUI::OnSoundButtonClick() {
  // Decides by the actual volume, not the stored flag: 0 becomes 1, and any other volume becomes
  // 0.
  const bool turnsOn = Audio::MasterVolume() == 0;
  Audio::SetMasterVolume(turnsOn ? 1 : 0);
  Store::SetString(StoreKey::kSoundStatus, turnsOn ? "true" : "false");
  Store::Flush();
  SoundImage();
  Settings::instance->CheckSound();
  // The main menu has sound icons of its own, which must follow the same setting.
  SoundImageMainMenu();
}

void PauseGUI::SoundImage() { soundIcon->Refresh(); }

void PauseGUI::SoundImageMainMenu() {
  for (SoundIcon* icon : mainMenuGUI->FindAllBelow<SoundIcon>()) icon->Refresh();
}

void PauseGUI::OnTutorialButtonClick(int num) {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowTutorialGUI();
  TutorialGUI::instance->ResetTutorial();
  // Set after the reset, so that the reset cannot overwrite it.
  TutorialGUI::instance->menuType = num;
}

}  // namespace zephrane
