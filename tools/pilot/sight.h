#pragma once

#include <optional>
#include <vector>

#include "platform/base/vector.h"

namespace zephrane {

class Rig;

// All that the pilot knows of the sky: what is on screen, and where the arrows point.
struct Sight {
  struct Foe {
    enum class Kind { missile, plane, opponent };
    Kind kind;
    Vec3 position, velocity;
    float heading;
  };

  Vec3 position;
  float heading = 0;
  float speed = 0;
  float turnRate = 0;  // degrees a second
  bool shielded = false;

  std::vector<Foe> foes;
  // The nearest of each that is in view, or else a guess some way beyond its arrow.
  std::optional<Vec3> coin, powerUp, life;
};

// Empty while there is no plane.
std::optional<Sight> LookAround(const Rig& rig);

}  // namespace zephrane
