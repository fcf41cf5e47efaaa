#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;

// The ability button of the shield, booster and shockwave planes, with ten charges a run. It stands opposite
// the fire button. The lists hold the pieces of both sides of both in-run screens.
class InGameSpecialButtons : public Component {
 public:
  static inline Handle<InGameSpecialButtons> instance;

  std::vector<Object*> specialPowerUpLeftPanel, specialPowerUpRightPanel;
  std::vector<Object*> shieldButtons, boosterButtons, shockwaveButtons;
  std::vector<Object*> bgPanel;
  std::vector<Image*> powerColor;  // the charge bars

  float fillAmt = 1;
  int shieldCount = 0, boosterCount = 0, shockwaveCount = 0;

  void DisableAll();

  void ShieldPlaneSelected();
  void BoosterPlaneSelected();
  void ShockwavePlaneSelected();

  void OnUseShield();
  void OnUseBooster();
  void OnUseShockwave();

  void OnEnable() override;
  void OnStart() override;

 private:
  void Offer(const std::vector<Object*>& buttons, int& charges, Color color);
  bool SpendCharge(int& charges);
  void ShowCharges(int charges);
};

}  // namespace zephrane
