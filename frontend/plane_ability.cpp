/*
 * Stores the ability of the plane in use and switches what goes with it. StoreAbility derives all
 * five flags from one value, so at most one is true: shield gives true for the first and false for
 * the other four, and none clears them all. ClearAbility also undoes the running effects.
 */
#include "frontend/plane_ability.h"

#include "core/save_manager.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/player_manager.h"
#include "missions/in_game_special_buttons.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

void StoreAbility(Ability ability) {
  SaveState& state = SaveManager::Instance->state;
  state.shieldPlaneSelected = ability == Ability::shield;
  state.flarePlaneSelected = ability == Ability::flares;
  state.shooterPlaneSelected = ability == Ability::shooter;
  state.boosterPlaneSelected = ability == Ability::booster;
  state.shockwavePlaneSelected = ability == Ability::shockwave;
  SaveManager::Instance->UpdateState();
}

}  // namespace

void ClearAbility() {
  StoreAbility(Ability::none);
  // There may be no plane when this runs. The saved flags, the managers and the buttons are reset
  // either way.
  if (Plane::instance) {
    Plane::instance->isFiring = false;
    Plane::instance->Owner().Find<PlaneController>()->canFire = false;
  }
  PlayerManager::instance->StopContinuousFire();
  // Left in hand, the flare plane's count would replace the player's own stock at the next deployment.
  PlayerManager::instance->LoadFlaresCount();
  InGameSpecialButtons::instance->DisableAll();
}

// Flares and shooter get only their saved flag here, while the other three also switch on their
// button. Taking away an earlier ability is the part of ClearAbility.
void GrantAbility(Ability ability) {
  StoreAbility(ability);
  InGameSpecialButtons& buttons = *InGameSpecialButtons::instance;
  if (ability == Ability::shield) buttons.ShieldPlaneSelected();
  if (ability == Ability::booster) buttons.BoosterPlaneSelected();
  if (ability == Ability::shockwave) buttons.ShockwavePlaneSelected();
}

}  // namespace zephrane
