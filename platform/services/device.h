#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

// The small things a phone does for the game.
class Device : public Single<Device> {
 public:
  virtual ~Device() = default;

  virtual void Vibrate(int milliseconds) = 0;
  virtual void OpenUrl(const std::string& url) = 0;  // https and mailto only
  virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace zephrane
