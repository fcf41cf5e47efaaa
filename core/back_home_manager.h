#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class GameManager;

// Gives the back key to whatever is on top, and pauses the game when the application loses focus.
class BackHomeManager : public Component {
 public:
  GameManager* gm = nullptr;
  Object* notEnoughCoinsShopPopup = nullptr;
  Object* notEnoughCoinsOMCPopup = nullptr;
  Object* trailOfferPanel = nullptr;
  Object* levelUpPanel = nullptr;

  void FocusResume() {}
  void FocusPause() {}

  void OnFrame() override;
  void OnFocusChanged(bool focused) override;

 private:
  void GoBack();
  void BackInShop();
  void BackInRun();
  void BackAfterRun();
  void BackOnMainMenu();

  bool IsFlying() const;
};

}  // namespace zephrane
