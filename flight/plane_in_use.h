#pragma once

#include <string>

namespace zephrane {

class ShopItem;

// Null, and an empty name, until the shop has restored the player's choice.
ShopItem* PlaneInUse();
std::string PlaneInUseName();

}  // namespace zephrane
