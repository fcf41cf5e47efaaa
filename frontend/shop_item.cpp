/*
 * Reads a plane's name, properties and sprite from the object that carries it.
 */
#include "frontend/shop_item.h"

#include "frontend/shop_item_properties.h"
#include "missions/mission_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zephrane {

const std::string& ShopItem::Name() const { return Owner().name; }

ShopItemProperties& ShopItem::Properties() const { return *Owner().Find<ShopItemProperties>(); }

void ShopItem::OnCreate() { sprite = Owner().Find<Sprite>(); }

void ShopItem::OnStart() {
  // The level is loaded before it is compared; level 3 unlocks a plane set to 3.
  MissionManager::instance->LoadPlayerLevel();
  unlocked1 = MissionManager::instance->playerLevel >= unlocksAtLevel;
}

}  // namespace zephrane
