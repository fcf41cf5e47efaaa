#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/web/web.h"

namespace zephrane {

// All that one transfer needs to know, so that it shares nothing with the game's thread.
struct TransferOrder {
  std::string url;
  std::optional<Form> form;  // makes it a POST
  bool httpsOnly = false;
  std::size_t maxBytes = 0;
  std::chrono::steady_clock::time_point deadline;
  std::map<std::string, std::string> certificates;  // by origin
};

}  // namespace zephrane
