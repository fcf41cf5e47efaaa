#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Marks the parent of the row's planes. A drag moves it, and them with it.
class ShopItemContainer : public Component {
 public:
  static inline Handle<ShopItemContainer> instance;

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
