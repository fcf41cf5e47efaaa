#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zephrane {

class ShopItemProperties;
class Sprite;

// Marks an object as a plane of the catalogue. A plane is known everywhere by its object's name.
class ShopItem : public Component {
 public:
  Sprite* sprite = nullptr;
  int unlocksAtLevel = 1;  // the career level that announces it; any plane can be flown at any level
  bool unlocked1 = false;

  const std::string& Name() const;
  ShopItemProperties& Properties() const;

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace zephrane
