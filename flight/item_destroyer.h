#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// Empties the sky between runs.
class ItemDestroyer : public Component {
 public:
  static inline Handle<ItemDestroyer> instance;

  void ClearAllItems();

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
