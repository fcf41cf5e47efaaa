#pragma once

#include <string>

namespace zephrane::server {

// No request says where its player is, so whoever plays on a server counts as being of its country.
struct Country {
  std::string name = "Local";
  std::string code = "LOC";
};

}  // namespace zephrane::server
