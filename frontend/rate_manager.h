#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/device.h"

namespace zephrane {

// Opens the game's store page, where the player can rate it.
class RateManager : public Component {
 public:
  static inline Handle<RateManager> instance;

  std::string androidAppStoreUrl;

  void rateGame() const { Device::Current().OpenUrl(androidAppStoreUrl); }

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
