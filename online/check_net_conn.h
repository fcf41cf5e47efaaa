#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zephrane {

// Finds out whether the network can be reached, by fetching the probe page each time it is enabled.
class CheckNetConn : public Component {
 public:
  static inline Handle<CheckNetConn> instance;

  bool isConnected = false;  // the answer of the last probe that finished

  void OnCreate() override { instance = this; }
  void OnEnable() override { Run(checkInternetConnection()); }

  Routine checkInternetConnection();

  // These two block until the page has arrived.
  static std::string GetHtmlFromUri(const std::string& resource);  // its first 80 characters, or none
  static bool CheckNet();
};

}  // namespace zephrane
