/*
 * Asks the shop for its current item at each call, so callers must handle null or an empty name.
 */
#include "flight/plane_in_use.h"

#include "frontend/shop_handler.h"
#include "frontend/shop_item.h"
#include "platform/scene/object.h"

namespace zephrane {

ShopItem* PlaneInUse() { return ShopHandler::instance ? ShopHandler::instance->shopItemToUse : nullptr; }

std::string PlaneInUseName() {
  const ShopItem* item = PlaneInUse();
  return item ? item->Owner().name : "";
}

}  // namespace zephrane
