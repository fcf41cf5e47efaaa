#pragma once

#include <optional>

#include "tools/pilot/sight.h"

namespace zephrane {

struct Intent {
  std::optional<Vec3> goal;
  bool hunts = false;   // wants to shoot enemy planes down
  bool hasGun = false;  // and ammunition
};

struct Plan {
  float turn = 0;  // degrees clockwise
  bool fire = false;
  bool cornered = false;  // every way it can think of ends in a hit
};

// Imagines the next two seconds for a handful of turns, and takes the one that best trades risk against the
// intent.
Plan ChoosePlan(const Sight& sight, const Intent& intent);

}  // namespace zephrane
