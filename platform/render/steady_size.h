#pragma once

#include <cmath>
#include <utility>

namespace zephrane {

// Tells what keeps its size on screen, and earns pixels made to measure, from what grows or pulses.
class SteadySize {
 public:
  bool Holds(float size) {
    const float before = std::exchange(last, size);
    return before == 0 || std::abs(size - before) <= size * 1e-5f;
  }

 private:
  float last = 0;
};

}  // namespace zephrane
