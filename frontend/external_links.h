#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/device.h"

namespace zephrane {

// Opens the terms of service and the privacy policy.
class ExternalLinks : public Component {
 public:
  std::string tosUrl, ppUrl;

  void OnClickTOS() const { Device::Current().OpenUrl(tosUrl); }
  void OnClickPP() const { Device::Current().OpenUrl(ppUrl); }
};

}  // namespace zephrane
