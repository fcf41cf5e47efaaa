/*
 * Lays the planes out in a row, moves the row under the finger and decides which plane is
 * selected. Each frame a press drags the container, then the scroll power left over lets it coast,
 * and once that is used up the nearest plane is selected and eased to the centre. An arrow step
 * selects first and lets the row follow. The plane in use is separate from the selected one and is
 * remembered by name.
 */
#include "frontend/shop_handler.h"

#include <algorithm>
#include <cmath>

#include "core/gui_manager.h"
#include "flight/camera_follow.h"
#include "frontend/scroll_handler.h"
#include "frontend/shop_camera.h"
#include "frontend/shop_gui.h"
#include "frontend/shop_item_container.h"
#include "platform/input/touches.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"

namespace zephrane {
namespace {

constexpr std::string_view kPlaneInUseKey = "SHOPITEMTOUSE";
constexpr float kGap = 10;           // world units between two planes
constexpr float kCentringRate = 10;  // shares of the distance a second

Object& Container() { return ShopItemContainer::instance->Owner(); }

// A tie goes to the earlier entry.
template <class T>
T* Nearest(const std::vector<T*>& entries, Vec3 point) {
  // The list must not be empty, since std::ranges::min needs at least one element.
  return std::ranges::min(entries, {},
                          [&](const T* entry) { return Distance(entry->Owner().Position(), point); });
}

Vec3 CenterOfView(const Camera& camera) {
  Vec3 center = camera.ScreenToWorld(Vec3(Display::Width() / 2, Display::Height() / 2, camera.nearDistance));
  center.x += camera.Owner().localPosition.x;
  return center;
}

}  // namespace

int ShopHandler::PlaneIdInUse() { return instance->shopItemToUse->Properties().planeId; }

void ShopHandler::OnStart() {
  GetShopItemToUseFromPrefs();
  shopItems = Container().FindAllBelow<ShopItem>();
  shopItemsProperties = Container().FindAllBelow<ShopItemProperties>();
  Touches::SetMultiTouch(true);
  centerScreen = CenterOfView(*ShopCamera::instance->currentCamera);
  LayOutRow();
  // The row must hold at least one plane, here and wherever its front or back is read.
  Select(*shopItems.front());
  checkArrows(*selectedItem);
}

void ShopHandler::GetShopItemToUseFromPrefs() {
  const std::string savedName = Store::GetString(kPlaneInUseKey);
  // The whole scene is searched, so a plane outside the row can be restored too. If two share the
  // name, the last one found wins.
  for (ShopItem* item : Scene::FindAll<ShopItem>()) {
    if (item->Name() == savedName) shopItemToUse = item;
  }
  // No plane matched the saved name: fall back to the first one below the container.
  if (!shopItemToUse) shopItemToUse = Container().FindBelow<ShopItem>();
}

void ShopHandler::SetShopItemToUse(ShopItem& shopItem) {
  shopItemToUse = &shopItem;
  Store::SetString(kPlaneInUseKey, shopItem.Name());
  CameraFollow::instance->changeBackground();
}

void ShopHandler::Activate() {
  GUIManager::instance->shopGUI->Owner().Show();
  ShopCamera::instance->CameraActive(true);
  ScrollHandler::instance->SetEnabled(true);
}

void ShopHandler::Deactivate() {
  ShopCamera::instance->CameraActive(false);
  ScrollHandler::instance->SetEnabled(false);
  GUIManager::instance->shopGUI->Owner().Hide();
}

void ShopHandler::LayOutRow() {
  Vec3 position = Container().Position();
  const ShopItem* previous = nullptr;
  for (const ShopItem* item : shopItems) {
    // Centres lie half of each width plus the gap apart: widths of 20 and 30 give 10 + 15 + 10 =
    // 35 units.
    if (previous) position.x += previous->sprite->WorldWidth() / 2 + item->sprite->WorldWidth() / 2 + kGap;
    item->Owner().SetPosition(position);
    previous = item;
  }
}

void ShopHandler::OnFrame() {
  ScrollHandler& scroll = *ScrollHandler::instance;
  if (!scroll.IsActive()) return;

  if (Touches::IsPressed()) {
    Container().localPosition.x += scroll.positionVariation * kDragScale;
    // Real movement overrules an arrow's choice; a press that stays still leaves it in force.
    if (scroll.positionVariation != 0) stepping = false;
    return;
  }
  ShopItem* nearest = getNearestItem();
  // Coasting stops as soon as an end plane is the nearest, so the row does not run on past its
  // ends.
  if (nearest == shopItems.front() || nearest == shopItems.back()) scroll.scrollPower = 0;
  Container().localPosition.x += scroll.scrollPower * kDragScale;
  if (scroll.scrollPower != 0) return;

  Settle();
  moveNearestItemToCenter();
}

void ShopHandler::Settle() {
  ScrollHandler::instance->scrollPower = 0;
  // After a step the nearest plane may still be the old one, so the arrow's choice is kept until a
  // drag.
  if (stepping) return;
  selectedItem = getNearestItem();
  selectedItemProperties = getNearestItemProperties();
}

void ShopHandler::Step(int places) {
  Settle();
  const int last = static_cast<int>(shopItems.size()) - 1;
  // Steps stop at the ends: in a row of five, one step right from index 4 stays at 4. The sibling
  // index must equal the plane's place in shopItems.
  Select(*shopItems[std::clamp(SelectedIndex() + places, 0, last)]);
  stepping = true;
}

void ShopHandler::Select(ShopItem& shopItem) {
  selectedItem = &shopItem;
  selectedItemProperties = &shopItem.Properties();
}

int ShopHandler::SelectedIndex() const { return selectedItem->Owner().SiblingIndex(); }

ShopItem* ShopHandler::getNearestItem() const { return Nearest(shopItems, centerScreen); }

// Searched separately from the items, so the two results belong together only because both
// components sit on the same object.
ShopItemProperties* ShopHandler::getNearestItemProperties() const {
  return Nearest(shopItemsProperties, centerScreen);
}

void ShopHandler::moveNearestItemToCenter() {
  const float dx = centerScreen.x - selectedItem->Owner().Position().x;
  // At 60 frames a second this covers a sixth of the distance, 2 units out of 12. MoveTowards
  // stops at dx, so a long frame cannot overshoot.
  const float step = MoveTowards(0, dx, std::abs(dx) * kCentringRate * Clock::Delta());
  // The planes move here, not their container, which keeps the offset that dragging gave it.
  for (const ShopItem* item : shopItems) item->Owner().localPosition.x += step;
  checkArrows(*selectedItem);
}

void ShopHandler::checkArrows(const ShopItem& shopItem) {
  leftArrow->Owner().SetShown(&shopItem != shopItems.front());
  rightArrow->Owner().SetShown(&shopItem != shopItems.back());
}

}  // namespace zephrane
