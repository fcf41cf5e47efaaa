#pragma once

#include <cstdint>

namespace zephrane {

struct Flight {
  std::uint64_t seed = 1;
  bool rotateButtons = false;
};

// Plays from a fresh store to free play, a line a level. False when a level takes more than ten tries.
bool FlyCareer(const Flight& flight);

// Starts every level once and never steers. False when that wins one run in ten or more.
bool FlyUnsteered(const Flight& flight);

}  // namespace zephrane
