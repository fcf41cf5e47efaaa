#pragma once

#include "platform/scene/component.h"
#include "platform/ui/place.h"

namespace zephrane {

class Box;

constexpr int kGunUnlocksAtLevel = 4;

// On an in-run screen: offers the gun, the flares and the ability that the plane in use has in this run.
class WeaponControls : public Component {
 public:
  Object *bulletFirePanelLeft = nullptr, *bulletFirePanelRight = nullptr;
  Box* flareButton = nullptr;  // keeps to the side of the fire button
  Place flareOnLeft, flareOnRight;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowGunPanel();
};

// Switches off the shooter plane's gun at the end of a run. Safe without a plane.
void StopAutomaticGun();

}  // namespace zephrane
