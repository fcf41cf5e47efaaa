#pragma once

#include <array>

namespace zephrane::server {

// The coins that a daily tournament pays, from first place down.
inline constexpr std::array kGlobalPrizes{1000, 500, 250};
inline constexpr std::array kCountryPrizes{300, 200, 100};

}  // namespace zephrane::server
