/*
 * Sets up the weapons for the plane in use when the screen opens, then keeps them in step while
 * the run moves. The ability and the side of the flare button are settled once per showing,
 * whereas the gun panel and the visibility of the flare button are worked out again in each moving
 * frame.
 */
#include "missions/weapon_controls.h"

#include "core/save_manager.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "flight/run_status.h"
#include "missions/in_game_gui.h"
#include "missions/in_game_special_buttons.h"
#include "missions/mission_manager.h"
#include "platform/ui/box.h"

namespace zephrane {
namespace {

constexpr int kFlarePlaneFlares = 10;

SaveState& Saved() { return SaveManager::Instance->state; }

bool OwnsFlares() {
  MissionManager& missions = *MissionManager::instance;
  missions.flaresBought = missions.GetFlaresBought();
  return missions.flaresBought == "true";
}

void OfferAbility() {
  InGameSpecialButtons& abilities = *InGameSpecialButtons::instance;
  abilities.DisableAll();
  if (Saved().shieldPlaneSelected) abilities.ShieldPlaneSelected();
  if (Saved().boosterPlaneSelected) abilities.BoosterPlaneSelected();
  if (Saved().shockwavePlaneSelected) abilities.ShockwavePlaneSelected();
}

// For every plane, or what the flare plane had left would pass to the next one.
void LoadFlares() {
  if (Saved().flarePlaneSelected) {
    Saved().planeFlareCount = kFlarePlaneFlares;
    SaveManager::Instance->UpdateState();
  }
  PlayerManager::instance->LoadFlaresCount();
  // Starts hidden, because ShowFlares has a case that leaves the button as it finds it.
  PlayerManager::instance->ShowFlareButtons(false);
}

void ShowFlares() {
  PlayerManager& player = *PlayerManager::instance;
  const bool owned = OwnsFlares(), isFlarePlane = Saved().flarePlaneSelected;
  // With flares left, owning them or flying the flare plane shows the button. At 0 the flare plane
  // loses it at once, while an owner in another plane passes both branches and the button stays as
  // it was.
  if ((owned || isFlarePlane) && player.flaresCount > 0) {
    player.ShowFlareButtons(true);
    player.ShowFlaresCount();
  } else if (isFlarePlane || !owned) {
    // After the last bought flare the button stays until that flare has burnt out.
    player.ShowFlareButtons(false);
  }
}

}  // namespace

void WeaponControls::OnEnable() {
  OfferAbility();
  LoadFlares();
  ShowFlares();
  flareButton->SetPlace(Saved().switchPos ? flareOnRight : flareOnLeft);
  ShowGunPanel();
}

void WeaponControls::OnFrame() {
  if (!IsRunMoving()) return;
  ShowFlares();
  ShowGunPanel();
  if (Plane::instance && Plane::instance->isFiring) PlayerManager::instance->StartContinuousFire();
}

void WeaponControls::ShowGunPanel() {
  // Only career holds the gun back: level 3 hides it, level 4 offers it.
  const bool isLocked =
      RunStatus::Mode() == GameMode::career && MissionManager::instance->playerLevel < kGunUnlocksAtLevel;
  const bool hasButton = !isLocked && !Saved().shooterPlaneSelected;
  bulletFirePanelLeft->SetShown(hasButton && !Saved().switchPos);
  bulletFirePanelRight->SetShown(hasButton && Saved().switchPos);
}

void StopAutomaticGun() {
  // Stopping the fire is not enough: while this flag stands, OnFrame starts it again in the next
  // moving frame.
  if (Plane::instance) Plane::instance->isFiring = false;
  PlayerManager::instance->StopContinuousFire();
}

}  // namespace zephrane
