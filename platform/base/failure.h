#pragma once

#include <stdexcept>

namespace zephrane {

// Something the game cannot run without is missing or broken: a data file, a font, the display.
// Only main() catches it, to print the message as one line and leave.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zephrane
