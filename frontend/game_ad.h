#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"

namespace zephrane {

// The house-ad slot of the game-over screen. There is no ad to show, so it keeps its picture hidden.
class GameAd : public Component {
 public:
  static inline Handle<GameAd> instance;

  Image* adImage = nullptr;
  std::string url;

  void OnClickGameAd() const { Device::Current().OpenUrl(url); }

  void OnCreate() override { instance = this; }
  void OnEnable() override { adImage->Owner().Hide(); }
};

}  // namespace zephrane
