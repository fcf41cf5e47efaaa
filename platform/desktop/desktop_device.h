#pragma once

#include <memory>

#include "platform/services/device.h"

namespace zephrane {

// The desktop's browser, mail program and clipboard, and a game pad's rumble if there is one.
// The window must be open.
class DesktopDevice : public Device {
 public:
  DesktopDevice();
  ~DesktopDevice() override;

  void Vibrate(int milliseconds) override;
  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;

 private:
  struct Rumble;
  std::unique_ptr<Rumble> rumble;
};

}  // namespace zephrane
