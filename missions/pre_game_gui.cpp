/*
 * Fills the screen shown before a run and leads on to the run, the shop or the main menu. Each
 * showing resets the plane if there is one, then reads the level afresh and hides the old rows
 * before new ones are filled in. A level without objectives stops after the title and the tip.
 */
#include "missions/pre_game_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/sounds_manager.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "frontend/buy_power_ups.h"
#include "missions/mission_manager.h"
#include "platform/base/chance.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {

void PreGameGUI::OnEnable() {
  if (Plane::instance) Plane::instance->ResetForRun();
  ShowLevel();
}

void PreGameGUI::GetPlayerLevel() {
  if (RunStatus::Mode() == GameMode::career) ShowLevel();
}

void PreGameGUI::ShowLevel() {
  cLevel = MissionManager::instance->GetPlayerLevel();
  list.Hide();
  indicator.Hide();
  showTips();

  const bool hasObjectives = MissionManager::IsCareerList();
  MissionTitle->text = hasObjectives ? LocalizationManager::PreGameObjectivesTextString
                                     : LocalizationManager::PreGameFreePlayString;
  if (!hasObjectives) return;
  // Preview takes its row number from this count and raises it, so after the loop it is also the
  // total for the indicator.
  numOfMissions = 0;
  // Rows are grouped by kind, not in the level's own order: kinds 2, 0, 2 fill rows 0 to 2 as 0,
  // 2, 2.
  for (int kind = 0; kind < kObjectiveKinds; ++kind) Preview(static_cast<ObjectiveKind>(kind));
  indicator.Show(numOfMissions);
}

void PreGameGUI::Preview(ObjectiveKind kind) {
  for (const Objective& objective : ObjectivesOf(cLevel)) {
    if (objective.kind == kind) list.Preview(numOfMissions++, objective);
  }
}

void PreGameGUI::showTips() { tipText->text = Chance::Effects().Pick(*tips); }

void PreGameGUI::OnPlayButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GameManager::instance->StartGame(true, true);
  Owner().Hide();
}

void PreGameGUI::OnShopButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  Owner().Hide();
  GUIManager::instance->ShowShopGUI();
  BuyPowerUps::instance->SetPowerUpItems();
}

void PreGameGUI::OnHomeButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowMainMenuGUI();
  Owner().Hide();
}

}  // namespace zephrane
