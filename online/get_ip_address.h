#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zephrane {

// Asks the IP-echo page for the device's public address.
class GetIpAddress : public Component {
 public:
  // Blocks until the page has arrived. Empty when it does not, or holds no address.
  static std::string GetIpAdd();
};

}  // namespace zephrane
