#pragma once

#include <string>
#include <vector>

namespace zephrane {

// What is wrong with the top-most screen as it is laid out now, a line each: texts that are cut, tiny, off
// the screen or on top of each other, and controls too small for a finger.
std::vector<std::string> FindFlaws();

}  // namespace zephrane
