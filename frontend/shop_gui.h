#pragma once

#include <string>

#include "frontend/plane_ability.h"
#include "platform/scene/object.h"

namespace zephrane {

class Image;
class Label;
class ShopItem;

// The shop screen: describes the centred plane, and takes the chosen plane and its ability into a run.
class ShopGUI : public Component {
 public:
  static inline Handle<ShopGUI> instance;

  Label* selectedItemText = nullptr;
  Label* specialPointsText = nullptr;
  Label* speedMultiplierText = nullptr;
  Label* turningRadiusText = nullptr;
  Label* fireRateText = nullptr;
  Image* speedImage = nullptr;
  Image* turningRadiusImage = nullptr;
  Image* fireRateImage = nullptr;
  Label* currentLevel = nullptr;
  Image* levelbg = nullptr;
  Object* playButton = nullptr;

  // Which plane has each ability: by its place among the special planes, and by name for a trial.
  static constexpr int kNoPage = 100;
  int shieldPlaneSpecialIndex = 1;
  int flaresPlaneSpecialIndex = 2;
  int shooterPlaneSpecialIndex = 3;
  int boosterPlaneSpecialIndex = kNoPage;
  int shockwavePlaneSpecialIndex = kNoPage;
  std::string shieldPlaneName = "Wipeout";
  std::string flaresPlaneName = "Falcon";
  std::string shooterPlaneName = "USA Jet";
  std::string boosterPlaneName;
  std::string shockwavePlaneName;

  void onPlayButtonClick();
  void OnClickPlayTrialPlane();
  void OnBackButtonClick();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void LeaveForRun(ShopItem& shopItem, Ability ability);
  Ability AbilityOfPage(int specialIndex) const;
  Ability AbilityOfPlane(const std::string& name) const;
};

}  // namespace zephrane
