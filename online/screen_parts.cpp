/*
 * Reads the coin balance, places the coin plate, picks a plane's picture and switches from a
 * screen to the menu or the shop.
 */
#include "online/screen_parts.h"

#include "core/gui_manager.h"
#include "core/sounds_manager.h"
#include "core/store_keys.h"
#include "frontend/buy_power_ups.h"
#include "platform/render/display.h"
#include "platform/store/store.h"
#include "platform/ui/box.h"
#include "platform/ui/label.h"

namespace zephrane {

int CoinBalance() { return Store::GetInt(StoreKey::kCoins); }

void LowerOnTallScreens(Label& coinsText) {
  Box& plate = Box::Of(*coinsText.Owner().Parent());
  for (const Vec2& tall : {Vec2(1125, 2436), Vec2(828, 1792), Vec2(1242, 2688)}) {
    // Sets y outright instead of shifting it, so calling this on each enabling of a screen moves
    // the plate no further.
    if (Display::Size() == tall) plate.SetPosition({plate.Position().x, -24});
  }
}

const Picture& PictureOfPlane(int planeId, const std::vector<Picture>& pictures, const Picture& placeholder) {
  // The range is tested before the index is used, and an empty picture counts as unknown too.
  const bool known = planeId >= 0 && planeId < std::ssize(pictures) && pictures[planeId];
  return known ? pictures[planeId] : placeholder;
}

void LeaveForMainMenu(Object& screen) {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowMainMenuGUI();
  screen.Hide();
}

void LeaveForShop(Object& screen) {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowShopGUI();
  BuyPowerUps::instance->SetPowerUpItems();
  screen.Hide();
}

}  // namespace zephrane
