#pragma once

namespace zephrane {

// What a special plane can do. The saved record holds the ability of the plane in use, as one flag each.
enum class Ability { none, shield, flares, shooter, booster, shockwave };

// Takes the ability away with all that it has set going: the automatic gun, the buttons and the free flares.
void ClearAbility();
void GrantAbility(Ability ability);

}  // namespace zephrane
