#pragma once

#include <vector>

#include "frontend/shop_item.h"
#include "frontend/shop_item_properties.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;

// Owns the catalogue and the plane in use, and moves the row of planes while the shop is open.
class ShopHandler : public Component {
 public:
  static inline Handle<ShopHandler> instance;

  // World units for each of the scroll handler's pixels.
  static constexpr float kDragScale = 1 / 50.f;

  Vec3 centerScreen;
  std::vector<ShopItem*> shopItems;  // the row, without the special planes
  std::vector<ShopItemProperties*> shopItemsProperties;
  ShopItem* selectedItem = nullptr;  // centred in the row
  ShopItemProperties* selectedItemProperties = nullptr;
  ShopItem* shopItemToUse = nullptr;  // set from this component's start on
  Image* leftArrow = nullptr;
  Image* rightArrow = nullptr;

  static int PlaneIdInUse();

  void Activate();
  void Deactivate();
  void SetShopItemToUse(ShopItem& shopItem);
  void GetShopItemToUseFromPrefs();

  // Selects the plane that many places to the right, which then slides to the centre.
  void Step(int places);
  // Ends any coasting and selects the plane that is showing.
  void Settle();
  int SelectedIndex() const;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void LayOutRow();
  void Select(ShopItem& shopItem);
  ShopItem* getNearestItem() const;
  ShopItemProperties* getNearestItemProperties() const;
  void moveNearestItemToCenter();
  void checkArrows(const ShopItem& shopItem);

  bool stepping = false;  // an arrow chose the selected plane, which need not be the nearest yet
};

}  // namespace zephrane
