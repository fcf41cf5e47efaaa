/*
 * Describes the plane centred in the row and takes the player out of the shop. The labels are
 * refilled each frame from ShopHandler's selection, so a new selection needs no call to this
 * class. The play and trial buttons each work out a plane and an ability and then share
 * LeaveForRun. The back button leaves without changing the plane in use.
 */
#include "frontend/shop_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "flight/plane.h"
#include "frontend/shop_handler.h"
#include "frontend/special_plane_selector.h"
#include "frontend/trial_plane.h"
#include "missions/mission_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {

void ShopGUI::OnCreate() {
  instance = this;
  // Back to 0, no special plane, so that a choice saved earlier does not decide the next run.
  SpecialPlaneSelector::ClearChoice();
}

// The row shows them again as it settles.
void ShopGUI::OnEnable() {
  ShopHandler::instance->leftArrow->Owner().Hide();
  ShopHandler::instance->rightArrow->Owner().Hide();
}

void ShopGUI::OnFrame() {
  const ShopHandler& shop = *ShopHandler::instance;
  selectedItemText->text = shop.selectedItem->Name();
  specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);

  const PlaneStats stats = shop.selectedItemProperties->Stats();
  stats.Show(*speedMultiplierText, *turningRadiusText, *fireRateText);
  // The icons are hidden when all three percentages are 0.
  for (Image* icon : {speedImage, turningRadiusImage, fireRateImage}) {
    icon->Owner().SetShown(stats != PlaneStats());
  }

  currentLevel->text = MissionManager::LevelCaption();
  if (currentLevel->text.empty()) levelbg->Owner().Hide();
  playButton->Show();
}

void ShopGUI::onPlayButtonClick() {
  if (Plane::instance) Plane::instance->EndShield();

  ShopHandler& shop = *ShopHandler::instance;
  // The row may still be coasting; settling makes selectedItem the plane that is showing before it
  // is read below.
  shop.Settle();
  const int special = SaveManager::Instance->state.specialPlaneSelected;
  // 0 means the plane from the row. Other values index the special planes directly, because the
  // choice is stored as page + 1.
  LeaveForRun(special != 0 ? *SpecialPlaneSelector::instance->shopItems[special] : *shop.selectedItem,
              AbilityOfPage(special));
}

void ShopGUI::OnClickPlayTrialPlane() {
  ShopItem& trialPlane = *TrialPlane::instance->todayShopItem;
  LeaveForRun(trialPlane, AbilityOfPlane(trialPlane.Name()));
}

void ShopGUI::LeaveForRun(ShopItem& shopItem, Ability ability) {
  ClearAbility();
  SoundsManager::instance->PlayMenuButtonSound();

  MissionManager& missions = *MissionManager::instance;
  // Only a career run outside free play starts its goal counts afresh.
  if (missions.freePlay == "false" && ModeSelector::instance->gameMode == GameMode::career) {
    missions.ResetAllMissionGoalsCount();
    missions.gameCompleted = false;
  }
  GameManager::instance->StartPreMissions();
  ShopHandler::instance->Deactivate();
  ShopHandler::instance->SetShopItemToUse(shopItem);
  GrantAbility(ability);
}

// With the default numbers, 3 gives shooter, while 0 and 4 give none. kNoPage keeps booster and
// shockwave off the first pages.
Ability ShopGUI::AbilityOfPage(int specialIndex) const {
  if (specialIndex == flaresPlaneSpecialIndex) return Ability::flares;
  if (specialIndex == shooterPlaneSpecialIndex) return Ability::shooter;
  if (specialIndex == shieldPlaneSpecialIndex) return Ability::shield;
  if (specialIndex == boosterPlaneSpecialIndex) return Ability::booster;
  if (specialIndex == shockwavePlaneSpecialIndex) return Ability::shockwave;
  return Ability::none;
}

// A trial plane is not picked from a page, so its exact name decides: "Falcon" gives flares by
// default.
Ability ShopGUI::AbilityOfPlane(const std::string& name) const {
  if (name == flaresPlaneName) return Ability::flares;
  if (name == shooterPlaneName) return Ability::shooter;
  if (name == shieldPlaneName) return Ability::shield;
  if (name == boosterPlaneName) return Ability::booster;
  if (name == shockwavePlaneName) return Ability::shockwave;
  return Ability::none;
}

void ShopGUI::OnBackButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowMainMenuGUI();
  if (Plane::instance) {
    Plane::instance->Owner().Show();
    Plane::instance->DisableSmoke();
    Plane::instance->EndBoost();
  }
  ShopHandler::instance->Deactivate();
}

}  // namespace zephrane
