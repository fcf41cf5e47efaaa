#pragma once

#include <algorithm>
#include <limits>

namespace zephrane {

// The sum, held within an int.
constexpr int SaturatedSum(long long a, long long b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

}  // namespace zephrane
