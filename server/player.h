#pragma once

#include <string>

#include "server/country.h"

namespace zephrane::server {

// Who flew a game, and in which plane.
struct Player {
  std::string id;
  std::string name;
  Country country;
  int planeId = 0;
};

}  // namespace zephrane::server
