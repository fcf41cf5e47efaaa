#pragma once

#include <functional>

#include "platform/services/device.h"
#include "platform/services/share_sheet.h"

namespace zephrane {

// Puts the text on the clipboard and leaves the picture where it is. onShared tells the player so.
class StandInShareSheet : public ShareSheet {
 public:
  std::function<void(const std::string& pictureFile)> onShared;

  void Share(const std::string& text, const std::string& pictureFile) override {
    Device::Current().SetClipboard(text);
    onShared(pictureFile);
  }
};

}  // namespace zephrane
